#pragma once
// The steel part of the column road's state: the working values of the
// allowable stress check (Singles; kips, ksi, inches) and the table of
// pipes and square tubes the steel column form fills when it loads.

#include <array>
#include <string>
#include <variant>

namespace kelvorin::state {

// A cell of the steel column table: a number or a text.
using SteelColumnCell = std::variant<double, std::string>;

inline constexpr int kSteelColumnRows = 27;
inline constexpr int kSteelColumnCells = 6;

using SteelColumnTable = std::array<std::array<SteelColumnCell, kSteelColumnCells>, kSteelColumnRows>;

struct SteelColumnState {
    float steel_column_e = 0;             // ksi
    float steel_column_l = 0;             // unbraced length, in.
    float steel_column_slenderness = 0;   // K l / r
    float steel_column_fy = 0;            // ksi
    float steel_column_cc = 0;
    float steel_column_fa = 0;            // allowable axial stress, ksi
    float steel_column_radius = 0;        // r, in.
    float steel_column_weight = 0;        // lb/ft
    float steel_column_area = 0;          // in²
    SteelColumnCell steel_column_outside_size = 0.0;  // O.D. of a pipe, or a tube's text
    SteelColumnTable steel_column_table{};
    // False after an activation a fault ended before the load, length and
    // Ke were taken: the check then rates nothing rather than an earlier
    // column's criteria.
    bool criteria_taken = false;
    // The column criteria form's actual and unbraced heights as typed, and
    // Ke, as the last activation took them: the report of this form and the
    // record that copies it state that column, whatever the criteria form
    // or a wood column's calculation hold by the time the record fills.
    std::string taken_height_text;
    std::string taken_unbraced_text;
    float taken_ke = 0;
};

}  // namespace kelvorin::state
