#pragma once
// The criteria form's own events: its load, its activation, the close rule,
// the focus rule of the identification boxes and its menu commands.

#include <string>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

void InstallForm1Events(state::App& app, forms::Form& form);
// Load: lists, then the program defaults.
void LoadForm1(state::App& app, forms::Form& form);
// Activation: caption, span-type panels, undoing the temporary load
// rewrites of "OK Calculate", status line.
void ActivateForm1(state::App& app, forms::Form& form);
// A "Load and Print..." run that stopped on the criteria form itself (a
// refusal or an error of "OK Calculate") meets no activation there: its
// mode ends as the activation ends it, the flag cleared and the caption
// the form shows outside the run.
void EndLoadAndPrintOnCriteriaForm(state::App& app, forms::Form& form);
// The status line for the selection state; an unknown status keeps the
// current caption.
std::string SelectionStatusCaption(const state::App& app, const std::string& current);
void InstallForm1Menus(state::App& app, forms::Form& form);

}  // namespace kelvorin::criteria
