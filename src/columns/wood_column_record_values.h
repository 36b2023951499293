#pragma once
// The column values the wood column data record shows, as the check of the
// column it states left them.

#include "state/app.h"

namespace kelvorin::columns {

struct RecordColumnValues {
    double load = 0;         // ColumnP, lb
    double height = 0;       // ColumnHeight, ft
    double unbraced_d1 = 0;  // ColumnD1, ft
    double unbraced_d2 = 0;  // ColumnD2, ft
    double fc = 0;           // ColumnFc, psi
    double e = 0;            // ColumnE, millions of psi
    double cd = 0;           // ColumnCD
    double ke = 0;           // ColumnKe
    double le1 = 0;          // ColumnLe1, in.
    double le2 = 0;          // ColumnLe2, in.
    double fc_prime = 0;     // ColumnFcPrime, psi
};

RecordColumnValues RecordValuesOf(const state::ColumnInputs& in, const state::ColumnResults& results);

}  // namespace kelvorin::columns
