#pragma once
// The steel column selection form Form10.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void DesignForm10(state::App& app, forms::Form& form);

}  // namespace kelvorin::columns
