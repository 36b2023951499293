#pragma once
// The load location diagram printed below the beam record on its page.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

// Prints the diagram form's labels and draws its supports and the
// increasing load of hips and valleys. False (after its messages) when it
// failed; the caller abandons the document.
bool PrintForm2(state::App& app, forms::Form& diagram);

}  // namespace kelvorin::records
