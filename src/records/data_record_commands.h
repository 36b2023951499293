#pragma once
// The menus, print button, load and close box of the beam data record form.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

void WireDataRecordCommands(state::App& app, forms::Form& form);

// Hands the beam record to the report header form: the print button's
// action (in load-and-print mode the record form hides itself first).
void HandOverForPrinting(state::App& app);
// "Criteria Form&1": back to the criteria form, dropping the record.
void GoToCriteria(state::App& app);
// "Report Form&3" and "<- &Back": back to the test report.
void GoBackToReport(state::App& app);
// "&New": a new beam after the save reminder.
void NewBeamFromRecord(state::App& app);

}  // namespace kelvorin::records
