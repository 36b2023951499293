#pragma once
// The test report's menu bar: back to the form that proposed the member,
// the criteria form, the data record, help, a new beam and the exit, with
// their shortcut keys.

#include "state/app.h"

namespace kelvorin::report {

void BackFromReport(state::App& app);
void CriteriaFromReport(state::App& app);
void DataRecordFromReport(state::App& app);
void HelpFromReport(state::App& app);
void NewFromReport(state::App& app);

void InstallReportMenus(state::App& app, forms::Form& form5);

}  // namespace kelvorin::report
