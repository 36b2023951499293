/*
 * Computes the immediate deflections of a simple, continuous or overhanging beam, then scales
 * their dead-load part by a creep factor. ComputeDeflection builds the beam values once and sends
 * them either to the overhang path or to the span path. The chosen path fills the total and live
 * deflections, allowances and ratios in out, and ApplyCreep then reworks the totals from those
 * values. Point and partial loads enter the simple span and the backspan as equivalent loads,
 * while the overhang slots add tip deflection and span uplift. Divisions and narrowing to single
 * go through the checked Divide and Store.
 */
#include "statics/deflection.h"

#include "numbers/checked_math.h"
#include "statics/deflection_parts.h"

namespace kelvorin::statics {

using numbers::Divide;
using numbers::Store;

namespace {

// The simple-span formula multiplies by this coefficient; the two continuous-span formulas below
// divide by their own constants instead.
constexpr double kSimpleSpan = 0.013;
constexpr double kTwoSpans = 185;
constexpr double kThreeSpans = 581.0 / 4.0;

// n / deflection, 0 for no deflection.
float RatioOrZero(double length, float deflection)
{
    // A zero deflection gives a ratio of 0 instead of a division. For example, length 240 with
    // deflection 0.5 gives 480.
    return deflection != 0 ? Store(Divide(length, deflection)) : 0.0f;
}

// Equivalent loads of the point and partial loads in the first slots.
double EquivalentLoads(const DeflectionBeam& beam, const LoadBoxes& boxes, bool live, int points, int partials)
{
    // Sums the first points point slots and the first partials partial slots, taking live or total
    // values according to the flag.
    double sum = 0;
    for (int k = 0; k < points; ++k) {
        const PointLoadBox& p = boxes.points[k];
        sum += EquivalentPointLoad(beam, live ? p.live : p.total, p.at);
    }
    for (int j = 0; j < partials; ++j) {
        const PartialLoadBox& q = boxes.partials[j];
        sum += EquivalentPartialLoad(beam, live ? q.live : q.total, q.start, q.end);
    }
    return sum;
}

// The immediate span deflection of a simple or continuous beam under a
// uniform load (plf) and, on a simple span, the equivalent loads (lb).
double SpanDeflection(const DeflectionInput& input, const DeflectionBeam& beam, double uniform, double equivalent)
{
    // The uniform load becomes a whole-span load. For example, 100 plf over a span of 10 gives
    // 1000. Continuous spans ignore the equivalent loads; only the simple-span formula adds them.
    const double li3 = beam.li * beam.li * beam.li;
    const double load = uniform * beam.span;
    if (input.span_type == SpanType::TwoSpans) return Divide(li3 * load, kTwoSpans * beam.ei);
    if (input.span_type == SpanType::ThreeSpans) return Divide(li3 * load, kThreeSpans * beam.ei);
    return Divide(kSimpleSpan * li3 * (load + equivalent), beam.ei);
}

void SpanDeflections(const DeflectionInput& input, const DeflectionBeam& beam, state::Deflections& out)
{
    const double ws = input.member.self_weight;
    // When IsMultipleSpan holds, equivalent stays 0, so point and partial loads add nothing to the
    // deflection.
    const bool simple = !IsMultipleSpan(input.span_type);
    const double equivalent = simple ? EquivalentLoads(beam, input.boxes, false, kPointSlots, kPartialSlots) : 0;
    // The total deflection uses the self weight plus the uniform load; the live deflection below
    // uses the live uniform load alone.
    out.defl_total = Store(SpanDeflection(input, beam, ws + input.uniform, equivalent));
    out.defl_total_allow = Store(Divide(beam.li, input.total_limit));
    out.defl_total_ratio = RatioOrZero(beam.li, out.defl_total);
    if (AnyLiveLoad(input)) {
        out.defl_live_flag = -1;
        const double live_equivalent =
            simple ? EquivalentLoads(beam, input.boxes, true, kPointSlots, kPartialSlots) : 0;
        out.defl_live = Store(SpanDeflection(input, beam, input.uniform_live, live_equivalent));
        out.defl_live_allow = Store(Divide(beam.li, input.live_limit));
    } else {
        out.defl_live_flag = 0;
        out.defl_live = out.defl_live_allow = out.defl_live_ratio = 0;
    }
    out.defl_live_ratio = RatioOrZero(beam.li, out.defl_live);
    // The span path clears the tip deflections and allowances but never writes the tip ratios.
    out.defl_overhang_total_allow = out.defl_overhang_total = 0;
    out.defl_overhang_live_allow = out.defl_overhang_live = 0;
}

// What the loads of one kind (total or live) do to an overhanging beam.
struct OverhangEffects {
    double backspan = 0;   // downward, span
    double uplift = 0;     // upward, span, from the overhang loads
    double tip = 0;        // downward, tip, from the overhang loads
    double tip_lift = 0;   // upward, tip, from the backspan loads
};

// For one kind of load, this gathers four effects: the backspan deflection from the self weight,
// uniform load and backspan slots; the uplift and tip deflection from the overhang slots; and the
// tip lift from the backspan loads. A live run leaves out the self weight.
OverhangEffects OverhangEffectsOf(const DeflectionInput& input, const DeflectionBeam& beam, bool live)
{
    const LoadBoxes& boxes = input.boxes;
    const double ws = live ? 0.0 : input.member.self_weight;
    const double w = live ? input.uniform_live : input.uniform;
    const double li3 = beam.li * beam.li * beam.li;
    OverhangEffects effects;
    const double equivalent = EquivalentLoads(beam, boxes, live, kBackspanPointSlots, kBackspanPartialSlots);
    // backspan is rounded to single at once, while the other three effects stay as double sums.
    effects.backspan = Store(Divide(kSimpleSpan * li3 * (ws * beam.span + w * beam.span + equivalent), beam.ei));
    for (int k = 0; k < kPointSlots; ++k) {
        const PointLoadBox& p = boxes.points[k];
        const double load = live ? p.live : p.total;
        // The slot index alone decides the side: slots below the backspan count lift the tip, and
        // the rest load it.
        if (k < kBackspanPointSlots) {
            effects.tip_lift += BackspanPointTipLift(beam, load, p.at);
        } else {
            effects.tip += OverhangPointTip(beam, load, p.at);
            effects.uplift += OverhangPointUplift(beam, load, p.at);
        }
    }
    for (int j = 0; j < kPartialSlots; ++j) {
        const PartialLoadBox& q = boxes.partials[j];
        const double load = live ? q.live : q.total;
        if (j < kBackspanPartialSlots) {
            effects.tip_lift += BackspanPartialTipLift(beam, load, q.start, q.end);
        } else {
            effects.tip += OverhangPartialTip(beam, load, q.start, q.end);
            effects.uplift += OverhangPartialUplift(beam, load, q.start, q.end);
        }
    }
    // On a live run ws is 0, so only the live uniform load lifts the tip.
    effects.tip_lift += BackspanUniformTipLift(beam, ws + w);
    if (!live) {
        effects.tip += OverhangSelfWeightTip(beam, ws);
        effects.uplift += OverhangSelfWeightUplift(beam, ws);
    }
    return effects;
}

void OverhangDeflections(const DeflectionInput& input, const DeflectionBeam& beam, state::Deflections& out)
{
    // Tip allowances use twice the overhang in inches. For example, a 3 ft overhang gives 72.
    const double tip_length = 2.0 * 12.0 * beam.overhang;
    const OverhangEffects total = OverhangEffectsOf(input, beam, false);
    const bool live = AnyLiveLoad(input);
    OverhangEffects live_effects;
    if (live) {
        live_effects = OverhangEffectsOf(input, beam, true);
        out.defl_overhang_live_flag = -1;
        // Sets the span live flag here as well, because this path does not go through
        // SpanDeflections.
        out.defl_live_flag = -1;
        // The net span deflection is the backspan deflection minus the uplift from the overhang
        // loads, so it can come out negative.
        out.defl_live = Store(live_effects.backspan - live_effects.uplift);
        out.defl_live_allow = Store(Divide(beam.li, input.live_limit));
        out.defl_overhang_live_allow = Store(Divide(tip_length, input.live_limit));
    } else {
        out.defl_overhang_live_flag = 0;
        out.defl_live = out.defl_live_allow = out.defl_live_ratio = 0;
    }
    out.defl_live_ratio = RatioOrZero(beam.li, out.defl_live);

    out.defl_total = Store(total.backspan - total.uplift);
    out.defl_overhang_total = Store(total.tip - total.tip_lift);
    // live_effects is read only when it was filled; otherwise the tip live deflection is 0.
    out.defl_overhang_live = live ? Store(live_effects.tip - live_effects.tip_lift) : 0.0f;
    out.defl_total_allow = Store(Divide(beam.li, input.total_limit));
    out.defl_total_ratio = RatioOrZero(beam.li, out.defl_total);
    out.defl_overhang_total_allow = Store(Divide(tip_length, input.total_limit));
    out.defl_overhang_total_ratio = RatioOrZero(tip_length, out.defl_overhang_total);
    out.defl_overhang_live_ratio =
        out.defl_overhang_live_flag == -1 ? RatioOrZero(tip_length, out.defl_overhang_live) : 0.0f;
}

// The dead-load part grows by creep; the live part and the allowances stay.
void ApplyCreep(const DeflectionInput& input, const DeflectionBeam& beam, state::Deflections& out)
{
    out.defl_dead = 0;
    out.defl_overhang_dead = 0;
    // The factor is 1 for steel, 2 for wet service, and 1.5 otherwise.
    out.creep_factor = input.member.steel ? 1.0f : input.wet ? 2.0f : 1.5f;
    const double creep = out.creep_factor;
    // Only the part above the live deflection is scaled. For example, a total of 0.6 with live 0.2
    // and factor 1.5 gives 0.2 + 0.4 × 1.5 = 0.8.
    out.defl_total = Store(out.defl_live + (static_cast<double>(out.defl_total) - out.defl_live) * creep);
    // Beams without an overhang stop here, so their tip values and tip ratios stay as the span
    // path left them.
    if (input.span_type != SpanType::Overhang) {
        out.defl_total_ratio = RatioOrZero(beam.li, out.defl_total);
        out.defl_dead = Store(static_cast<double>(out.defl_total) - out.defl_live);
        return;
    }
    // The tip uses the same split: the live tip is kept, and the rest is multiplied by the creep
    // factor.
    const double live_tip = out.defl_overhang_live;
    out.defl_dead = Store(static_cast<double>(out.defl_total) - out.defl_live);
    out.defl_overhang_total = Store(live_tip + (out.defl_overhang_total - live_tip) * creep);
    out.defl_overhang_dead = Store(out.defl_overhang_total - live_tip);
    out.defl_total_ratio = RatioOrZero(beam.li, out.defl_total);
    out.defl_overhang_total_ratio = RatioOrZero(2.0 * 12.0 * beam.overhang, out.defl_overhang_total);
}

}  // namespace

// Only values above zero count, so negative live entries do not make a live load.
bool AnyLiveLoad(const DeflectionInput& input)
{
    if (input.uniform_live > 0) return true;
    for (const PointLoadBox& p : input.boxes.points) {
        if (p.live > 0) return true;
    }
    for (const PartialLoadBox& q : input.boxes.partials) {
        if (q.live > 0) return true;
    }
    return false;
}

void ComputeDeflection(const DeflectionInput& input, state::Deflections& out)
{
    // Both flags are cleared first because each path's no-live branch resets only one of the two.
    out.defl_live_flag = 0;
    out.defl_overhang_live_flag = 0;
    const DeflectionBeam beam =
        MakeDeflectionBeam(input.span, input.overhang, input.member.e_prime, input.member.inertia);
    if (input.span_type == SpanType::Overhang) {
        OverhangDeflections(input, beam, out);
    } else {
        SpanDeflections(input, beam, out);
    }
    // Creep always runs last, on whatever values the chosen path wrote.
    ApplyCreep(input, beam, out);
}

}  // namespace kelvorin::statics
