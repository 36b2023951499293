/*
 * Copies the last column check's results into the report's values: plane D1 from the "1" fields,
 * plane D2 from the "2" fields, and the shared factors, stresses and areas as they are.
 */
#include "columns/wood_column_selection_values.h"

namespace kelvorin::columns {

ColumnReportValues ReportValuesOf(const state::App& app)
{
    const state::ColumnResults& r = app.column.results;
    return {
        .d1 = {r.column_le1, r.column_d1_actual, r.column_fce1, r.column_cf1, r.column_cp1},
        .d2 = {r.column_le2, r.column_d2_actual, r.column_fce2, r.column_cf2, r.column_cp2},
        .d1_governs = r.column_d1_governs != 0,
        .c = r.column_c,
        .kc_e = r.column_kce,
        .kf = r.column_kf,
        .cm_for_e = r.column_cm_for_e,
        .cm_for_fc = r.column_cm_for_fc,
        .ci_for_e = r.column_ci_for_e,
        .ci_for_fc = r.column_ci_for_fc,
        .fc_star = r.column_fc_star,
        .e_prime = r.column_e_prime,
        .a = r.column_a,
        .a_req = r.column_a_req,
        .fc_actual = r.column_fc_actual,
        .fc_prime = r.column_fc_prime,
    };
}

}  // namespace kelvorin::columns
