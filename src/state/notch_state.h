#pragma once
// The notched-member tool's values. They start at 0 and live for the whole
// run: closing the tool keeps them.

#include <cstdint>

namespace kelvorin::state {

struct NotchState {
    std::int16_t member_type = 0;      // 0 sawn rectangular, 1 sawn round (log), 2 glu-lam rectangular
    std::int16_t species_index = 0;    // SpecieCombo's position kept while a handler refills it
    std::int16_t glulam_flag = 0;      // -1: glu-lam member
    std::int16_t member_index = 0;     // MemberListBox's position, for the next load
    std::int16_t nds_year = 0;         // 2012, 2015, 2018, 2024; 0 until set
    double v_lb = 0;                   // shear V at the support
    double fv_psi = 0;                 // base Fv
    double cm = 0;                     // wet service factor
    std::int16_t shear_factor = 0;     // Ch, 1 or 2
    double cd = 0;                     // load duration factor
    double fv_actual_psi = 0;          // fv at the notch (stress method)
    double fv_prime_psi = 0;           // Fv' = Fv CM Ch CD
    double vr_prime_lb = 0;            // Vr' at the notch (allowable-shear method)
    std::int16_t vr_method_flag = 0;   // 0 stress method, -1 allowable-shear method
    double dn_min_in = 0;              // least depth remaining at the notch
    std::int16_t degrees_flag = 0;     // -1: roof pitch in degrees; 0: rise per 12
    double angle_deg = 0;              // roof pitch angle of the dn tool
    double rd_in = 0;                  // rafter depth of the dn tool
    double t_in = 0;                   // wall or support breadth of the dn tool
    double setback_e_in = 0;           // notch setback e
    double d_in = 0;                   // member depth (a round member's diameter)
    double b_in = 0;                   // member breadth
    double dn_in = 0;                  // depth remaining at the notch
    double an_in2 = 0;                 // net area at the notch
    double rp_per12 = 0;               // roof pitch of the dn tool, rise per 12 in.
    std::int16_t results_ready_flag = 0;  // -1 after a completed "OK Calculate"

    friend bool operator==(const NotchState&, const NotchState&) = default;
};

}  // namespace kelvorin::state
