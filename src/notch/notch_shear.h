#pragma once
// The shear at a notch, by the allowable-shear method of the NDS editions
// the tool offers (3.4.3.2), with Fv' the adjusted shear value:
//   tension notch:      Vr' = (dn / d)^2 x Fv' x 0.666667 x An
//   compression notch:  Vr' = (d - ((d - dn) / dn) e) x Fv' x 0.666667 x b,
//                       while e <= dn; beyond, the member counts as one of
//                       depth dn: fv = 3V / (2 An), against Fv'
//   tapered notch:      Vr' = Fv' x 0.666667 x An
// Net area An: b x dn for a rectangular member; for a round one the full
// circle 0.7854 d^2 less the segment the notch cuts off, of height
// h = d - dn on radius r = d / 2. A fault (a value beyond a double, a round
// notch at or past the centre) raises numbers::ArithmeticError.

#include "notch/notch_constants.h"
#include "notch/notch_kinds.h"

namespace kelvorin::notch {

// Stress: fv against Fv'; allowable shear: V against Vr'.
enum class ShearMethod { Stress, AllowableShear };

struct NotchShearInputs {
    double v = 0;         // lb, shear at the support
    double fv_prime = 0;  // psi, adjusted
    double d = 0;         // in.
    double b = 0;         // in.
    double dn = 0;        // in., depth remaining at the notch
    double e = 0;         // in., notch setback
    double an = 0;        // sq. in., net area at the notch
};

struct NotchShear {
    ShearMethod method = ShearMethod::AllowableShear;
    double fv = 0;        // psi, stress method
    double vr_prime = 0;  // lb, allowable-shear method
};

// Fv' = Fv CM Ch CD Cvr.
double AdjustedShearValue(double fv, double cm, double ch, double cd, double cvr);

double RectangularNetArea(double b, double dn);
// For d / 2 < dn <= d; otherwise an ArithmeticError.
double RoundNetArea(double d, double dn);

NotchShear CalcNotchShear(NotchType notch, const NotchShearInputs& in);
NotchShear CalcTensionNotch(const NotchShearInputs& in);
NotchShear CalcCompressionNotch(const NotchShearInputs& in);
NotchShear CalcTaperedNotch(const NotchShearInputs& in);

}  // namespace kelvorin::notch
