#pragma once
// How the program begins: the start-up form opens.

#include "state/app.h"

namespace kelvorin::shell {

// Shows the start-up form Form8, as the program's first event.
void StartProgram(state::App& app);

}  // namespace kelvorin::shell
