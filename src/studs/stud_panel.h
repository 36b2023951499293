#pragma once
// The stud panel of Form18 (WindFrame): its layout, the rules of its
// entries, the species setup and the one procedure that shows it.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::studs {

// Wires the panel's boxes, lists and check boxes (not its two buttons).
void WireStudPanel(state::App& app, forms::Form& form);

// Fills the species list for the criteria form's group.
void WindStudSpeciesSetup(state::App& app);

// Shows the panel; fills the species list while it is empty.
void ShowStudPanel(state::App& app);

}  // namespace kelvorin::studs
