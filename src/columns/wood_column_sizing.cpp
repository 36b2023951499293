#include "columns/wood_column_sizing.h"

namespace kelvorin::columns {

// The search and the check come with the column calculation.
ColumnCheckEnd ColCalc(state::App & /*app*/) { return ColumnCheckEnd::Failed; }
ColumnCheckEnd CheckPickedColumn(state::App & /*app*/) {
  return ColumnCheckEnd::Failed;
}

} // namespace kelvorin::columns
