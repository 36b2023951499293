#pragma once
// A click of an SCL size button: the column's breadth and depth into the
// size boxes and the product into the name box.

#include "state/app.h"

namespace kelvorin::scl {

// Column 0 to 4 of the SCL breadth columns: Text6 takes the breadth label
// LVLab(column), Text7 the button LVLbut(column)'s depth, Text5 the product
// list's text (its change rule runs). Another column copies nothing.
void CopySclSelectionToInputs(state::App& app, int column);

}  // namespace kelvorin::scl
