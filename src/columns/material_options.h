#pragma once
// The material options of Form18, "Wood" and "Steel": each puts the form
// in its layout. Every step is trapped: an error shows the option's
// message and the next step runs.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void WoodChosen(state::App& app, forms::Form& form18);
void SteelChosen(state::App& app, forms::Form& form18);

}  // namespace kelvorin::columns
