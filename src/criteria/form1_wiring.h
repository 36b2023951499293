#pragma once
// The behaviour of the criteria form's control families, each installed on
// the designed controls by the family's own file.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

// Numeric entry rules of every box: change rule, comma, Insert key, focus.
void InstallEntryRules(state::App& app, forms::Form& form);
// Load entry: erasing loads by their letters.
void InstallLoadEntry(state::App& app, forms::Form& form);
// The material group list, the hidden group options and the steel panel.
void InstallMaterialGroup(state::App& app, forms::Form& form);
// The span-type options and their panels.
void InstallSpanTypes(state::App& app, forms::Form& form);
// Duration, deflection limits, pitch, wet, incised, repetitive use, spacing,
// self weight.
void InstallDesignOptions(state::App& app, forms::Form& form);

}  // namespace kelvorin::criteria
