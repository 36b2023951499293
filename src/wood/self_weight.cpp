/*
 * Adds a member's own weight to the statics of the applied loads. SelfWeightPerFoot turns the
 * section into a load per foot. AddSelfWeight passes that load, with the applied results, through
 * ReactionsWithSelfWeight and DesignMomentWithSelfWeight, which pick beam coefficients by span
 * type; each result goes through Store.
 */
#include "wood/self_weight.h"

#include "numbers/checked_math.h"

namespace kelvorin::wood {
namespace {

using numbers::Divide;
using numbers::Store;
using statics::SpanType;

struct Reactions {
    double r1 = 0;
    double r2 = 0;
};

Reactions ReactionsWithSelfWeight(const SelfWeightInput& in)
{
    const double w = in.self_weight;
    const double l = in.span_length;
    const double a = in.overhang_length;
    switch (in.span_type) {
    case SpanType::HipsAndValleys: {
        const double u = in.inc_uniform * l / 2;
        const double third = in.increasing_load_w / 3.0;
        // The rising load puts a third of W on R1 and two thirds on R2; the applied reaction
        // totals are not added in this case.
        return {u + third + w * l / 2, u + 2 * third + w * l / 2};
    }
    case SpanType::Overhang:
        // Worked: L = 10, a = 2, w = 20 gives R1 = 20 x 96 / 20 = 96 and R2 = 20 x 144 / 20 = 144,
        // together w (L + a) = 240.
        return {Divide((l * l - a * a) * w, 2 * l) + in.r1_total, Divide((l + a) * (l + a) * w, 2 * l) + in.r2_total};
    case SpanType::TwoSpans: return {0.375 * w * l + in.r1_total, 1.25 * w * l + in.r2_total};
    case SpanType::ThreeSpans: return {0.4 * w * l + in.r1_total, 1.1 * w * l + in.r2_total};
    case SpanType::Simple: break;
    }
    return {w * l / 2 + in.r1_total, w * l / 2 + w * a + in.r2_total};
}

double DesignMomentWithSelfWeight(const SelfWeightInput& in)
{
    const double w = in.self_weight;
    const double l = in.span_length;
    switch (in.span_type) {
    case SpanType::Overhang:
        // Worked with the same beam and the largest applied moment at 4.8 ft: 96 x 4.8 - 20 x
        // 4.8^2 / 2 = 230.4 ft-lb is added.
        return OverhangSelfWeightMoment(w, l, in.overhang_length, in.max_moment_at) + in.max_moment;
    case SpanType::TwoSpans: return l * l * w * 0.125 + in.design_moment;
    case SpanType::ThreeSpans: return l * l * w * 0.1 + in.design_moment;
    case SpanType::Simple:
    case SpanType::HipsAndValleys: break;
    }
    return w * l * l / 8 + in.design_moment;
}

}  // namespace

float SelfWeightPerFoot(const SelfWeightMember& member)
{
    if (member.neglected) return 0;
    double w = static_cast<double>(member.breadth) * member.depth * member.self_weight_factor * member.slope_factor;
    // 0.7854 is pi / 4; when the diameter is passed as both breadth and depth, b d x 0.7854 is the
    // circle's area.
    if (member.round) w *= 0.7854;
    return Store(w);
}

double OverhangSelfWeightMoment(double w, double span, double overhang, double x)
{
    // The backspan moment of w over span and overhang; its cantilever term
    // alone, w x^2 / 2, would hold only for a load on the overhang.
    const double r1 = Divide(w * (span * span - overhang * overhang), 2 * span);
    return r1 * x - w * x * x / 2;
}

SelfWeightResult AddSelfWeight(const SelfWeightInput& in)
{
    const double w = in.self_weight;
    const double a = in.overhang_length;
    SelfWeightResult result;
    result.self_weight_total = Store((static_cast<double>(in.span_length) + a) * w);
    const Reactions reactions = ReactionsWithSelfWeight(in);
    result.r1 = Store(reactions.r1);
    result.r2 = Store(reactions.r2);
    result.m = Store(DesignMomentWithSelfWeight(in));
    // The overhang's own weight acts as a cantilever, w a^2 / 2, added to the applied overhang
    // moment.
    result.overhang_design_moment = Store(w * a * (a / 2) + in.overhang_moment);
    result.total_load_with_self_weight = Store(static_cast<double>(in.total_load) + result.self_weight_total);
    return result;
}

}  // namespace kelvorin::wood
