#pragma once
// LSMR over the application: the required section and shear of the member
// under test, from the criteria form's loads and span type and the state
// the calling calculation (wood or SCL) has left.

#include "state/app.h"
#include "wood/required_section.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::wood {

inline constexpr const char* kShearReductionError = "Error at Large Moment Shear Reduction";

// The shear of the member under test: its depth, self weight, reactions,
// span and overhang, with the loads as the criteria form holds them now.
ShearInput ReadShearInput(state::App& app);

// Writes SReq, V, VReduced, FvActual and AReq. A fault shows "Error at
// Large Moment Shear Reduction" (not in pretest mode) and fails the
// outcome; the values not yet reached keep what they held.
CheckOutcome LSMR(state::App& app);

}  // namespace kelvorin::wood
