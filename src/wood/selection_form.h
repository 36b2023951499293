#pragma once
// The selection form Form3 ("Selection Form 2") as far as the wood beam
// check reads it: the three boxes of the member to test, the breadth
// column headings and the grade row headings of the quick-pick grid, and
// the grid cells themselves (captions and clicks are the selection's).

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::wood {

void DesignForm3(state::App& app, forms::Form& form);

}  // namespace kelvorin::wood
