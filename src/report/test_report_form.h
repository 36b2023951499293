#pragma once
// The test report form Form5 ("Report Form 3"): the verdict on one member,
// its size step buttons, its steel step buttons and its menus.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::report {

void DesignForm5(state::App& app, forms::Form& form);

}  // namespace kelvorin::report
