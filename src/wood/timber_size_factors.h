#pragma once
// Size factors of timbers: the standard column by nominal depth, and the
// factors of custom timbers by net depth.

#include <optional>
#include <string_view>

namespace kelvorin::wood {

// The standard timber column: "6" to "12" 1.0, "14" 0.983, "16" 0.968.
std::optional<float> TimberColumnFactor(std::string_view depth_text);

// The factor of a custom timber of net depth 4.5 to 20 in. by 0.5 in.,
// (12/d)^(1/9) as written to five or six digits; the depth is compared
// exactly. Empty for any other depth.
std::optional<float> CustomTimberDepthFactor(float depth);

}  // namespace kelvorin::wood
