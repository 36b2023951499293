#pragma once
// The steel column selection form Form10.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void DesignForm10(state::App& app, forms::Form& form);

// Installs the handlers of Form10: load, activation, quick picks, the size
// box, the buttons, the menus, the help tips and the close box.
void InstallSteelColumnSelection(state::App& app, forms::Form& form);

}  // namespace kelvorin::columns
