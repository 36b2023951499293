#pragma once
// The printed notch report: the layout form TessivanePrintForm, filled from
// the tool and printed label by label with its notch diagram.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

void DesignTessivanePrintForm(state::App& app, forms::Form& form);

// Wires "&Print Notch" and PrintCmd of the tool.
void WireNotchPrinting(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
