#pragma once
// A member under test for the deflection routine: E' I = 1.6e9 lb-in^2,
// limits L/240 and L/360, steel (no creep) unless a test says otherwise.

#include "statics/deflection.h"

namespace kelvorin::testing {

inline constexpr double kEI = 1.6e9;

inline statics::DeflectionInput Member(statics::SpanType type, float span, float uniform, float uniform_live = 0)
{
    statics::DeflectionInput input;
    input.span_type = type;
    input.span = span;
    input.uniform = uniform;
    input.uniform_live = uniform_live;
    input.member = {0, 1.6f, 1000, true};
    input.total_limit = 240;
    input.live_limit = 360;
    return input;
}

inline statics::DeflectionInput Overhanging(float span, float overhang)
{
    statics::DeflectionInput input = Member(statics::SpanType::Overhang, span, 0);
    input.overhang = overhang;
    return input;
}

inline state::Deflections Deflect(const statics::DeflectionInput& input)
{
    state::Deflections out;
    statics::ComputeDeflection(input, out);
    return out;
}

}  // namespace kelvorin::testing
