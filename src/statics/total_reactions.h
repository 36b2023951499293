#pragma once
// The reactions of a steel beam with the self weight of the shape under
// test added to those of the applied loads.

#include "state/app.h"
#include "statics/span_type.h"

namespace kelvorin::statics {

struct TotalReactionInput {
    SpanType span_type = SpanType::Simple;
    float self_weight = 0;  // ws, plf
    float span = 0;         // L, ft
    float overhang = 0;     // a, ft
    float r1_total = 0;     // lb, applied loads
    float r2_total = 0;
    float increasing_load_w = 0;  // W, lb
    double inc_uniform = 0;       // IncUnifTL, plf
};

// R1 and R2 with self weight. Hips and valleys rebuild both from the
// ordinary uniform load and W (rising towards R2); a simple span has no
// overhang term. Each throws numbers::ArithmeticError on a fault.
float TotalR1(const TotalReactionInput& input);
float TotalR2(const TotalReactionInput& input);

TotalReactionInput ReadTotalReactionInput(state::App& app, float self_weight);

// Sets the shared R1 and R2. A failing reaction shows "Error at TReac sub
// procedure", is 0, and the other is still computed; false if one failed.
bool TReac(state::App& app, float self_weight);

}  // namespace kelvorin::statics
