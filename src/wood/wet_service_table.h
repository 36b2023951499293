#pragma once
// Wet service factors by size class.

#include <optional>
#include <string_view>

namespace kelvorin::wood {

struct WetServiceFactors {
    float cm_fb = 0;
    float cm_fv = 0;
    float cm_fc_perp = 0;
    float cm_e = 0;
};

// The row of a size class ("2x", "4x", "6x" or "GLB", compared exactly);
// empty for any other text. The dry factors (all 1.0), the 1150 psi rule
// and the Southern Pine timber Fc-perp rule belong to the check.
std::optional<WetServiceFactors> LookUpWetService(std::string_view size_class);

}  // namespace kelvorin::wood
