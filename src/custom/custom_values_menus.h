#pragma once
// The custom values form's menu bar ("<- &Back", "&File", "&Goto",
// "&Help") and its close box. The file items' load and save commands are
// wired with the file buttons (custom_values_file_controls.h).

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void DesignForm2Menus(state::App& app, forms::Form& form2);

// "<- &Back" and "Criteria Form&1": the criteria form in front, this form
// hidden with its message line emptied.
void BackToCriteria(state::App& app);

}  // namespace kelvorin::custom
