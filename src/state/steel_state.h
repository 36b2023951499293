#pragma once
// The steel shape under test: as the steel selection form and the test
// report's steel step buttons leave it, and what the steel beam check
// leaves for the data record.

#include <array>
#include <cstdint>
#include <string>

namespace kelvorin::state {

struct SteelState {
    // Designation of the shape stepped to; written only by the report's
    // "Previous" and "Next", empty before the first step.
    std::string steel_size_text;
    // Designation of the shape whose check completed last: the shape the
    // shared results describe; empty before the first.
    std::string checked_shape;
    std::string steel_breadth_text;  // flange-width text of the shape under test
    std::string steel_depth_text;    // depth text of the shape under test
    // Rows of the chosen family in the steel shape table; rows 0 to 0 until
    // the steel selection form first becomes active.
    std::int16_t family_first_row = 0;
    std::int16_t family_last_row = 0;
    // The selection form's first page while "More" shows the second: for
    // rows 0 to 7 the captions of the pick button, the depth, breadth and
    // unbraced-length labels and the section and shear ratios.
    std::array<std::array<std::string, 6>, 8> pick_save_table{};
    // The acceptance of "OK Calculate" whose beam the list's search sized
    // its shapes on; 0 before a search, steel::kSearchedUnaccepted after a
    // search while nothing stood accepted.
    std::uint32_t list_acceptance = 0;
    // in.: the largest depth the candidate list admits, the nominal maximum
    // depth + 0.75; exactly 0.75 means no limit.
    float steel_depth_limit = 0;
    // What the candidate list sets once per run for the later checks of a
    // typed or stepped size: allowable stresses (psi) and the governing
    // unbraced length (ft; "Any" in the span's box reads 0 for the span).
    float steel_fb_lc = 0;
    std::int16_t steel_fb_lu = 0;
    std::int16_t steel_fv_allow = 0;
    float steel_unbraced_length = 0;
    // "Lc = " or "Lu = ", the governing maximum unbraced length, " ft".
    std::string max_unbraced_length_text;
    std::int16_t steel_lc_flag = 0;  // -1: checked with Fb = 0.66 Fy
    std::int16_t steel_lu_flag = 0;  // -1: checked with Fb = 0.60 Fy
    // Bearing at each reaction: in^2 of wood for flitch plates, inches of
    // bearing length for rolled shapes.
    float bearing_r1 = 0;
    float bearing_r2 = 0;
    // Minimum bearing length under the point loads B to G, in; 0 for none.
    std::array<float, 6> point_load_bearings{};
};

}  // namespace kelvorin::state
