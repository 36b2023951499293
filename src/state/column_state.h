#pragma once
// The column road's shared state: the criteria " OK Calculate" stores, the
// value tables of the species choice and the results of the evaluation of
// one wood column size, and the steel column values. Each part lives in a
// header of its own.

#include <cstdint>
#include <string>

#include "state/column_results.h"
#include "state/column_value_tables.h"
#include "state/steel_column_state.h"

namespace kelvorin::state {

// What " OK Calculate" of the column criteria form stores (Singles).
struct ColumnInputs {
    float column_p = 0;       // axial load, lb
    float column_height = 0;  // actual height, ft
    float column_d1 = 0;      // unbraced height in plane D1, ft
    float column_d2 = 0;      // unbraced height in plane D2, ft
    float column_fc = 0;      // reference Fc parallel, psi
    float column_e = 0;       // reference E, millions of psi
    float column_cd = 0;      // load duration factor
    float column_ke = 0;      // buckling length coefficient
    std::string column_species_text;
    std::int16_t column_stud_grade_flag = 0;  // -1: a stud grade
};

struct ColumnState {
    ColumnInputs inputs;
    ColumnValueTables value_tables;
    ColumnResults results;
    SteelColumnState steel;
};

}  // namespace kelvorin::state
