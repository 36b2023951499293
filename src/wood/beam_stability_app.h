#pragma once
// The beam stability routines over the application: the inputs from the
// criteria form and the shared state, the results into StabilityState, and
// the routines' messages on screen.

#include "state/app.h"
#include "wood/beam_stability.h"

namespace kelvorin::wood {

// The member under test as the calling calculation has left it (Fb*
// included), with the loads and unbraced lengths as the criteria form
// holds them now.
StabilityInput ReadStabilityInput(state::App& app);

// Whether the member under test, at this depth, can buckle sideways at all
// (its breadth, the span type and the unbraced lengths of the criteria
// form): the one rule by which the member's own check and its next smaller
// depth decide whether they take a stability factor or a CL of 1.
bool HasStabilityCaseAt(state::App& app, float depth);

// ComputeBeamStability for the member under test. Its messages show in
// boxes titled "Kelvorin", except in pretest mode, where they are only in
// the result.
StabilityRun ComputeBeamStability(state::App& app);

// The same for the next smaller depth (NextSmallerDepth); writes only
// CLNextSmaller and OverhangCLNextSmaller.
StabilityRun ComputeSmallerBeamStability(state::App& app);

}  // namespace kelvorin::wood
