#pragma once
// "Multiply and Insert" of the tributary calculator: an area load times a
// tributary width gives the uniform load boxes.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

// Wires Form1.Command3D25. "OK Calculate" presses it too.
void InstallTributaryCalculator(state::App& app, forms::Form& form);

}  // namespace kelvorin::criteria
