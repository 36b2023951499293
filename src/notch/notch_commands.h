#pragma once
// The tool's own commands: "&New Notch", "<- Back", "E&xit", the close box,
// "Select Standard Sizes...", the record file items and the activation.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

void WireNotchCommands(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
