#pragma once
// "Update Report" of the steel column form: the size in the size box, in
// the family of the grade panel, rated by allowable stress into the report.

#include "columns/wood_column_sizing.h"
#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

// The report labels in the order they are cleared.
inline constexpr const char* kSteelReportLabels[] = {
    "Label19", "Label36", "Label37", "Label38", "Label39", "Label32", "Label33", "Label51", "Label34", "Label35", "Label22",
    "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label31", "Label30", "Label21"};

// Completed (the report written, the record within reach), Refused (one of
// the three size messages) or Failed ("Error at Steel Column Report
// Button"). Refused and Failed leave the report empty and the record out
// of reach; the size box and the grade panel keep their texts.
ColumnCheckEnd CheckSteelColumn(state::App& app);

// "OK  Select Member" and "Column Data Record Form&3", together.
void EnableSteelRecord(forms::Form& form, bool enabled);
void ClearSteelReport(forms::Form& form);

// Writes the report of the rated row from the column state; a fault escapes.
void WriteSteelColumnReport(state::App& app, forms::Form& form);

}  // namespace kelvorin::columns
