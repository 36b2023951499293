#pragma once
// The custom values form's file controls: the SCL frame with its product
// list, the SCL breadth rows, the "Load..." and "Save..." buttons and the
// "&File" menu's "&Save Values..." and "&Load Values..." (the menus are
// the form's, custom_values_menus.h).

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void DesignForm2FileControls(state::App& app, forms::Form& form);

}  // namespace kelvorin::custom
