#pragma once
// The selection form Form3 ("Selection Form 2"): the three boxes of the
// member to test with "OK Test", the beam's moment and reactions, the
// quick-pick grid of 42 cells with its breadth and grade headings, the
// status line and the menus. Its activation builds and confirms the grid
// (selection_activation.h); its commands are in selection_commands.h.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::wood {

void DesignForm3(state::App& app, forms::Form& form);

}  // namespace kelvorin::wood
