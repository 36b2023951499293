#pragma once
// The custom values form Form2 ("Custom Values Form 2") as far as the wood
// beam check reads it: the breadth group options and the timber shape, the
// four design value boxes, the member boxes and the captions of the breadth
// labels, the size buttons with "OK Calc" and "OK Test"
// (custom_values_commands.h).

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void DesignForm2(state::App& app, forms::Form& form);

}  // namespace kelvorin::custom
