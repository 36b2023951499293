#pragma once
// The menus, print button, load and close box of the beam data record form.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

void WireDataRecordCommands(state::App& app, forms::Form& form);

}  // namespace kelvorin::records
