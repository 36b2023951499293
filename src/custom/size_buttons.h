#pragma once
// The size buttons: a click puts the row's breadth and the button's depth
// into the boxes of the size to test (an empty caption gives an empty
// depth), then the focus goes to the name. An SCL button also names the
// product and goes on to "OK Test", or asks for "OK Calc" first.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void InstallSizeButtons(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
