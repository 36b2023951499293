#pragma once
// The calculator's operator switches: -1 for the chosen operator, 0 for the
// others. Multiply is chosen whenever the calculator loads.

#include <cstdint>

namespace kelvorin::state {

struct CalculatorState {
    std::int16_t calc_multiply_flag = 0;
    std::int16_t calc_divide_flag = 0;
    std::int16_t calc_add_flag = 0;
    std::int16_t calc_subtract_flag = 0;
};

}  // namespace kelvorin::state
