/*
 * Produces a notch's verdict. JudgeNotch computes the ratio and records the first check that
 * fails, and StatusText gives the sentence for that status. Some sentences differ only in spacing
 * by method.
 */
#include "notch/notch_verdict.h"

#include "numbers/checked_math.h"

namespace kelvorin::notch {

std::string_view NotchVerdict::StatusText() const
{
    const bool stress = method == ShearMethod::Stress;
    switch (status) {
    case NotchStatus::Ok: return "OK  Fv ratio less than 100%";
    case NotchStatus::RatioOver100:
        return stress ? "FAILS! Fv ratio greater than 100%" : "FAILS!  Fv ratio greater than 100%";
    case NotchStatus::DnBelowMinimum:
        return stress ? "FAILS!  Actual dn < Minimum dn " : "FAILS!  Actual dn < Minimum dn";
    case NotchStatus::SetbackBeyond3d: return "FAILS!  e > 3d";
    }
    return "";
}

// A setback equal to 3d passes.
bool SetbackWithin3d(double e, double d) { return 3 * d >= e; }

NotchVerdict JudgeNotch(const NotchVerdictValues& values)
{
    NotchVerdict verdict;
    verdict.method = values.method;
    // Example: 900 lb of demand against a capacity of 1200 lb gives 75.
    verdict.ratio = numbers::Finite(numbers::Divide(values.demand, values.capacity) * 100);
    // The checks run in order and the first failure wins. If none fails, the status keeps
    // NotchVerdict's default.
    if (verdict.ratio > 100) {
        verdict.status = NotchStatus::RatioOver100;
    } else if (values.dn < values.dn_min) {
        verdict.status = NotchStatus::DnBelowMinimum;
    } else if (values.e_limited && !SetbackWithin3d(values.e, values.d)) {
        verdict.status = NotchStatus::SetbackBeyond3d;
    }
    return verdict;
}

}  // namespace kelvorin::notch
