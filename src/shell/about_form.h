#pragma once
// The acknowledgements form Form15, opened by "&About".

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::shell {

void DesignForm15(state::App& app, forms::Form& form);

}  // namespace kelvorin::shell
