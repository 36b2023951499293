#pragma once
// One wood column size evaluated by the column provisions: the column's
// criteria, as stored and as the criteria form's options stand, and the
// values of the size b x d. Plain values in, plain values out.

#include <optional>

#include "columns/wood_column_factors.h"
#include "state/column_results.h"
#include "state/nds_edition.h"

namespace kelvorin::columns {

struct ColumnCriteria {
    ColumnType type = ColumnType::None;
    bool beam_and_stringer = false;  // the value group of a solid 6x+ column
    bool stud_grade = false;
    bool wet = false;
    bool incised = false;
    bool d1_fully_braced = false;
    std::optional<state::Nds> edition;
    float p = 0;   // lb
    float d1 = 0;  // unbraced length in plane D1, ft
    float d2 = 0;  // unbraced length in plane D2, ft
    float fc = 0;  // psi
    float e = 0;   // millions of psi
    float cd = 0;
    float ke = 0;
};

// The slenderness ratios le1 / b and le2 / d as Singles, as they are compared.
struct Slenderness {
    float r1 = 0;
    float r2 = 0;
};

// The set-up every size shares: le1, le2, the wet flag, the incising
// factors, KcE and c. The size's values stay as they are.
void SetUpColumn(const ColumnCriteria& column, state::ColumnResults& results);

Slenderness SlendernessOf(const state::ColumnResults& results, double breadth, double depth);

// The size b x d (in) on a set-up column: CF, CM, E', Fc*, FcE and Cp of each
// plane that buckles (Kf on D1 only), A, fc and Fc' of the governing plane,
// the one with the lower Fc' (D2 on a tie). Arithmetic faults throw
// numbers::ArithmeticError.
void EvaluateColumnSize(const ColumnCriteria& column, double breadth, double depth, state::ColumnResults& results);

}  // namespace kelvorin::columns
