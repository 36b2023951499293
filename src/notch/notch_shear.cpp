/*
 * Computes Fv', the net area at the notch and each notch type's shear. Each result passes through
 * numbers::Finite or Divide, so a value beyond a double raises ArithmeticError. CalcNotchShear
 * picks the routine by notch type, and each routine wraps its result in a NotchShear carrying its
 * method.
 */
#include "notch/notch_shear.h"

#include <cmath>

#include "numbers/checked_math.h"

namespace kelvorin::notch {

namespace {

NotchShear Allowable(double vrPrime) { return {ShearMethod::AllowableShear, 0, numbers::Finite(vrPrime)}; }

}  // namespace

double AdjustedShearValue(double fv, double cm, double ch, double cd, double cvr)
{
    return numbers::Finite(fv * cm * ch * cd * cvr);
}

double RectangularNetArea(double b, double dn) { return numbers::Finite(b * dn); }

double RoundNetArea(double d, double dn)
{
    // The test is negated, so NaN is rejected too. A dn at or below d / 2 would put the cut past
    // the centre.
    if (!(dn > d / 2 && dn <= d)) throw numbers::ArithmeticError(numbers::kOverflowText);
    const double r = d / 2;
    const double h = d - dn;
    const double halfChord = std::sqrt(h * (2 * r - h));
    // The angle is the segment's central angle. Example: d = 12 and dn = 9 give r = 6, h = 3 and
    // halfChord = sqrt(27) = 5.196. atan(5.196 / 3) is 60 degrees, so theta is 120 degrees.
    const double thetaDegrees = 2 * std::atan(numbers::Divide(halfChord, r - h)) * 180 / kPi;
    const double sector = thetaDegrees / 360 * kPi * r * r;
    const double triangle = 2 * halfChord * (r - h) / 2;
    // Continuing the example: the sector is 37.70 and the triangle 15.59, so the segment is 22.11.
    // The full circle of 113.10 less the segment leaves about 91.0 sq. in.
    return numbers::Finite(kQuarterPi * d * d - (sector - triangle));
}

NotchShear CalcTensionNotch(const NotchShearInputs& in)
{
    const double depthRatio = numbers::Divide(in.dn, in.d);
    return Allowable(depthRatio * depthRatio * in.fv_prime * kTwoThirds * in.an);
}

NotchShear CalcCompressionNotch(const NotchShearInputs& in)
{
    // Once the setback e exceeds dn, the routine switches to the stress method and returns fv
    // instead of Vr'.
    if (in.e > in.dn) return {ShearMethod::Stress, numbers::Finite(numbers::Divide(3 * in.v, 2 * in.an)), 0};
    const double effectiveDepth = in.d - numbers::Divide(in.d - in.dn, in.dn) * in.e;
    return Allowable(effectiveDepth * in.fv_prime * kTwoThirds * in.b);
}

NotchShear CalcTaperedNotch(const NotchShearInputs& in) { return Allowable(in.fv_prime * kTwoThirds * in.an); }

NotchShear CalcNotchShear(NotchType notch, const NotchShearInputs& in)
{
    switch (notch) {
    case NotchType::Tension: return CalcTensionNotch(in);
    case NotchType::Compression: return CalcCompressionNotch(in);
    case NotchType::Tapered: return CalcTaperedNotch(in);
    }
    // Reached only for a value outside the three enumerators.
    return CalcTensionNotch(in);
}

}  // namespace kelvorin::notch
