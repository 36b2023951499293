#pragma once
// The load totals of the applied loads, formed from the adjusted boxes.

#include "state/beam_loads.h"
#include "statics/load_boxes.h"

namespace kelvorin::statics {

// Point, partial, total and live totals. The uniform load counts over the
// span alone (the backspan of an overhang), in every span type.
void FormLoadTotals(double span, const LoadBoxes& boxes, state::BeamLoads& loads);

// The starts of the five partial loads, so that the member checks place the
// overhang partial loads where they begin rather than at R2.
void FillPartialLoadStarts(const LoadBoxes& boxes, state::BeamLoads& loads);

}  // namespace kelvorin::statics
