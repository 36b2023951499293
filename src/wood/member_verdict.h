#pragma once
// The one verdict on a checked member: for each of the six checks whether
// it passes, fails or does not apply, and what it compares (the demand
// against the capacity, whose quotient is the check's ratio). The size
// searches propose only members it passes; the test report and the data
// record show its statuses and ratios, so none of them can disagree.
// Judging changes no shared value. Every member kind is judged here.
//
// Bending: S >= S required and beam stability within its limit (a slenderness
// ratio above 50, on the span or the overhang, fails). Shear: F'v >= |fv|;
// under NDS 1997 a sawn member whose shear alone fails passes as a no-splits
// member, at twice F'v (of Fv 90 for Southern Pine), when its bending section
// and total deflection hold. Deflections: the magnitude within its allowance.
// Equality passes. Steel members have no stability limit; SCL and steel
// members no no-splits relief; the 1.3E TimberStrand LSL at 7-1/4 in. deep or less
// fails the first of its deflections (total, live, overhang total, overhang
// live) beyond 5/16 in.

#include <array>
#include <cstddef>

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::wood {

enum class CheckStatus { NotApplicable, Pass, Fail };

enum class Check { Bending, Shear, TotalDeflection, LiveDeflection, OverhangTotalDeflection, OverhangLiveDeflection };
inline constexpr std::size_t kCheckCount = 6;

// One check: S required against S, |fv| against the F'v that decides it
// (twice the no-splits F'v when the member passes as one), a deflection's
// magnitude against its allowance. Filled whether or not the check applies.
struct CheckVerdict {
    CheckStatus status = CheckStatus::NotApplicable;
    float demand = 0;
    float capacity = 0;
};

struct MemberVerdict {
    bool completed = false;  // the check ran to its end for this member
    std::array<CheckVerdict, kCheckCount> checks{};
    bool rb_over_50 = false;  // a slenderness ratio above 50, which fails bending
    // The F'v that the NDS 1997 no-splits rule doubles, where the rule's
    // conditions hold for this member's failing shear; 0 otherwise.
    float no_splits_fv_prime = 0;  // psi
    bool shear_as_no_splits = false;    // shear passes only as a no-splits member
    bool timber_strand_limit = false;  // a deflection beyond the TimberStrand's 5/16 in.

    const CheckVerdict& At(Check check) const { return checks[static_cast<std::size_t>(check)]; }
    CheckStatus Of(Check check) const { return At(check).status; }
    bool Passed(Check check) const { return Of(check) == CheckStatus::Pass; }
    // The check completed, bending applies and passes, and no check fails.
    bool Passes() const;
};

// The values a completed check leaves, as the verdict weighs them.
struct VerdictValues {
    float s = 0;       // in^3
    float s_req = 0;   // in^3
    float fv = 0;      // psi, actual shear stress
    float fv_prime = 0;  // psi
    state::Deflections deflection;
    bool overhang = false;
    bool rb_over_50 = false;
};

// The verdict on a completed check's values: bending, shear and the four
// deflections, without the wood members' reliefs and limits below.
MemberVerdict JudgeValues(const VerdictValues& values);

// Judges the shared results of the last check, which ended as the outcome
// says. The live deflection applies with its flag set, the overhang ones to
// a beam with an overhang (the live one only with an allowance above 0 and a
// deflection other than 0).
MemberVerdict JudgeMember(state::App& app, const CheckOutcome& outcome);

}  // namespace kelvorin::wood
