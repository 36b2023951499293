#pragma once
// The criteria form Form1, on which the user describes one beam.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

void DesignForm1(state::App& app, forms::Form& form);

}  // namespace kelvorin::criteria
