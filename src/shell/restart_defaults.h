#pragma once
// "&New" restarts the criteria form with its defaults: the form is unloaded
// and loaded afresh (lists, program defaults, activation), keeping the
// project name, the material group, the in-grade switch and the two
// deflection limits.

#include "state/app.h"

namespace kelvorin::shell {

// NewDefault. Clears the design moments of the last analysis and closes
// the report header form, whose beam record goes with them. Any error
// shows "Error at New Default procedure" and ends the restart there: before
// the unload the old beam stays as it was.
void NewDefault(state::App& app);

// The reminder that "&New" on the test report and on the data record shows
// first (Yes and No buttons).
inline constexpr const char* kSaveWorkReminder =
    "Starting a new beam calculation removes the current beam data from memory.\r\r"
    "If you have NOT saved your work, select YES and then save by one of these methods:\r\r"
    "1. Print the Data Record.\r\r"
    "2. Copy the Data Record to another application (see Help for this procedure).\r\r"
    "3. Save the Beam Criteria (in Form1) by selecting from the menu, FILE, SAVE BEAM.\r\r"
    "4. Save the Data Record as a text file by selecting from the data record menu, FILE, SAVE...\r\r"
    "        NEED TO SAVE YOUR WORK?";

// Shows the reminder; true when the user answers No, to go on without
// saving.
bool GoOnWithoutSaving(state::App& app);

}  // namespace kelvorin::shell
