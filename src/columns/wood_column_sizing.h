#pragma once
// The wood column sizing search and the check of a picked size, by the
// column provisions of the edition in force.

#include "state/app.h"

namespace kelvorin::columns {

enum class ColumnCheckEnd { Completed, Refused, Failed };

// ColCalc: the smallest passing depth of every breadth of the column type,
// as the captions of Form20's depth buttons.
ColumnCheckEnd ColCalc(state::App &app);

// CheckPickedColumn: the picked size of Form20 evaluated in full.
ColumnCheckEnd CheckPickedColumn(state::App &app);

} // namespace kelvorin::columns
