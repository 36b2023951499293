#pragma once
// The " Report " frame of the notch tool: the result labels a completed
// run writes, and their blanking.

#include "forms/form.h"
#include "notch/notch_kinds.h"
#include "notch/notch_run.h"

namespace kelvorin::notch {

// Writes every result label of a completed run; the angle is the dn
// tool's, shown for a tapered notch.
void ShowNotchResults(forms::Form& form, const NotchRun& run, NotchType notch, double angleDeg);

// Blanks the seven result labels (their captions and units stay).
void BlankNotchResults(forms::Form& form);

}  // namespace kelvorin::notch
