#pragma once
// The wind-loaded stud check: its results, kept until the next check, and
// its station table (rows 0 to 200).

#include <array>
#include <cstdint>

namespace kelvorin::state {

// Singles unless said; none is cleared when a check starts, so a check that
// stops early leaves the later ones as the previous check wrote them.
struct StudColumnResults {
    float stud_spacing_factor = 0;             // spacing / 12, ft (1.0 when the box was empty or 0)
    std::int16_t stud_repetitive_flag = 0;      // -1: "Apply Repetitive Use Factor Cr" ticked
    std::int16_t stud_ibc_repetitive_flag = 0;  // -1: the special IBC Cr box ticked when read
    float stud_uniform_axial_load = 0;  // lb on one stud from the load along the wall
    float stud_point_load = 0;          // lb
    float stud_p = 0;                   // total axial load, lb
    float stud_m_max = 0;               // largest wind moment, ft-lb
    float stud_cf_for_fb = 0;           // size factor on Fb
    float stud_cf_for_fc = 0;           // size factor on Fc
    float stud_fc_cf = 0;               // Fc x CF, psi
    float stud_cd_wind = 0;             // load duration factor of the wind
    float stud_cd_axial = 0;            // load duration factor of the axial load
    float stud_cr = 0;                  // special IBC repetitive factor (both boxes ticked only)
    float stud_fb_prime = 0;            // Fb', psi
    float stud_a = 0;                   // area, in^2
    float stud_le_over_d = 0;           // column slenderness H x 12 / d
    float stud_fce = 0;                 // FcE, psi
    float stud_cp = 0;                  // column stability factor
    float stud_p_allow = 0;             // allowable axial load (no CD), lb
    float stud_fc_actual = 0;           // fc, psi
    float stud_fc_prime = 0;            // Fc', psi
    float stud_s = 0;                   // section modulus, in^3
    float stud_fb_actual = 0;           // fb, psi
    float stud_interaction = 0;         // combined stress index
    float stud_rb = 0;                  // bending slenderness ratio
    float stud_fbe = 0;                 // FbE, psi
};

struct StudStationRow {
    std::array<float, 5> cells{};
};

struct StudState {
    StudColumnResults results;
    std::array<StudStationRow, 201> stations{};
};

}  // namespace kelvorin::state
