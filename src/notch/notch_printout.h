#pragma once
// The printed notch report: the layout form TessivanePrintForm, filled from
// the tool and printed label by label with its notch diagram.

#include "forms/form.h"
#include "notch/notch_print_layout.h"
#include "state/app.h"

namespace kelvorin::notch {

enum class NotchPrintOutcome {
    Printed,  // every copy went out (a page may carry its own error message)
    Refused,  // no completed calculation: its message, nothing filled
    Failed,   // the fill or the printer dialog failed, after its message
};

// Fills the layout's labels and diagram from the tool and the notch state.
// False after "Error at TessivaneLoad calculation." when a step failed.
bool TessivaneLoad(state::App& app);

// "&Print Notch": refuses before a calculation, fills the layout, asks for
// the printer and prints each copy as its own document, portrait.
NotchPrintOutcome PrintNotchReport(state::App& app);

// Wires "&Print Notch" and PrintCmd of the tool.
void WireNotchPrinting(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
