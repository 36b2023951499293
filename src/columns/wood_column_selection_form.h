#pragma once
// The wood column selection form Form20: the sizes the search proposes, the
// pick and the report of the picked size.

#include "columns/wood_column_sizing.h"
#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void DesignForm20(state::App& app, forms::Form& form);

// Blanks the 22 report labels of Form20.
void ClearColumnResults(state::App& app);
// Blanks the depth buttons and the pick before a new search.
void ResetColumnPick(state::App& app);

// "Update Report": checks the pick and fills the report. Completed only when
// the report stands; otherwise the report is blank and the record
// unreachable.
ColumnCheckEnd UpdateColumnReport(state::App& app);
// The column the report now standing was made for, as the data record is
// to state it: the values checked, the criteria form's choices, the edition.
void TakeReportedColumn(state::App& app);

}  // namespace kelvorin::columns
