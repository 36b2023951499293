#pragma once
// The custom values form's information buttons: " Add Notes" opens the
// report notes form, the others explain SCL products, their makers,
// glued-laminated headers, species, round members, the design values and
// MSR and MEL lumber in a message box. None changes anything.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void InstallInformationButtons(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
