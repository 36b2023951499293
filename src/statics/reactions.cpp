/*
 * Computes R1 and R2 of the applied loads. Two- and three-span beams use fixed coefficients of the
 * uniform load. Other span types take the moments of all loads about R2 and divide by the span for
 * R1; R2 is the total load less R1, so the totals must come from the same boxes. Hips and valleys
 * replace both with their own formula.
 */
#include "statics/reactions.h"

#include "numbers/checked_math.h"

namespace kelvorin::statics {

using numbers::Divide;
using numbers::Store;

namespace {

struct Moments {
    double total = 0;
    double live = 0;
};

// The moments of all loads about R2, overhang loads counted against the
// backspan. Each load's moment is a Single work value.
Moments MomentsAboutR2(const BeamInput& input)
{
    const double span = input.span;
    const bool overhang = input.span_type == SpanType::Overhang;
    const LoadBoxes& boxes = input.boxes;
    Moments sum;
    // Each moment is stored as a Single before it is summed; sign +1 lifts R1 for loads between
    // the supports, and -1 lowers it for overhang loads past R2.
    auto add = [&sum](double total, double live, double sign) {
        sum.total += sign * Store(total);
        sum.live += sign * Store(live);
    };

    add(boxes.uniform * span * (span / 2), boxes.uniform_live * span * (span / 2), 1);
    for (int k = 0; k < kPointSlots; ++k) {
        const PointLoadBox& p = boxes.points[k];
        if (overhang && k >= kBackspanPointSlots) {
            // An overhang point load's lever about R2 is its own distance: 500 lb at 2 ft gives
            // -1000 ft-lb.
            add(p.total * p.at, p.live * p.at, -1);
        } else {
            add(p.total * (span - p.at), p.live * (span - p.at), 1);
        }
    }
    for (int j = 0; j < kPartialSlots; ++j) {
        const PartialLoadBox& q = boxes.partials[j];
        const double length = q.end - q.start;
        if (overhang && j >= kBackspanPartialSlots) {
            // Overhang partials are measured from R2, so the centroid lies at start + length/2.
            const double lever = length / 2 + q.start;
            add(q.total * length * lever, q.live * length * lever, -1);
        } else {
            // A backspan partial's centroid lies length/2 + (span - end) from R2: on a 20 ft span,
            // a load from 4 ft to 10 ft has 3 + 10 = 13 ft.
            const double lever = length / 2 + (span - q.end);
            add(q.total * length * lever, q.live * length * lever, 1);
        }
    }
    return sum;
}

void EqualSpanReactions(const BeamInput& input, double end, double interior, state::BeamAnalysisResults& results)
{
    const LoadBoxes& boxes = input.boxes;
    results.r1_total = Store(boxes.uniform * input.span * end);
    results.r1_live = Store(boxes.uniform_live * input.span * end);
    results.r2_total = Store(boxes.uniform * input.span * interior);
    results.r2_live = Store(boxes.uniform_live * input.span * interior);
}

}  // namespace

void ComputeReactions(const BeamInput& input, const state::BeamLoads& loads, state::BeamAnalysisResults& results)
{
    // Two 10 ft spans at 100 plf give R1 = 375 lb and the interior R2 = 1250 lb.
    if (input.span_type == SpanType::TwoSpans) return EqualSpanReactions(input, 0.375, 1.25, results);
    if (input.span_type == SpanType::ThreeSpans) return EqualSpanReactions(input, 0.4, 1.1, results);

    const Moments moments = MomentsAboutR2(input);
    results.r1_total = Store(Divide(moments.total, input.span));
    // R2 by subtraction, so an R1 fault in Divide leaves R2 unset.
    results.r2_total = Store(static_cast<double>(loads.total_load) - results.r1_total);
    results.r1_live = Store(Divide(moments.live, input.span));
    results.r2_live = Store(static_cast<double>(loads.live_load_total) - results.r1_live);
}

void ComputeHipsReactions(const BeamInput& input, state::BeamAnalysisResults& results)
{
    const double half_span = input.span / 2;
    const double w = input.increasing_load_w;
    const double w_live = input.increasing_live_load_w;
    // The rising load W sends a third to R1 and two thirds to R2, its centroid lying two thirds of
    // the way toward R2.
    results.r1_total = Store(input.inc_uniform * half_span + w / 3);
    results.r2_total = Store(input.inc_uniform * half_span + 2 * w / 3);
    results.r1_live = Store(input.inc_uniform_live * half_span + w_live / 3);
    results.r2_live = Store(input.inc_uniform_live * half_span + 2 * w_live / 3);
}

}  // namespace kelvorin::statics
