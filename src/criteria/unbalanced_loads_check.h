#pragma once
// The load check both unbalanced-load buttons make before they act: no live
// load may exceed its total load, on the backspan or the overhang.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

// True when every live load is at most its total. Otherwise beeps, shows
// the first failure with a warning and puts the focus in its total box.
bool LiveLoadsWithinTotals(state::App& app, forms::Form& form1);

}  // namespace kelvorin::criteria
