#pragma once
// The one verdict on a checked member: for each of the six checks whether
// it passes, fails or does not apply. The size searches propose only
// members it passes and the test report shows its statuses, so a proposed
// size never fails on the report. Judging changes no shared value.
//
// Bending: S >= S required and beam stability within its limit (a slenderness
// ratio above 50 fails). Shear: F'v >= |fv|; under NDS 1997 a sawn member whose
// shear alone fails may pass as a no-splits member, at twice F'v (of Fv 90
// for Southern Pine), when its bending section and total deflection hold.
// Deflections: the magnitude within its allowance. Equality passes.

#include <array>
#include <cstddef>

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::wood {

enum class CheckStatus { NotApplicable, Pass, Fail };

enum class Check { Bending, Shear, TotalDeflection, LiveDeflection, OverhangTotalDeflection, OverhangLiveDeflection };
inline constexpr std::size_t kCheckCount = 6;

struct MemberVerdict {
    bool completed = false;  // the check ran to its end for this member
    std::array<CheckStatus, kCheckCount> status{};
    bool rb_over_50 = false;  // a slenderness ratio above 50, which fails bending
    // The F'v that the NDS 1997 no-splits rule doubles, where the rule's
    // conditions hold for this member's failing shear; 0 otherwise.
    float no_splits_fv_prime = 0;  // psi
    bool shear_as_no_splits = false;  // shear passes only as a no-splits member

    CheckStatus Of(Check check) const { return status[static_cast<std::size_t>(check)]; }
    bool Passed(Check check) const { return Of(check) == CheckStatus::Pass; }
    // The check completed, bending applies and passes, and no other check
    // that applies fails (shear may pass as a no-splits member).
    bool Passes() const;
};

// Judges the shared results of the last check, which ended as the outcome
// says. The live deflection applies with its flag set, the overhang ones to
// a beam with an overhang (the live one only with an allowance above 0 and a
// deflection other than 0); SCL and steel members have no stability limit.
MemberVerdict JudgeMember(state::App& app, const CheckOutcome& outcome);

}  // namespace kelvorin::wood
