#pragma once
// The stud check's input tests, in their order. A failing test ends the
// run with its message and the box it focuses; the spacing, the two
// repetitive options and an empty start of wind load A go on.

#include "state/stud_state.h"
#include "studs/stud_calculation.h"
#include "studs/stud_inputs.h"

namespace kelvorin::studs {

// True when every test passed. Writes the spacing factor and the two
// repetitive flags on the way.
bool PassStudInputTests(const StudInputs& in, state::StudColumnResults& results, StudCheckRun& run);

}  // namespace kelvorin::studs
