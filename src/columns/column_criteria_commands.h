#pragma once
// Form18's own events and commands, installed by its design.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void InstallColumnFormEvents(state::App& app, forms::Form& form);
void InstallColumnMenus(state::App& app, forms::Form& form);
void InstallReactionImport(state::App& app, forms::Form& form);

}  // namespace kelvorin::columns
