#include "columns/column_values.h"

namespace kelvorin::columns {

// The tables, species and value options come with the column values.
void LoadColumnValues(state::App& /*app*/, forms::Form& /*form18*/) {}
void WireColumnValueOptions(state::App& /*app*/, forms::Form& /*form18*/) {}

}  // namespace kelvorin::columns
