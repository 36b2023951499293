#pragma once
// The column road's shared state: the criteria " OK Calculate" stores, the
// value tables of the species choice and the results of the evaluation of
// one wood column size, and the steel column values. Each part lives in a
// header of its own.

#include <cstdint>
#include <string>

#include "state/column_results.h"
#include "state/column_value_tables.h"
#include "state/nds_edition.h"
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

// The column criteria form's choices a wood column was checked under.
struct WoodColumnChoices {
    bool nailed = false;
    bool bolted = false;
    bool beams_and_stringers = false;
    bool posts_and_timbers = false;
    bool dimension_lumber = false;
    bool wet = false;
    bool incised = false;
    bool d1_sheathed = false;  // "D1 Fully Braced"
};

// The column the wood column selection form's report shows, taken as its
// "Update Report" completes. The data record states this column beside the
// report it copies, whatever the column criteria form, the edition or a
// later calculation hold by the time the record fills.
struct ReportedWoodColumn {
    ColumnInputs inputs;
    ColumnResults results;
    WoodColumnChoices choices;
    NdsEdition nds;
};

struct ColumnState {
    ColumnInputs inputs;
    ColumnValueTables value_tables;
    ColumnResults results;
    SteelColumnState steel;
    ReportedWoodColumn reported_wood;
};

}  // namespace kelvorin::state
