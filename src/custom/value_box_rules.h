#pragma once
// The custom values form's value boxes: Fb, Fv and Fc (rule A), E and the
// SCL size factor exponent (rule B, which lets "." and "0." stand on the way
// to a decimal) and the round timber's diameter (rule D). Each refuses a
// text that is no non-negative number, without a beep: the box is emptied,
// then a message without icon names the value. A zero is emptied without a
// message. A change of a design value asks for "OK Calc" again. The boxes
// of the values, the name and the size select their whole text on focus.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void InstallValueBoxRules(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
