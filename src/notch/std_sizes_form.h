#pragma once
// StdSizesForm: standard sawn and glued-laminated sizes, inserted into the
// notch tool's breadth and depth boxes.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

void DesignStdSizesForm(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
