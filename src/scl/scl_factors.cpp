/*
 * Works out SCL size and volume factors through checked division and a power that throws on a
 * non-finite result, and picks the load factor KL. KL is 1 unless an NDS 1997 single-span beam
 * carries point loads and no uniform or partial load. In that case the load positions decide
 * between the midspan and third-point values, against bounds that are multiples of L/5 held as
 * Singles.
 */
#include "scl/scl_factors.h"

#include <cmath>

#include "numbers/checked_math.h"

namespace kelvorin::scl {
namespace {

using numbers::Divide;
using numbers::Store;

// A power that faults instead of giving a value beyond a double.
double Power(double base, double exponent)
{
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result)) throw numbers::ArithmeticError(numbers::kOverflowText);
    return result;
}

// Strictly between the two bounds, each k x L/5 held as a Single.
bool Between(double at, float low, float high) { return at > low && at < high; }

// Every nonzero position must lie strictly inside 0.45 L to 0.55 L, while zero positions are
// skipped. For a 20 ft span, L/5 is 4 and the window is 9 to 11 ft.
bool MidspanCase(const LoadFactorInput& in, float l5)
{
    const float low = Store(2.25 * l5);
    const float high = Store(2.75 * l5);
    for (double at : in.point_at) {
        if (at != 0 && !Between(at, low, high)) return false;
    }
    return true;
}

// The first two loads must be equal and the rest unplaced, with one inside 0.6 L to 0.7 L and the
// other inside 0.3 L to 0.4 L, in either order. On a 20 ft span these are 12 to 14 ft and 6 to 8
// ft.
bool ThirdPointCase(const LoadFactorInput& in, float l5)
{
    if (in.point_load0 != in.point_load1) return false;
    for (std::size_t i = 2; i < 6; ++i) {
        if (in.point_at[i] != 0) return false;
    }
    const float outer_low = Store(3.0 * l5);
    const float outer_high = Store(3.5 * l5);
    const float inner_low = Store(1.5 * l5);
    const float inner_high = Store(2.0 * l5);
    const double d0 = in.point_at[0];
    const double d1 = in.point_at[1];
    return (Between(d0, outer_low, outer_high) && Between(d1, inner_low, inner_high)) ||
           (Between(d1, outer_low, outer_high) && Between(d0, inner_low, inner_high));
}

}  // namespace

double SclSizeFactor(double depth, double exponent) { return Power(Divide(12.0, depth), exponent); }

double SclVolumeFactor(double depth, double span, double breadth, double kl)
{
    constexpr double kTenth = 1.0 / 10.0;
    return Power(Divide(12.0, depth), kTenth) * Power(Divide(21.0, span), kTenth) *
           Power(Divide(5.125, breadth), kTenth) * kl;
}

double SclLoadFactor(const LoadFactorInput& in)
{
    if (in.overhang_or_multiple_spans || !in.nds1997 || in.point_load_total == 0) return 1.0;
    if (in.uniform_load != 0 || in.partial_load_total != 0) return 1.0;
    const float l5 = Store(in.span / 5.0);
    if (MidspanCase(in, l5)) return 1.09;
    if (ThirdPointCase(in, l5)) return 0.96;
    return 1.0;
}

}  // namespace kelvorin::scl
