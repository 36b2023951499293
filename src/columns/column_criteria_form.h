#pragma once
// The column criteria form Form18: the entry of the column road.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void DesignForm18(state::App& app, forms::Form& form);

// Clears Form18 for a new column (the standard or the stud layout).
void ResetForNewColumn(state::App& app);

}  // namespace kelvorin::columns
