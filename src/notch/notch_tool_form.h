#pragma once
// FormTessivane, the notched-member shear tool: its design, load, entry
// rules, help, menus and close box.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

void DesignFormTessivane(state::App& app, forms::Form& form);

// "&Notches" of the criteria form: the tool shown (modeless), Form1 hidden.
void ShowNotchTool(state::App& app);

}  // namespace kelvorin::notch
