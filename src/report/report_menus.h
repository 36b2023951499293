#pragma once
// The test report's menu bar: back to the form that proposed the member,
// the criteria form, the data record, help, a new beam and the exit, with
// their shortcut keys.

#include "state/app.h"

namespace kelvorin::report {

inline constexpr const char* kSaveWorkReminder =
    "Starting a new beam calculation removes the current beam data from memory.\r\r"
    "If you have NOT saved your work, select YES and then save by one of these methods:\r\r"
    "1. Print the Data Record.\r\r"
    "2. Copy the Data Record to another application (see Help for this procedure).\r\r"
    "3. Save the Beam Criteria (in Form1) by selecting from the menu, FILE, SAVE BEAM.\r\r"
    "4. Save the Data Record as a text file by selecting from the data record menu, FILE, SAVE...\r\r"
    "        NEED TO SAVE YOUR WORK?";

void BackFromReport(state::App& app);
void CriteriaFromReport(state::App& app);
void DataRecordFromReport(state::App& app);
void HelpFromReport(state::App& app);
void NewFromReport(state::App& app);

void InstallReportMenus(state::App& app, forms::Form& form5);

}  // namespace kelvorin::report
