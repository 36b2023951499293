#pragma once
// The custom breadth groups (2x and 4x dimension lumber, timbers,
// glued-laminated beams and headers), the timber shape and the Southern
// Pine laminations. Choosing a group resets the form for it: its rows
// shown with empty depths (the 8x and 10x rows keep theirs), its own
// choices shown, the lumber kinds cleared, "OK Test" waiting for "OK Calc".

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void InstallBreadthGroups(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
