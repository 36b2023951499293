#pragma once
// The standard depths that are not sawn 2-in. steps: the glued-laminated
// chains, the half-inch custom timber depths and the extra custom
// glued-laminated depths. Net depth equals the nominal depth except for
// custom timbers (nominal less 1/2 in.).

#include <span>
#include <string_view>

namespace kelvorin::wood {

struct DepthStep {
    std::string_view text;
    float depth;  // in, net
};

// 1-1/2 in. laminations: "7-1/2" to "54", 32 depths.
std::span<const DepthStep> GlulamChain();
// Southern Pine 1-3/8 in. laminations: "9-5/8" to "30-1/4", 16 depths.
std::span<const DepthStep> SouthernPineGlulamChain();
// Custom timbers in half inches, "5" to "20" without the whole even depths
// "6" to "14": 26 depths.
std::span<const DepthStep> CustomTimberDepths();
// Depths that the "Glu-Lam Beams" option of the custom values form accepts
// but no chain holds: "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16".
std::span<const DepthStep> CustomGlulamExtraDepths();

}  // namespace kelvorin::wood
