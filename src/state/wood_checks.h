#pragma once
// What bending and shear of the member under test are judged by.

#include <cstdint>

namespace kelvorin::state {

struct DesignChecks {
    float s_req = 0;      // required section modulus, in^3
    float fv_actual = 0;  // actual shear stress, psi
    float a_req = 0;      // required shear area, in^2
    // -1 when the member passes in shear only when specified with no splits.
    std::int16_t ch_no_splits_flag = 0;
};

}  // namespace kelvorin::state
