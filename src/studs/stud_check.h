#pragma once
// "OK Calculate" of the stud panel: one wall stud under combined axial and
// wind load, by the edition in force.

#include "forms/form.h"
#include "state/app.h"
#include "studs/stud_check_outcome.h"

namespace kelvorin::studs {

// Wires StudOKCalcbutton.
void WireStudCheck(state::App& app, forms::Form& form);

// The click of "OK Calculate": checks the panel's stud, writes the panel's
// status and enables "Report" when it completes. The "Report" click runs it
// too and shows the record only when it completed.
StudCheckOutcome RunStudCheck(state::App& app);

// A stud record file loaded into the panel, then checked.
void LoadStudColumnThenCalc(state::App& app);
// The panel checked, then saved to a stud record file.
void CalcThenSaveStudColumn(state::App& app);

}  // namespace kelvorin::studs
