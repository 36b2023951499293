#pragma once
// The stud panel of Form18 (WindFrame): the rules of its entries, the
// species setup and the one procedure that shows it.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::studs {

// Wires the panel's boxes, lists and check boxes (not its two buttons).
void WireStudPanel(state::App& app, forms::Form& form);

// Fills the species list and selects the species of the criteria form's
// material group, which fills Fb, Fc and E; the focus goes to the project
// title first. A list already filled is filled afresh.
void WindStudSpeciesSetup(state::App& app);

// Shows the panel; fills the species list while it is empty.
void ShowStudPanel(state::App& app);

}  // namespace kelvorin::studs
