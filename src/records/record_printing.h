#pragma once
// "&Print Data Record" and "P&rint Setup" of the report header form.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

enum class PrintOutcome {
    Printed,    // every copy went to the printer or the file
    Cancelled,  // the notes question was cancelled: nothing happened
    Failed,     // refused or failed after its message; nothing half printed
};

// Prints the record in hand, once per copy, for a beam with the load
// location diagram below it when asked.
PrintOutcome PrintCurrentRecord(state::App& app);

// The printer setup dialog: the program's printer and orientation.
void PrintSetupCommand(state::App& app);

void WireRecordPrinting(state::App& app, forms::Form& form);

}  // namespace kelvorin::records
