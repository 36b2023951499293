#pragma once

#include "state/app.h"

namespace kelvorin::statics {

// Keeps a copy of the load boxes as this calculation uses them, so that the
// data record lists the loads of the calculated beam, not later edits.
void KeepCalculatedLoadBoxes(state::App& app);

}  // namespace kelvorin::statics
