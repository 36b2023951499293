#pragma once
// The wood column sizing search and the check of a picked size, by the
// column provisions of the edition in force, as the column road runs them
// on Form18 and Form20.

#include "state/app.h"

namespace kelvorin::columns {

enum class ColumnCheckEnd { Completed, Refused, Failed };

// ColCalc: the smallest passing depth of every breadth of the column type,
// as the captions of Form20's depth buttons, and NoneWorkLabel. Completed,
// or Failed after "ColCalc error" (the captions found so far stay).
ColumnCheckEnd ColCalc(state::App& app);

// CheckPickedColumn: the picked size of Form20 evaluated in full into
// app.column.results. Refused (its message shown, the box at fault focused,
// ColumnPickRejected -1) or Failed after "Column Pick Calc error", which
// leaves no results of an earlier pick.
ColumnCheckEnd CheckPickedColumn(state::App& app);

}  // namespace kelvorin::columns
