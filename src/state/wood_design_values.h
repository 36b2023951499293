#pragma once
// Design values and adjustment factors of the wood member under test. They
// keep their values between checks; the report and the data record read them.

#include <cstdint>

namespace kelvorin::state {

struct DesignValues {
    // Reference values.
    float fb = 0;              // psi
    float fv = 0;              // psi
    std::int16_t fc_perp = 0;  // psi
    float e = 0;               // million psi
    // Adjusted (allowable) values.
    float fb_prime = 0;  // psi
    float fv_prime = 0;  // psi
    float e_prime = 0;   // million psi
    float fc_perp_prime = 0;  // psi
    float fv_prime_no_splits = 0;  // psi, twice F'v: a member with no splits
    // The kind of the user's custom values, -1 when checked.
    std::int16_t so_pine_ref_values_flag = 0;
    std::int16_t mel_lumber_flag = 0;
    std::int16_t msr_lumber_flag = 0;
};

struct AdjustmentFactors {
    float cd = 0;  // load duration
    float cr = 0;  // repetitive member
    float cf = 0;  // size factor for Fb
    // Size factor of the next smaller standard depth (volume factor for
    // glued-laminated members and SCL products).
    float cf_smaller = 0;
    // Wet service.
    float cm_fb = 0;
    float cm_fv = 0;
    float cm_fc_perp = 0;
    float cm_e = 0;
    // Incising.
    float ci_fb = 0;
    float ci_e = 0;
    float ci_fv = 0;
    float cv = 0;         // volume factor, at most 1
    double cf_form = 0;  // form factor of round members
    // -1 when F'b takes the lesser of the stability and volume factors.
    std::int16_t lesser_of_cl_cv_flag = 0;
    // -1 for a glued-laminated member over multiple spans (KL = 1).
    std::int16_t glb_multi_span_flag = 0;
};

}  // namespace kelvorin::state
