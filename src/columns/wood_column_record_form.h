#pragma once
// The wood column data record form Form19: the one-page record of a wood
// column, printed, saved as "*.Col", loaded and copied.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void DesignForm19(state::App &app, forms::Form &form);

} // namespace kelvorin::columns
