#pragma once
// The three check boxes that say what kind of lumber the custom values
// describe: Southern Pine values with the size factor in Fb, machine
// evaluated (MEL) and machine stress rated (MSR) lumber. Southern Pine
// excludes the other two; MEL and MSR exclude each other and Southern Pine.
// MEL and MSR set their lumber flags at once and ask for "OK Calc" again.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void InstallLumberCheckBoxes(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
