#include "columns/column_entry_rules.h"

namespace kelvorin::columns {

// The entry rules and " OK Calculate" come with the column criteria checks.
void WireColumnEntryRules(state::App& /*app*/, forms::Form& /*form18*/) {}
void OkCalculateColumn(state::App& /*app*/) {}

}  // namespace kelvorin::columns
