#pragma once
// The one deflection routine of the member checks: the live-load and the
// long-term total-load deflection of the span (and of an overhang's tip),
// their allowances from the two limits and their span ratios.

#include "state/app.h"
#include "state/beam_analysis.h"
#include "statics/load_boxes.h"
#include "statics/span_type.h"

namespace kelvorin::statics {

// The size under test, as the calling check has set it.
struct DeflectionMember {
    float self_weight = 0;  // plf, 0 when the self weight is neglected
    float e_prime = 0;      // million psi
    float inertia = 0;      // in^4
    bool steel = false;     // a steel beam: no creep
};

struct DeflectionInput {
    SpanType span_type = SpanType::Simple;
    float span = 0;          // ft
    float overhang = 0;      // ft
    float uniform = 0;       // plf, the check's copy of the uniform load
    float uniform_live = 0;  // plf
    DeflectionMember member;
    LoadBoxes boxes;  // point and partial loads; the uniform loads are above
    double total_limit = 0;  // n of L / n, total load
    double live_limit = 0;   // n of L / n, live load
    bool wet = false;
};

// Whether any live load is entered (uniform, point or partial).
bool AnyLiveLoad(const DeflectionInput& input);

// Writes the deflections into out in the routine's order. A floating-point
// fault throws numbers::ArithmeticError; out then holds what was written before it.
void ComputeDeflection(const DeflectionInput& input, state::Deflections& out);

DeflectionInput ReadDeflectionInput(state::App& app, const DeflectionMember& member);

// Runs the routine for the size under test into the shared results. On a
// fault: the message "Error in deflection calc", false, and every value the
// run did not reach is 0, so nothing of an earlier size remains.
bool ComputeDeflection(state::App& app, const DeflectionMember& member);

}  // namespace kelvorin::statics
