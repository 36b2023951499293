#pragma once
// "OK Calculate" of the notch tool: the entry checks, the factors, the net
// area, the notch routines, the ratio and the status; and the clearing of
// the results that every input change runs.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

// Blanks the result labels and marks the results as not calculated.
void ClearNotchResults(state::App& app);

// Wires OKcalcCmd.
void WireNotchCalculation(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
