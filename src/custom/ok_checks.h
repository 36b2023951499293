#pragma once
// The member checks "OK Calc" and "OK Test" run: the wood check for custom
// wood values, the SCL entry points for SCL products. Tests put doubles in
// their place.

#include <functional>

#include "scl/scl_beam_check.h"
#include "state/app.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::custom {

struct OkChecks {
    std::function<wood::CheckOutcome(state::App&)> wood = wood::CalculateWoodBeam;
    scl::SclEntryPoints scl;
};

// After a check that did not complete: the program never leaves no window,
// so Form2 shows again unless the report or Form2 is on screen.
void KeepAWindow(state::App& app);

}  // namespace kelvorin::custom
