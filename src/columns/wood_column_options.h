#pragma once
// The column criteria form's options as the wood column evaluation takes
// them: the column type, the value group, wet use, incising and "D1 Fully
// Braced", read each time they are needed. A control the form does not
// hold reads off.

#include "columns/wood_column_evaluation.h"
#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

ColumnType ColumnTypeOn(forms::Form& form18);

// The options of Form18, the inputs " OK Calculate" stored and the edition
// in force.
ColumnCriteria ColumnCriteriaOf(state::App& app);

}  // namespace kelvorin::columns
