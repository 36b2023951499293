#pragma once
// Compression perpendicular to grain of deep glued-laminated members.

#include <cstdint>
#include <string_view>

namespace kelvorin::wood {

// A glued-laminated member ("GLB") deeper than 15 in. takes the lesser of
// its Fc-perp and 650 psi, table or custom value alike; a lower value is
// never raised. Every other member keeps its value.
std::int16_t DeepGlulamFcPerp(std::string_view size_class, float depth, std::int16_t fc_perp);

}  // namespace kelvorin::wood
