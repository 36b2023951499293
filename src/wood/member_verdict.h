#pragma once
// The verdict on a checked member: for each of the six checks whether it
// passes, fails or does not apply. The test report's statuses and the size
// searches judge a member by this one function.

#include <array>
#include <cstdint>

#include "state/beam_analysis.h"

namespace kelvorin::wood {

enum class CheckStatus { NotApplicable, Pass, Fail };

enum class Check { Bending, Shear, TotalDeflection, LiveDeflection, OverhangTotalDeflection, OverhangLiveDeflection };
inline constexpr std::size_t kCheckCount = 6;

struct VerdictInput {
    float s = 0;       // in^3
    float s_req = 0;   // in^3
    float fv_prime = 0;   // psi
    float fv_actual = 0;  // psi; its sign only tells the side of the shear
    state::Deflections deflections;
    bool overhang = false;  // the beam has an overhang
    // The slenderness ratio of the span or of the overhang exceeds 50.
    bool rb_over_50 = false;
};

struct MemberVerdict {
    std::array<CheckStatus, kCheckCount> status{};
    CheckStatus Of(Check check) const { return status[static_cast<std::size_t>(check)]; }
    // Every check that applies passes, and bending applies.
    bool Passes() const;
};

// Equality passes everywhere. A slenderness ratio above 50 fails bending.
// The overhang live-load check applies only with an allowance above 0 and
// a deflection other than 0.
MemberVerdict JudgeMember(const VerdictInput& input);

}  // namespace kelvorin::wood
