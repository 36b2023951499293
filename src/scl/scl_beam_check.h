#pragma once
// The SCL beam check as the test report's size steps call it: the product
// at the custom values form's list position, the breadth and depth texts
// of that form. It tells its caller whether it completed.

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::scl {

inline constexpr const char* kSclCheckMissing = "The SCL beam calculation is not part of this program yet.";

// CalculateSclBeam. The calculation comes with the SCL issue; until then it
// checks nothing, changes nothing and says it did not complete.
wood::CheckOutcome CalculateSclBeam(state::App& app);

}  // namespace kelvorin::scl
