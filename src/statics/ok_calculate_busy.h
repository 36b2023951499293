#pragma once
// The "Calculating..." form Form4 while "OK Calculate" runs. Nothing yields
// during the run, so every change is painted at once.

#include "state/app.h"

namespace kelvorin::statics {

// Shows the busy form, not modal, and paints it before the work begins.
void ShowBusyForm(state::App& app);
// Sets the progress bar (0 to 100) and paints it at once.
void SetBusyProgress(state::App& app, int percent);
// Hides the busy form, if it was ever loaded, and sets its progress to 0.
void HideBusyForm(state::App& app);

}  // namespace kelvorin::statics
