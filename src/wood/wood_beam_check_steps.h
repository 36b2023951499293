#pragma once
// Steps of CalculateWoodBeam that have no home of their own: the reset of
// the results, the standard sizes, the reference design values and the
// size factor. Each reads the member as the steps before it left it.

#include <optional>
#include <string_view>

#include "state/app.h"
#include "wood/adjustment_factors.h"
#include "wood/size_factor_sets.h"

namespace kelvorin::wood::check {

// Clears every result the check writes, so that nothing of the member
// checked before survives a stop. CD, Cr and the kind of the custom values
// are inputs and stay.
void ClearResults(state::App& app);

// Depth and next sizes from the selection form's depth text; false when no
// standard depth matches (the depth is refused).
bool ApplyStandardSizes(state::App& app, const CustomMemberOptions& options);

enum class ValuesEnd { Found, InGradeOff, NoRow };

struct ReferenceValuesStep {
    ValuesEnd end = ValuesEnd::Found;
    // The size factor set of the member's group and grade (empty: none).
    std::optional<SizeFactorSet> set;
};

// Fb, Fv, Fc-perp and E: the custom values form's boxes in the custom
// values group, else the value table row of the size class and species
// (the in-grade switch must be on); then the posts-and-timbers Fb, the
// deep glued-laminated Fc-perp and the Southern Pine E of 2012 on.
ReferenceValuesStep ApplyReferenceValues(state::App& app, const CustomMemberOptions& options, bool custom_group,
                                         std::string_view species);

// CF and CFSmaller: of the diameter for a round member, else from the set
// and the depth text; false when none applies (the depth is refused).
bool ApplySizeFactor(state::App& app, const CustomMemberOptions& options, std::optional<SizeFactorSet> set);

}  // namespace kelvorin::wood::check
