#pragma once
// The column criteria form Form18: the entry of the column road.

#include <string>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void DesignForm18(state::App& app, forms::Form& form);

// The caption of the wood layout: the NDS edition in force, NDS 2001 when
// none is.
std::string WoodColumnCaption(const state::App& app);

// Clears Form18 for a new column (the standard or the stud layout).
void ResetForNewColumn(state::App& app);

// "&New Column": the reminders, then the reset unless the user saves first.
void NewColumn(state::App& app);

// "E&xit Columns": every column form unloaded, the criteria form shown.
void ExitColumns(state::App& app);

}  // namespace kelvorin::columns
