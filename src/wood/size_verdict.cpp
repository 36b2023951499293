/*
 * Turns the results the last check left in the shared state into a SizeVerdict. Each test reads
 * the member section, the design checks, the stability flags and the deflections. A shear failure
 * asks NoSplitsFvPrime for relief only when bending and total deflection already pass. A check
 * that did not complete leaves every test false.
 */
#include "wood/size_verdict.h"

#include <cmath>

#include "criteria/material_group.h"
#include "wood/adjustment_factors_app.h"
#include "statics/checked_math.h"

namespace kelvorin::wood {
namespace {

constexpr double kSouthernPineNoSplitsFv = 90.0;  // psi

// Compares magnitudes, so an upward deflection of -0.5 against an allowance of 0.6 passes.
bool Within(float deflection, float allowance) { return std::fabs(deflection) <= allowance; }

}  // namespace

float NoSplitsFvPrime(state::App& app)
{
    if (!app.nds.InForce(state::Nds::E1997)) return 0.0f;
    const std::int16_t group = criteria::ChosenGroup(app.form("Form1"));
    if (group == criteria::kSclGroup || group == criteria::kSteelGroup) return 0.0f;
    if (app.member_section.size_class == "GLB") return 0.0f;
    const state::AdjustmentFactors& f = app.adjustment_factors;
    // For Southern Pine the wet service factor and CD are applied to Fv 90 here. Other groups use
    // the F'v the check already adjusted. Example: cm_fv 0.97 and cd 1.15 give about 100.4 psi,
    // doubled to about 200.8.
    const double fv_prime = group == kSouthernPineGroup ? double(f.cm_fv) * kSouthernPineNoSplitsFv * f.cd
                                                        : double(app.design_values.fv_prime);
    return statics::Store(2.0 * double(statics::Store(fv_prime)));
}

SizeVerdict JudgeSize(state::App& app, const CheckOutcome& outcome)
{
    SizeVerdict verdict;
    verdict.completed = outcome.Completed();
    // An early return keeps every test false, so Passes() is false for a refused or failed check.
    if (!verdict.completed) return verdict;
    const state::MemberSection& member = app.member_section;
    const state::Deflections& d = app.analysis.deflection;
    const float fv = std::fabs(app.design_checks.fv_actual);
    verdict.bending = member.s >= app.design_checks.s_req && app.stability.rb_over_50_flag == 0 &&
                      app.stability.overhang_rb_over_50_flag == 0;
    verdict.shear = app.design_values.fv_prime >= fv;
    verdict.total_deflection = Within(d.defl_total, d.defl_total_allow);
    verdict.live_deflection = Within(d.defl_live, d.defl_live_allow);
    verdict.overhang_total_deflection = Within(d.defl_overhang_total, d.defl_overhang_total_allow);
    verdict.overhang_live_deflection = Within(d.defl_overhang_live, d.defl_overhang_live_allow);
    // The no-splits relief is for a member whose bending and total
    // deflection already pass.
    if (!verdict.shear && member.s >= app.design_checks.s_req && verdict.total_deflection) {
        const float no_splits = NoSplitsFvPrime(app);
        // A value of 0 means the rule does not apply, so the no_splits > 0 test keeps it from
        // passing even a zero fv.
        verdict.shear_as_no_splits = no_splits > 0 && no_splits >= fv;
    }
    return verdict;
}

}  // namespace kelvorin::wood
