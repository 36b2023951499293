#pragma once
// The small help buttons of the steel column form, each one message.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void InstallSteelColumnHelpTips(state::App& app, forms::Form& form);

}  // namespace kelvorin::columns
