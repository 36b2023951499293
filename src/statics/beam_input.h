#pragma once
// The inputs of the beam statics, as "OK Calculate" reads them from the
// criteria form after the spacing and slope adjustments.

#include <functional>

#include "statics/load_boxes.h"
#include "statics/span_type.h"

namespace kelvorin::statics {

struct BeamInput {
    SpanType span_type = SpanType::Simple;
    double span = 0;  // ft: one span, or the backspan of an overhang
    LoadBoxes boxes;
    // Hips and valleys: the ordinary uniform load on top of the rising one
    // (IncUnifTL, IncUnifLL, plf) and the weight of the rising load (lb).
    double inc_uniform = 0;
    double inc_uniform_live = 0;
    float increasing_load_w = 0;
    float increasing_live_load_w = 0;
};

// Receives the busy panel's progress values as the steps pass them.
using Progress = std::function<void(int)>;

}  // namespace kelvorin::statics
