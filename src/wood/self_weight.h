#pragma once
// The member's own weight added to the statics of the applied loads:
// reactions, design moment and overhang moment of the size under test.

#include "statics/span_type.h"

namespace kelvorin::wood {

struct SelfWeightMember {
    float breadth = 0;  // in; the diameter of a round member
    float depth = 0;    // in
    bool round = false;
    float self_weight_factor = 0;  // plf per square inch of section
    float slope_factor = 0;        // roof slope factor of dead loads
    bool neglected = false;        // the criteria neglect the self weight
};

// plf: b d x factor x slope (x 0.7854 for a round member); 0 when neglected.
float SelfWeightPerFoot(const SelfWeightMember& member);

// ft-lb: moment of a uniform load w at x ft from R1 of an overhanging beam
// with backspan L and overhang a, w x (L^2 - a^2) / (2L) - w x^2 / 2.
double OverhangSelfWeightMoment(double w, double span, double overhang, double x);

// The statics of the applied loads, from "OK Calculate".
struct SelfWeightInput {
    statics::SpanType span_type = statics::SpanType::Simple;
    float span_length = 0;      // ft, L
    float overhang_length = 0;  // ft, a
    float self_weight = 0;      // plf, w
    float r1_total = 0;         // lb
    float r2_total = 0;
    float max_moment = 0;       // ft-lb
    float max_moment_at = 0;    // ft from R1
    float design_moment = 0;    // ft-lb
    float overhang_moment = 0;  // ft-lb
    float total_load = 0;       // lb
    double inc_uniform = 0;     // hips and valleys: uniform load U, plf
    float increasing_load_w = 0;  // hips and valleys: total W of the rising load, lb
};

struct SelfWeightResult {
    float self_weight_total = 0;  // lb over span and overhang
    float r1 = 0;                 // lb
    float r2 = 0;
    float m = 0;  // ft-lb, design moment
    float overhang_design_moment = 0;
    float total_load_with_self_weight = 0;  // lb
};

// Reactions and moments with the self weight. Hips and valleys take their
// reactions from U and W alone. On an overhanging beam the span moment
// adds the self weight's moment at the position of the largest applied
// moment. An overhanging span of 0 throws numbers::ArithmeticError.
SelfWeightResult AddSelfWeight(const SelfWeightInput& input);

}  // namespace kelvorin::wood
