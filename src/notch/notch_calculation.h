#pragma once
// "OK Calculate" of the notch tool: the entry checks, the factors, the net
// area, the notch's shear, the ratio and the status; and the clearing of
// the results that every input change runs. A run either completes and
// shows every result, or shows none.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

// Blanks the result labels and marks the results as not calculated.
void ClearNotchResults(state::App& app);

enum class NotchRunOutcome { Completed, Refused, Failed };

// "OK Calculate" on the tool form: Completed leaves the results on show and
// NotchResultsReadyFlag -1; Refused (an entry, no edition) and Failed (no
// member or notch type, a fault) leave every result blank and the flag 0.
NotchRunOutcome OkCalculate(state::App& app, forms::Form& form);

// Wires OKcalcCmd.
void WireNotchCalculation(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
