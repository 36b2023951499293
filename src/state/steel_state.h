#pragma once
// What the steel beam check leaves for the data record.

#include <array>
#include <cstdint>
#include <string>

namespace kelvorin::state {

struct SteelState {
    // "Lc = " or "Lu = ", the governing maximum unbraced length, " ft".
    std::string max_unbraced_length_text;
    std::int16_t steel_lc_flag = 0;  // -1: checked with Fb = 0.66 Fy
    std::int16_t steel_lu_flag = 0;  // -1: checked with Fb = 0.60 Fy
    // Bearing at each reaction: in^2 of wood for flitch plates, inches of
    // bearing length for rolled shapes.
    float bearing_r1 = 0;
    float bearing_r2 = 0;
    // Minimum bearing length under the point loads B to G, in; 0 for none.
    std::array<float, 6> point_load_bearings{};
};

}  // namespace kelvorin::state
