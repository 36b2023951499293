#pragma once
// Web yielding and web crippling of a steel beam under a concentrated
// force, by allowable stress (AISC ASD 9th, Chapter K), in kips and inches:
// the shortest bearing length N that keeps the web from both,
//   yielding   N = (R - Y0) / Y1,   crippling   N = (R - C0) / C1,
// and never less than the shape's k distance.

#include <optional>

namespace kelvorin::steel {

// The web of the shape under test, in.
struct WebSection {
    double d = 0;
    double tw = 0;  // web thickness; a tube's two side walls together (2t)
    double tf = 0;  // flange thickness; a tube's wall (t)
    double k = 0;
    // A tube's two walls cripple each on its own: crippling goes with
    // tw^1.5 and tw^3, so two walls are not one web of 2t.
    bool tube = false;
};

// An end force stands within d/2 of the member's end; any other is interior.
enum class ForcePlace { End, Interior };

// Which set of coefficients: 36 ksi steel, or 50 ksi.
enum class YieldLevel { Ksi36, Ksi50 };

// The four coefficients of one force, kips and inches.
struct WebCoefficients {
    double y0 = 0;  // yielding: the force the web takes over 2.5 k (end) or 5 k
    double y1 = 0;  // yielding: kips per inch of bearing, 0.66 Fy tw
    double c0 = 0;  // crippling: the force at zero bearing
    double c1 = 0;  // crippling: kips per inch of bearing
};

WebCoefficients CoefficientsOf(const WebSection& web, ForcePlace place, YieldLevel level);

// The bearing length for a force in kips: the largest of the yielding
// length, the crippling length and k. Nothing when either length is not a
// finite number (a web without depth, thickness or flange).
std::optional<double> BearingLength(double force_kips, const WebSection& web, ForcePlace place, YieldLevel level);

// Where a point load on the span acts: at an end when it stands within
// d/2 of R1 or of R2 (x in ft from R1, d in in.).
ForcePlace SpanLoadPlace(double x_ft, double span_ft, double d);
// Where a load on the overhang acts: at an end when it stands within d/2
// of the overhang's free tip (x in ft from R2).
ForcePlace OverhangLoadPlace(double x_ft, double overhang_ft, double d);

}  // namespace kelvorin::steel
