#pragma once
// The selection form's commands: a quick-pick cell, "OK Test", the two
// help buttons, the menus and the close box.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::wood {


// Wires the handlers of the designed form.
void InstallSelectionCommands(state::App& app, forms::Form& form3);

// A cell's click: its breadth, depth and grade into the three boxes and
// the focus to "OK Test"; the Southern Pine timber grades in their SR form.
void PickCell(forms::Form& form3, int cell);

// "OK Test": records the member of the boxes as the selection and checks
// it, ending on the test report; criteria changed since "OK Calculate"
// are not tested.
void OkTest(state::App& app);

// The message texts of the two help buttons.
std::string BreadthClassHelpText();
std::string GlulamHelpText();

}  // namespace kelvorin::wood
