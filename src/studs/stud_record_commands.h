#pragma once
// The stud data record's commands: its activation, "Print", "<- &Back",
// "Exit" and the close box.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::studs {

void WireStudRecordCommands(state::App& app, forms::Form& form);

}  // namespace kelvorin::studs
