#pragma once
// The custom values form's commands of the custom wood values road: the
// size buttons, "OK Calc" (the values checked, then the breadth buttons
// sized by the selection form's activation, or a round timber checked at
// once) and "OK Test".

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void InstallCustomValuesCommands(state::App& app, forms::Form& form2);

// "OK Calc".
void EnterCustomValues(state::App& app);

}  // namespace kelvorin::custom
