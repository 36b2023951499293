#include "columns/wood_column_record_values.h"

namespace kelvorin::columns {
namespace {

// The effective lengths and Fc' of the evaluated size, once the results
// hold them.
template <typename Results>
void TakeResults(const Results& results, RecordColumnValues& values)
{
    if constexpr (requires { results.column_le1, results.column_le2, results.column_fc_prime; }) {
        values.le1 = results.column_le1;
        values.le2 = results.column_le2;
        values.fc_prime = results.column_fc_prime;
    }
}

}  // namespace

RecordColumnValues RecordValuesOf(const state::App& app)
{
    const state::ColumnInputs& in = app.column.inputs;
    RecordColumnValues values;
    values.load = in.column_p;
    values.height = in.column_height;
    values.unbraced_d1 = in.column_d1;
    values.unbraced_d2 = in.column_d2;
    values.fc = in.column_fc;
    values.e = in.column_e;
    values.cd = in.column_cd;
    values.ke = in.column_ke;
    TakeResults(app.column.results, values);
    return values;
}

}  // namespace kelvorin::columns
