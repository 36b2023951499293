// Design shear and the shear with the loads near the supports left out.

#include <cmath>

#include "numbers/checked_math.h"
#include "wood/required_section.h"

namespace kelvorin::wood {
namespace {

using numbers::Divide;
using statics::SpanType;
using statics::kBackspanPartialSlots;
using statics::kBackspanPointSlots;
using statics::kPartialSlots;
using statics::kPointSlots;

// Loads of slots [first, last) near R1, or near R2 measured along the
// overhang: both measure x from their own support.
double LoadsNearSupport(const ShearInput& in, double d, int first_point, int last_point, int first_partial,
                        int last_partial)
{
    // Sums the point slots, then the partial slots; a load starting at or beyond d contributes 0,
    // so only loads within one depth of the support reduce the shear.
    double taken = 0;
    for (int k = first_point; k < last_point; ++k) {
        taken += PointLoadNearSupport(in.boxes.points[k].total, in.boxes.points[k].at, d, in.nds1997);
    }
    for (int i = first_partial; i < last_partial; ++i) {
        const statics::PartialLoadBox& p = in.boxes.partials[i];
        taken += PartialLoadNearSupport(p.total, p.start, p.end, d);
    }
    return taken;
}

// Loads of slots [0, last) near R2 of the span, x measured from R1.
double LoadsNearFarSupport(const ShearInput& in, double d, int last_point, int last_partial)
{
    double taken = 0;
    // The far support stands at span_length, so a load at x counts when x exceeds span_length - d.
    for (int k = 0; k < last_point; ++k) {
        taken +=
            PointLoadNearFarSupport(in.boxes.points[k].total, in.boxes.points[k].at, in.span_length, d, in.nds1997);
    }
    for (int i = 0; i < last_partial; ++i) {
        const statics::PartialLoadBox& p = in.boxes.partials[i];
        taken += PartialLoadNearFarSupport(p.total, p.start, p.end, in.span_length, d);
    }
    return taken;
}

// Kept in double until ComputeDesignShear narrows each shear to float.
struct Shears {
    double v = 0;
    double v_reduced = 0;
};

Shears HipsAndValleys(const ShearInput& in, double d)
{
    const double w = in.increasing_load_w;
    const double l = in.span_length;
    // V is the larger reaction.
    const double v = in.r1 >= in.r2 ? in.r1 : in.r2;
    // Divide throws on a zero span, which reaches LSMR as an ArithmeticError.
    const double q = std::fabs(w / 3 - Divide(w * (l - d) * (l - d), l * l));
    return {v, v - (2 * w / 3 - q + (in.self_weight + in.inc_uniform) * d)};
}

Shears EqualSpans(const ShearInput& in, double d)
{
    const double w = in.boxes.uniform;
    // Two spans take half of R2 as V. Three spans take 0.6 of one span's uniform load plus self
    // weight from the Span box, e.g. 100 plf, 10 plf, 12 ft: (1200 + 120) x 0.6 = 792 lb.
    const double v =
        in.span_type == SpanType::TwoSpans ? in.r2 / 2.0 : (w * in.span_box + in.self_weight * in.span_box) * 0.6;
    return {v, v - (in.self_weight + w) * d};
}

Shears Overhanging(const ShearInput& in, double d)
{
    const statics::LoadBoxes& b = in.boxes;
    const double ws = in.self_weight;
    // Load carried by the overhang: point slots 4 and 5, partial slots 3 and 4 over their lengths
    // to their overhang ends, and self weight along the overhang.
    const double overhang_load = b.points[4].total + b.points[5].total +
                                 (in.overhang_partial_ends[0] - b.partials[3].start) * b.partials[3].total +
                                 (in.overhang_partial_ends[1] - b.partials[4].start) * b.partials[4].total +
                                 in.overhang_length * ws;
    const double r1 = in.r1;
    const double vb = in.r2 - overhang_load;  // backspan side of R2
    // R2 - (R2 - overhang load), so vo is the overhang load itself.
    const double vo = in.r2 - vb;             // overhang side of R2
    double v = vo;
    // V becomes the largest of R1, vb and vo; ties go to R1, then vb.
    if (vb <= r1 && vo <= r1) {
        v = r1;
    } else if (vb >= r1 && vo <= vb) {
        v = vb;
    }
    // Uniform and self weight over d reduce both backspan ends; the overhang side vh takes only
    // self weight over d.
    const double along = (ws + b.uniform) * d;
    // Backspan slots are measured from R1 for vl and against the span for vr; the remaining slots,
    // measured along the overhang from R2, reduce vo.
    const double vl = r1 - (along + LoadsNearSupport(in, d, 0, kBackspanPointSlots, 0, kBackspanPartialSlots));
    const double vr = vb - (along + LoadsNearFarSupport(in, d, kBackspanPointSlots, kBackspanPartialSlots));
    const double vh =
        vo - (ws * d + LoadsNearSupport(in, d, kBackspanPointSlots, kPointSlots, kBackspanPartialSlots, kPartialSlots));
    double reduced = vh;
    // The reduced shear is the largest of vl, vr and vh, with the same tie order.
    if (vl >= vr && vl >= vh) {
        reduced = vl;
    } else if (vr >= vl && vr >= vh) {
        reduced = vr;
    }
    return {v, reduced};
}

Shears SimpleSpan(const ShearInput& in, double d)
{
    const double along = (in.self_weight + in.boxes.uniform) * d;
    const double vl = in.r1 - (along + LoadsNearSupport(in, d, 0, kPointSlots, 0, kPartialSlots));
    const double vr = in.r2 - (along + LoadsNearFarSupport(in, d, kPointSlots, kPartialSlots));
    // V is the larger reaction; the reduced shear is the larger of the two end shears.
    return {in.r1 >= in.r2 ? in.r1 : in.r2, vl >= vr ? vl : vr};
}

}  // namespace

double PointLoadNearSupport(double load, double x, double d, bool nds1997)
{
    // A load at or beyond d reduces nothing. Nearer, NDS 1997 takes it whole; otherwise it is
    // taken in proportion, e.g. 1000 lb at x = 0.25 ft, d = 1 ft: 1000 x 0.75 / 1 = 750 lb.
    if (x >= d) return 0;
    return nds1997 ? load : Divide(load * (d - x), d);
}

double PointLoadNearFarSupport(double load, double x, double span, double d, bool nds1997)
{
    // The distance from R2 is span - x, e.g. span 10, d 1, 1000 lb at x = 9.5: 1000 x (1 - 0.5) /
    // 1 = 500 lb.
    if (x <= span - d) return 0;
    return nds1997 ? load : Divide(load * (d - (span - x)), d);
}

double PartialLoadNearSupport(double w, double start, double end, double d)
{
    // Counts only the part of the load lying within [0, d), e.g. 200 plf from 0.5 to 3 ft with d =
    // 1: 200 x (1 - 0.5) = 100 lb.
    if (start >= d) return 0;
    if (end <= d) return w * (end - start);
    return w * (d - start);
}

double PartialLoadNearFarSupport(double w, double start, double end, double span, double d)
{
    // Mirror over [span - d, span], e.g. span 10, d 1, 200 plf from 8 to 10: 200 x (10 - 9) = 200
    // lb.
    if (end <= span - d) return 0;
    if (start >= span - d) return w * (end - start);
    return w * (end - (span - d));
}

DesignShear ComputeDesignShear(const ShearInput& input)
{
    // Depth arrives in inches; the shear routines work in feet.
    const double d = input.depth / 12.0;
    Shears shears;
    switch (input.span_type) {
        case SpanType::HipsAndValleys:
            shears = HipsAndValleys(input, d);
            break;
        case SpanType::TwoSpans:
        case SpanType::ThreeSpans:
            shears = EqualSpans(input, d);
            break;
        case SpanType::Overhang:
            shears = Overhanging(input, d);
            break;
        case SpanType::Simple:
            shears = SimpleSpan(input, d);
            break;
    }
    DesignShear result;
    result.v = numbers::Store(shears.v);
    // Loads near the supports larger than the shear itself reduce nothing.
    const float reduced = numbers::Store(shears.v_reduced);
    // The comparison runs on the float values, e.g. V 1000 with a reduced shear of -50 or 1200
    // yields 1000.
    result.v_reduced = reduced < 0 || reduced > result.v ? result.v : reduced;
    return result;
}

}  // namespace kelvorin::wood
