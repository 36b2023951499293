/*
 * Converts the rp entry to a pitch and derives the seat's dn and e from it, with each value
 * checked to be finite.
 */
#include "notch/rafter_seat.h"

#include <cmath>

#include "notch/notch_constants.h"
#include "numbers/checked_math.h"

namespace kelvorin::notch {

RoofPitch PitchFromEntry(double entry, bool degrees)
{
    if (degrees) return {numbers::Finite(std::tan(kPi / 180 * entry) * 12), entry};
    return {entry, std::atan(entry / 12) * 180 / kPi};
}

RafterSeat RafterSeatNotch(double rd, double t, double d, const RoofPitch& pitch)
{
    const double a = std::atan(pitch.rise_per_12 / 12);
    RafterSeat seat;
    seat.dn = numbers::Finite(std::tan(a) * t + numbers::Divide(rd, std::cos(a)));
    // A flat rafter leaves e empty, since dividing by tan a = 0 would fault.
    if (std::tan(a) != 0) seat.e = numbers::Finite(numbers::Divide(d - seat.dn, std::tan(a)));
    return seat;
}

}  // namespace kelvorin::notch
