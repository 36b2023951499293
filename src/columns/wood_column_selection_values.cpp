#include "columns/wood_column_selection_values.h"

namespace kelvorin::columns {

ColumnReportValues ReportValuesOf(const state::App& /*app*/) { return {}; }

}  // namespace kelvorin::columns
