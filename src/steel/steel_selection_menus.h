#pragma once
// The steel selection form's menus: back to the criteria form (the form
// and the report unloaded, so that the next "OK Calculate" builds the list
// afresh), help, and the exit question.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::steel {

// "<- &Back" and "&Criteria Form1".
void BackToCriteria(state::App& app, forms::Form& form);

void InstallSelectionMenus(state::App& app, forms::Form& form);

}  // namespace kelvorin::steel
