#pragma once
// The moment of the applied loads that the member checks size the beam for.

#include "statics/span_type.h"

namespace kelvorin::statics {

// Simple span, hips and valleys: the largest span moment. Overhang: the
// overhang moment when it is larger, else the span moment. Two and three
// equal spans: w L^2 / 8 and w L^2 / 10 of the uniform load (plf) over one
// span (ft).
float DesignMomentFor(SpanType type, float max_moment, float overhang_moment, double span, double uniform);

}  // namespace kelvorin::statics
