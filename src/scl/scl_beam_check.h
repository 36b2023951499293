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

// CalculateSclBeam: checks the size in Form2's Text6 and Text7
// (scl_beam_calculation.h).
wood::CheckOutcome CalculateSclBeam(state::App& app);

// LVLtest: a preliminary depth of the product's series on each SCL size
// button, from a bending estimate (and, for the two custom products, a
// suggested depth in Text7). It fails when a button's depth could not be
// worked out; that button is left without one.
wood::CheckOutcome LVLtest(state::App& app);

using SclStep = std::function<wood::CheckOutcome(state::App&)>;

struct SclEntryPoints {
    SclStep calculate = CalculateSclBeam;
    SclStep lvl_test = LVLtest;
};

}  // namespace kelvorin::scl
