/*
 * Computes the glued-laminated volume factor. Length, depth and breadth are each taken as a ratio
 * to 21 ft, 12 in. and 5.125 in., raised to 1/10 or 1/20, multiplied together and then multiplied
 * by the loading coefficient KL. KL depends on where the point loads sit, measured in fifths of
 * the span. The same product with the next smaller depth gives CFSmaller. The ratios go through
 * numbers::Divide, so a zero length, depth or breadth throws rather than yielding infinity.
 */
#include "wood/adjustment_factors_volume.h"

#include <algorithm>
#include <cmath>

#include "numbers/checked_math.h"

namespace kelvorin::wood {
namespace {

using numbers::Divide;
using numbers::Store;

bool PointLoadsOnly(const VolumeFactorInput& in)
{
    // The patterns apply only to a span carrying point loads and nothing else.
    return in.point_load_total != 0 && in.uniform_load == 0 && in.partial_load_total == 0;
}

bool StrictlyBetween(double x, double low, double high) { return x > low && x < high; }

// Every point load between 0.45 and 0.55 of the span.
bool CentreLoadPattern(const VolumeFactorInput& in, float l5)
{
    // l5 is a fifth of the span, so the bounds are 0.45 L and 0.55 L. Example: L 20 ft gives 9 and
    // 11 ft; a load at 10 ft passes and one at exactly 11 ft does not. Slots holding 0 are skipped
    // as empty.
    const float low = Store(2.25 * l5);
    const float high = Store(2.75 * l5);
    return std::all_of(in.point_load_distances.begin(), in.point_load_distances.end(),
                       [&](float x) { return x == 0 || StrictlyBetween(x, low, high); });
}

// Two equal loads, one near each third point.
bool ThirdPointPattern(const VolumeFactorInput& in, float l5)
{
    const auto& x = in.point_load_distances;
    // Only the first two slots may hold loads.
    if (x[2] != 0 || x[3] != 0 || x[4] != 0 || x[5] != 0) return false;
    if (in.point_load0 != in.point_load1) return false;
    // The outer bounds are held as Single, the inner ones are not.
    const auto upper = [&](float at) { return StrictlyBetween(at, 3.0 * l5, Store(3.5 * l5)); };
    // For L 20 ft the upper window is 12 to 14 ft and the lower one 6 to 8 ft; loads at 7 and 13
    // ft, in either slot order, give 0.96.
    const auto lower = [&](float at) { return StrictlyBetween(at, Store(1.5 * l5), 2.0 * l5); };
    return (upper(x[0]) && lower(x[1])) || (upper(x[1]) && lower(x[0]));
}

double PowerOf(double base, double exponent)
{
    // A negative base has no real root: the runtime's invalid call.
    if (base < 0) throw numbers::ArithmeticError("Invalid procedure call or argument");
    return std::pow(base, exponent);
}

double VolumeFactor(double length, double depth, double breadth, double exponent, float kl)
{
    // Example: L 42 ft, d 24 in., b 5.125 in., exponent 1/10 and KL 1 give 0.5^0.1 x 0.5^0.1 x 1 =
    // 0.871.
    return PowerOf(Divide(21.0, length), exponent) * PowerOf(Divide(12.0, depth), exponent) *
           PowerOf(Divide(5.125, breadth), exponent) * kl;
}

}  // namespace

float LoadingCoefficient(const VolumeFactorInput& in)
{
    // Overhanging and multi-span glued-laminated members keep KL 1.0 under every edition.
    if (in.overhanging || in.glb_multi_span) return 1.0f;
    const float l5 = Store(in.span_length / 5.0);
    if (!in.nds1997 || !PointLoadsOnly(in)) return 1.0f;
    if (CentreLoadPattern(in, l5)) return 1.09f;
    if (ThirdPointPattern(in, l5)) return 0.96f;
    return 1.0f;
}

void ApplyVolumeFactor(const VolumeFactorInput& in, state::AdjustmentFactors& factors)
{
    if (in.size_class != "GLB") {
        factors.cv = 1.0f;
        factors.lesser_of_cl_cv_flag = 0;
    } else if (in.southern_pine_laminations || !in.scl_group) {
        const float kl = LoadingCoefficient(in);
        // An overhanging member with a recorded negative moment position takes that distance as
        // its length instead of the span.
        const double length =
            in.last_negative_moment_x != 0 && in.overhanging ? in.last_negative_moment_x : in.span_length;
        const double exponent = in.southern_pine_laminations ? 1.0 / 20.0 : 1.0 / 10.0;
        factors.cv = Store(VolumeFactor(length, in.depth, in.breadth, exponent, kl));
        // With no smaller depth, CFSmaller keeps whatever value it had before.
        if (in.next_smaller_depth > 0) {
            factors.cf_smaller = Store(VolumeFactor(length, in.next_smaller_depth, in.breadth, exponent, kl));
        }
        factors.lesser_of_cl_cv_flag = -1;
    }
    // The cap runs on every path, so a CV left from an earlier member under the SCL group is also
    // held to 1.0.
    if (factors.cv > 1.0f) factors.cv = 1.0f;
}

}  // namespace kelvorin::wood
