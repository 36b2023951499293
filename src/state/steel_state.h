#pragma once
// The steel shape under test as the steel selection form and the test
// report's steel step buttons leave it.

#include <cstdint>
#include <string>

namespace kelvorin::state {

struct SteelState {
    // Designation of the shape stepped to; written only by the report's
    // "Previous" and "Next", empty before the first step.
    std::string steel_size_text;
    std::string steel_breadth_text;  // flange-width text of the shape under test
    std::string steel_depth_text;    // depth text of the shape under test
    // "Lc = " or "Lu = ", the value and " ft".
    std::string max_unbraced_length_text;
    // Rows of the chosen family in the steel shape table.
    std::int16_t family_first_row = 0;
    std::int16_t family_last_row = -1;
};

}  // namespace kelvorin::state
