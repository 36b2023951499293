#pragma once
// The custom values road of the selection form's activation: the breadth
// buttons of the custom values form checked in full and moved to the
// smallest passing standard depth, the glued-laminated searches, then the
// size boxes emptied and the selection form hidden.

#include "state/app.h"

namespace kelvorin::wood {

void PretestCustomButtons(state::App& app);

}  // namespace kelvorin::wood
