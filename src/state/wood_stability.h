#pragma once
// Beam stability of the member under test: span and overhang blocks and the
// two factors of the next smaller depth. Lengths in inches, stresses in psi,
// flags -1 for true.

#include <cstdint>

namespace kelvorin::state {

struct StabilityState {
    float lu = 0;  // unbraced length of the span
    std::int16_t lu_d_up_to_7_flag = 0;
    std::int16_t lu_d_7_to_14_flag = 0;  // above 7, at most 14.3
    std::int16_t lu_d_over_14_flag = 0;  // above 14.3
    std::int16_t rb_over_50_flag = 0;
    float le = 0;  // effective length of the span
    double rb = 0;  // slenderness ratio
    float kb_e = 0;
    float fb_e = 0;
    float fb_e_ratio = 0;  // FbE / Fb*
    float cl_term_a = 0;
    float cl_term_a_squared = 0;
    float cl_term_b = 0;
    float cl = 0;
    float cl_next_smaller = 0;
    std::int16_t uniform_load_only_flag = 0;
    float fb_star = 0;  // Fb*, set by the calling calculation

    std::int16_t overhang_lu_d_up_to_7_flag = 0;
    std::int16_t overhang_lu_d_7_to_14_flag = 0;
    std::int16_t overhang_lu_d_over_14_flag = 0;
    float overhang_le = 0;
    float overhang_lu = 0;
    std::int16_t overhang_rb_over_50_flag = 0;  // 50 or more
    double overhang_rb = 0;
    float overhang_kb_e = 0;
    float overhang_fb_e = 0;
    float overhang_fb_e_ratio = 0;
    float overhang_cl_term_a = 0;
    float overhang_cl_term_a_squared = 0;
    float overhang_cl_term_b = 0;
    float overhang_cl = 0;
    float overhang_cl_next_smaller = 0;
    std::int16_t overhang_uniform_load_flag = 0;
    std::int16_t overhang_point_load_flag = 0;
};

}  // namespace kelvorin::state
