#pragma once
// The printout font form Form24: picks, from the printer's fonts, the font
// of every printout for the rest of the run.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

void DesignForm24(state::App& app, forms::Form& form);

}  // namespace kelvorin::records
