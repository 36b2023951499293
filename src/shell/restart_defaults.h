#pragma once
// "&New" restarts the criteria form with its defaults: the form is unloaded
// and loaded afresh (lists, program defaults, activation), keeping the
// project name, the material group, the in-grade switch and the two
// deflection limits.

#include "state/app.h"

namespace kelvorin::shell {

// NewDefault. Clears the design moments of the last analysis. Any error
// shows "Error at New Default procedure" and ends the restart there: before
// the unload the old beam stays as it was.
void NewDefault(state::App& app);

}  // namespace kelvorin::shell
