#pragma once
// The criteria form's file commands: "&Save Criteria...", "&Load
// Criteria...", "Load and Print...", "Load Data&Record..." and
// "&DataRecord".

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::files {

void InstallCriteriaFileMenus(state::App& app, forms::Form& form1);

// "&Load Criteria...": true when a file was loaded. The steps after the
// reader run only then.
bool LoadCriteria(state::App& app);
// "Load and Print...": "OK Calculate" only after a good load in this run.
void LoadAndPrint(state::App& app);

}  // namespace kelvorin::files
