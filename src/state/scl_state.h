#pragma once
// Switches of the SCL products that other forms set.

#include <cstdint>

namespace kelvorin::state {

struct SclState {
    // -1 after the test report's back item; the custom values form then
    // keeps the product chosen in its list.
    std::int16_t back_from_report_flag = 0;
};

}  // namespace kelvorin::state
