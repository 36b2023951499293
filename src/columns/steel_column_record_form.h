#pragma once
// The steel column data record form Form23: the one-page record of a steel
// pipe or tube column, printed, saved as "*.SCo", loaded and copied.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void DesignForm23(state::App &app, forms::Form &form);

} // namespace kelvorin::columns
