#pragma once
// The dn tool: a rafter of depth rd bearing on a wall of breadth t with its
// seat cut, at pitch a (rp inches of rise per 12, tan a = rp / 12). At the
// inner face of the wall the rafter's depth above the seat is
//   dn = t tan a + rd / cos a,
// and the notch reaches inward from there until the rafter's full depth d:
//   e = (d - dn) / tan a.

#include <optional>

namespace kelvorin::notch {

struct RoofPitch {
    double rise_per_12 = 0;  // rp
    double angle_deg = 0;
};

// The pitch from the rp box: rise per 12, or degrees in degree mode.
RoofPitch PitchFromEntry(double entry, bool degrees);

struct RafterSeat {
    double dn = 0;                // in., as computed (may exceed d)
    std::optional<double> e;      // in.; none on a flat rafter (tan a = 0)
};

// A value beyond a double raises numbers::ArithmeticError.
RafterSeat RafterSeatNotch(double rd, double t, double d, const RoofPitch& pitch);

}  // namespace kelvorin::notch
