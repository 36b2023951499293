/*
 * Caps Fc-perp at 650 psi for "GLB" members deeper than 15 in.; a NaN depth, like any other
 * member, keeps its value.
 */
#include "wood/glulam_fc_perp.h"

#include <algorithm>

namespace kelvorin::wood {

std::int16_t DeepGlulamFcPerp(std::string_view size_class, float depth, std::int16_t fc_perp)
{
    constexpr std::int16_t kDeepLimit = 650;
    if (size_class != "GLB" || !(depth > 15.0f)) return fc_perp;
    return std::min(fc_perp, kDeepLimit);
}

}  // namespace kelvorin::wood
