#pragma once
// The evaluation of one wood column size: the sizing search's working values
// and the check of a picked size (Singles, as stored).

#include <cstdint>

namespace kelvorin::state {

struct ColumnResults {
    float column_le1 = 0;           // effective length in plane D1, in
    float column_le2 = 0;           // effective length in plane D2, in
    std::int16_t column_wet_flag = 0;  // -1: wet use
    float column_ci_for_fc = 0;     // incising factor for Fc
    float column_ci_for_e = 0;      // incising factor for E
    float column_kce = 0;           // KcE, 0.3
    float column_c = 0;             // c, 0.8 for sawn lumber
    float column_cf1 = 0;           // size factor for Fc, plane D1
    float column_cf2 = 0;           // size factor for Fc, plane D2
    float column_cm_for_e = 0;      // wet service factor for E
    float column_cm_for_fc = 0;     // wet service factor for Fc
    float column_e_prime = 0;       // E', psi
    float column_fc_star = 0;       // Fc*, psi
    float column_fce1 = 0;          // FcE in plane D1, psi (0 when braced throughout)
    float column_fce2 = 0;          // FcE in plane D2, psi (0 when braced throughout)
    float column_kf = 0;            // built-up column factor of the governing plane
    float column_cp1 = 0;           // column stability factor in plane D1 (Kf included)
    float column_cp2 = 0;           // column stability factor in plane D2
    float column_a = 0;             // area, in^2
    float column_fc_actual = 0;     // fc = P / A, psi
    float column_fc_prime = 0;      // Fc', psi
    // -1 when plane D1 governs (its Fc' is the lower), 0 when D2 does.
    std::int16_t column_d1_governs = 0;

    // The picked size.
    float column_d1_actual = 0;  // breadth, in
    float column_d2_actual = 0;  // depth, in
    float column_a_req = 0;      // required area P / Fc', in^2
    // -1 when the picked breadth or depth was refused (ColumnPickRefusedFlag
    // is the same flag).
    std::int16_t column_pick_rejected = 0;
};

}  // namespace kelvorin::state
