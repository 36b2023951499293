#pragma once
// The checks of "OK Calculate" before anything is computed: the session
// flags it sets first, then the criteria in a fixed order. A failed check
// refuses: beep, message, focus on the box to correct. The load sums of
// the cautions run between the checks (load_preparation.h).

#include "state/app.h"

namespace kelvorin::statics {

// The entry steps: session flags, copies of the incised and self-weight
// options, and the diagram and custom values forms of an earlier run
// unloaded.
void RunEntrySteps(state::App& app);

// Span, duration, slope, the load slots, the overhang. Asks whether to
// apply the tributary calculator to an empty uniform load, and whether to
// go on with a long overhang. False when the calculation stops.
bool CheckCriteria(state::App& app);

// The deflection limits; needs the live load sums of the boxes as typed.
bool CheckDeflectionLimits(state::App& app);

// Live loads against total loads; needs the sums of the boxes as typed.
bool CheckLoadBalance(state::App& app);

}  // namespace kelvorin::statics
