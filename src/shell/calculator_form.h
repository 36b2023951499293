#pragma once
// The calculator Form25 ("KV Calculator"): two operands, four operator
// panels and the result that the criteria form's Insert key reads.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::shell {

void DesignForm25(state::App& app, forms::Form& form);

}  // namespace kelvorin::shell
