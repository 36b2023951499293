/*
 * Copies the eight inputs and three results that a Form19 record shows into one plain struct.
 */
#include "columns/wood_column_record_values.h"

namespace kelvorin::columns {

// Each field is copied as held, with no conversion or rounding.
RecordColumnValues RecordValuesOf(const state::ColumnInputs& in, const state::ColumnResults& results)
{
    RecordColumnValues values;
    values.load = in.column_p;
    values.height = in.column_height;
    values.unbraced_d1 = in.column_d1;
    values.unbraced_d2 = in.column_d2;
    values.fc = in.column_fc;
    values.e = in.column_e;
    values.cd = in.column_cd;
    values.ke = in.column_ke;
    values.le1 = results.column_le1;
    values.le2 = results.column_le2;
    values.fc_prime = results.column_fc_prime;
    return values;
}

}  // namespace kelvorin::columns
