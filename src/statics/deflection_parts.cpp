/*
 * Gives the deflection, in inches, that one load adds at the overhang tip or to the span, each
 * from a closed form over a DeflectionBeam. MakeDeflectionBeam must run first, because it fixes
 * the inch lengths, EI and the rounded station spacings that every other function reads. Partial
 * loads are cut into slices at the stations StationAt places. SumSlices then adds only the slices
 * that StationInsideLoad finds strictly inside the load, each passed through Store, while point
 * and uniform forms are stored once.
 */
#include "statics/deflection_parts.h"

#include <cmath>
#include <limits>

#include "numbers/checked_math.h"

namespace kelvorin::statics {

using numbers::Divide;
using numbers::Store;

namespace {

constexpr int kSpanStations = 200;
constexpr int kOverhangStations = 100;
constexpr double kEquivalentLoad = 6.35;
constexpr double kEndMomentUplift = 0.06415;
constexpr double kSelfWeightUplift = 0.03208;
// A station's position and a typed end that name the same point differ by
// at most about two single-precision units of the length the stations
// divide; stations lie a two-hundredth or a hundredth of it apart.
constexpr double kStationUnits = 4;

// Sums a slice term over the stations that lie strictly inside the load.
template <typename Slice>
double SumSlices(int stations, float step, double length, double q, double start, double end, Slice slice)
{
    // A zero, negative or NaN intensity adds nothing, and no station is visited.
    if (!(q > 0)) return 0;
    double sum = 0;
    // Stations run from 0 to stations inclusive, so both ends of the divided length are visited,
    // but a station counts only when it lies inside a load.
    for (int i = 0; i <= stations; ++i) {
        const float x = StationAt(step, i);
        // Example: for a span of 10 ft, step 0.05 and a load from 2 to 4 ft, stations 41 through
        // 79 count, which makes 39 slices; the stations at 2.0 and 4.0 fall within the tolerance
        // and are left out.
        if (StationInsideLoad(x, start, end, length)) sum += Store(slice(i, x));
    }
    return sum;
}

// The tip deflection of a load P at v from R2: its own deflection plus its
// slope carried to the tip. At the tip this is P Ai^2 (Li + Ai) / 3EI.
double TipOfLoadAt(const DeflectionBeam& beam, double p, double v)
{
    return Divide(p * v * (2.0 * beam.li * beam.ai + 3.0 * beam.ai * v - v * v), 6.0 * beam.ei);
}

}  // namespace

float StationAt(float step, int i)
{
    return Store(static_cast<double>(step) * i);
}

bool StationInsideLoad(double x, double start, double end, double length)
{
    // For a 10 ft span the tolerance is 4 times 2^-23 times 10, about 4.8e-6 ft, far below the
    // 0.05 ft spacing, so only a station standing at a typed end is dropped.
    const double at = kStationUnits * std::numeric_limits<float>::epsilon() * std::fabs(length);
    return start + at < x && x < end - at;
}

DeflectionBeam MakeDeflectionBeam(float span, float overhang, float e_prime, float inertia)
{
    DeflectionBeam beam;
    beam.span = span;
    beam.overhang = overhang;
    beam.li = 12.0 * span;
    beam.ai = 12.0 * overhang;
    // e_prime is scaled by a million so that, with inertia in in^4, EI comes out in lb-in^2 as the
    // header gives it.
    beam.ei = static_cast<double>(e_prime) * 1000000.0 * inertia;
    beam.span_squared = Store(beam.span * beam.span);
    // The spacings are rounded to single precision here, which is why a station can miss a typed
    // end by a unit and StationInsideLoad allows a tolerance.
    beam.station_step = Store(beam.span / kSpanStations);
    beam.overhang_step = Store(beam.overhang / kOverhangStations);
    return beam;
}

double EquivalentPointLoad(const DeflectionBeam& beam, double p, double d)
{
    if (!(p > 0)) return 0;
    // Example: with a span of 10 and P = 1000 lb at d = 5, the value is 6.35 x 1000 x 5 x 5 / 100
    // = 1587.5; at either support, d (L - d) is zero.
    return Store(Divide(kEquivalentLoad * p * d * (beam.span - d), beam.span_squared));
}

double EquivalentPartialLoad(const DeflectionBeam& beam, double q, double start, double end)
{
    const double step = beam.station_step;
    return SumSlices(kSpanStations, beam.station_step, beam.span, q, start, end, [&](int i, double x) {
        return Divide(kEquivalentLoad * (q * step) * (i * step) * (beam.span - x), beam.span_squared);
    });
}

double BackspanPointTipLift(const DeflectionBeam& beam, double p, double d)
{
    if (!(p > 0)) return 0;
    const double b = 12.0 * d;
    return Store(Divide(p * b * (beam.li - b) * beam.ai * (b + beam.li), 6.0 * beam.ei * beam.li));
}

double BackspanPartialTipLift(const DeflectionBeam& beam, double q, double start, double end)
{
    const double slice_load = q * beam.station_step;
    return SumSlices(kSpanStations, beam.station_step, beam.span, q, start, end, [&](int i, double) {
        // The slice position in inches is taken from Li directly, not from the rounded step.
        const double u = i * beam.li / kSpanStations;
        return Divide(slice_load * u * (beam.li - u) * beam.ai * (u + beam.li), 6.0 * beam.ei * beam.li);
    });
}

double BackspanUniformTipLift(const DeflectionBeam& beam, double w)
{
    const double li3 = beam.li * beam.li * beam.li;
    return Store(Divide(li3 * (w / 12.0) * beam.ai, 24.0 * beam.ei));
}

double OverhangPointTip(const DeflectionBeam& beam, double p, double d)
{
    if (!(p > 0)) return 0;
    return Store(TipOfLoadAt(beam, p, 12.0 * d));
}

double OverhangPartialTip(const DeflectionBeam& beam, double q, double start, double end)
{
    const double slice_load = q * beam.overhang_step;
    return SumSlices(kOverhangStations, beam.overhang_step, beam.overhang, q, start, end, [&](int i, double) {
        return TipOfLoadAt(beam, slice_load, i * beam.ai / kOverhangStations);
    });
}

double OverhangSelfWeightTip(const DeflectionBeam& beam, double ws)
{
    const double ai3 = beam.ai * beam.ai * beam.ai;
    return Store(Divide(ai3 * (ws / 12.0) * (3.0 * beam.ai + 4.0 * beam.li), 24.0 * beam.ei));
}

double OverhangPointUplift(const DeflectionBeam& beam, double p, double d)
{
    if (!(p > 0)) return 0;
    // 12 d p is the load's moment about R2 in lb-in.
    return Store(Divide(kEndMomentUplift * beam.li * beam.li * (12.0 * d * p), beam.ei));
}

double OverhangPartialUplift(const DeflectionBeam& beam, double q, double start, double end)
{
    return SumSlices(kOverhangStations, beam.overhang_step, beam.overhang, q, start, end, [&](int i, double) {
        const double v = i * beam.ai / kOverhangStations;
        return Divide(kEndMomentUplift * beam.li * beam.li * ((beam.overhang / kOverhangStations) * q * v), beam.ei);
    });
}

double OverhangSelfWeightUplift(const DeflectionBeam& beam, double ws)
{
    return Store(Divide(kSelfWeightUplift * beam.li * beam.li * (beam.ai * beam.ai * ws / 12.0), beam.ei));
}

}  // namespace kelvorin::statics
