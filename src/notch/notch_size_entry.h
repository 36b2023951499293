#pragma once
// The entry check of the notch tool's size boxes, run on every change: the
// text stands when it is empty, "0", "0." or a number above 0 (and, for the
// breadth, "d"). Otherwise the beep, the last character selected so that
// the next key replaces it, and a message; a lone "." is emptied (which
// runs the box's change handler again).

#include <string_view>

#include "forms/control.h"
#include "state/app.h"

namespace kelvorin::notch {

// True when the text stands as typed.
bool CheckSizeEntry(state::App& app, forms::Control& box, std::string_view alsoAccepted = {});

}  // namespace kelvorin::notch
