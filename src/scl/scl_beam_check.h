#pragma once
// The SCL calculation's entry points as the custom values form and the test
// report's size steps call them: the product at the custom values form's
// list position, the breadth and depth texts of that form. Each tells its
// caller whether it completed. Callers take them through SclEntryPoints, so
// that tests can put doubles in their place.

#include <functional>

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::scl {

inline constexpr const char* kSclCheckMissing = "The SCL beam calculation is not part of this program yet.";

// CalculateSclBeam: checks the size in Form2's Text6 and Text7
// (scl_beam_calculation.h).
wood::CheckOutcome CalculateSclBeam(state::App& app);

// LVLtest: a preliminary depth of the product's series on each SCL size
// button, from a bending estimate (and, for the two custom products, a
// suggested depth in Text7). Until the SCL issue fills it, it writes
// nothing and says it did not complete.
wood::CheckOutcome LVLtest(state::App& app);

using SclStep = std::function<wood::CheckOutcome(state::App&)>;

struct SclEntryPoints {
    SclStep calculate = CalculateSclBeam;
    SclStep lvl_test = LVLtest;
};

}  // namespace kelvorin::scl
