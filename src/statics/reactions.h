#pragma once
// The reactions of the applied loads, without self weight.

#include "state/beam_analysis.h"
#include "state/beam_loads.h"
#include "statics/beam_input.h"

namespace kelvorin::statics {

// R1 and R2, total and live, by span type: from the moments of the loads
// about R2 (simple span, overhang, hips and valleys before their own
// formulas), or from the equal-span coefficients of the uniform load.
// Needs the load totals of the same boxes.
void ComputeReactions(const BeamInput& input, const state::BeamLoads& loads, state::BeamAnalysisResults& results);

// Hips and valleys: the reactions of the load rising from R1 to R2 with the
// ordinary uniform load on top, in place of the general ones.
void ComputeHipsReactions(const BeamInput& input, state::BeamAnalysisResults& results);

}  // namespace kelvorin::statics
