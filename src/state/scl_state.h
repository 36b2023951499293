#pragma once
// Switches of the SCL products that other forms set.

#include <cstdint>

namespace kelvorin::state {

struct SclState {
    // -1 after the test report's back item; the custom values form then
    // keeps the product chosen in its list.
    std::int16_t back_from_report_flag = 0;
    // True once a showing of the custom values form has chosen the product
    // saved last; its load clears it, so only the first showing chooses.
    bool last_product_chosen = false;
    // True while the custom values form restores a loaded member for "Load
    // and Print...": a showing inside the restore does not restore again.
    bool restoring_loaded_member = false;
};

}  // namespace kelvorin::state
