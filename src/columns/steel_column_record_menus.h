#pragma once
// The steel column data record form's commands: print and save through the
// report header form, load and copy through the record files, and the ways
// back into the column road.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void WireSteelColumnRecordCommands(state::App& app, forms::Form& form);

}  // namespace kelvorin::columns
