#pragma once
// FormTessivane, the notched-member shear tool: its design, load, entry
// rules, help, menus and close box.

#include <string>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

void DesignFormTessivane(state::App& app, forms::Form& form);

// "&Notches" of the criteria form: the tool shown (modeless), Form1 hidden.
void ShowNotchTool(state::App& app);

// The load of the tool: its lists filled and the edition, duration, notch
// type, member type and species selected, each selection's handler run.
void LoadFormTessivane(state::App& app, forms::Form& form);

// Today's date as the heading's date box shows it, "m/d/yy".
std::string TodayText(state::App& app);

// Leaving the tool, once the tool is unloaded or unloading: its print form
// and its sizes form unloaded, the criteria form shown.
void LeaveNotchTool(state::App& app);

}  // namespace kelvorin::notch
