#pragma once
// One "OK Calculate" of the notch tool as values in and values out: the
// factors, the net area, the notch's shear and the verdict, with the depth
// actually used (a dn beyond d counts as d: the member is full depth at the
// critical section). Any fault raises: a result is whole or absent.

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "notch/notch_kinds.h"
#include "notch/notch_shear.h"
#include "notch/notch_verdict.h"

namespace kelvorin::notch {

struct NotchRunInputs {
    MemberType member = MemberType::SawnRectangular;
    NotchType notch = NotchType::Tension;
    double v = 0;    // lb
    double fv = 0;   // psi, base
    double b = 0;    // in. (a round member's diameter)
    double d = 0;    // in.
    double dn = 0;   // in., as entered
    double e = 0;    // in.
    bool wet = false;
    std::int16_t duration_index = 0;
    double dn_min = 0;  // in.
};

struct NotchRun {
    double dn = 0;  // in., as used: at most d
    double cm = 1, cd = 1, cvr = 1;
    std::int16_t ch = 1;
    double an = 0;        // sq. in.
    double fv_prime = 0;  // psi
    NotchShear shear;
    NotchVerdict verdict;
    std::optional<double> min_span_ft;  // a tapered notch on a glu-lam member: 3e / 12
};

// Raises numbers::ArithmeticError on a fault (a value beyond a double, a
// round notch at or past the centre). The shear routine's own fault is
// told apart as NotchRoutineError.
NotchRun RunNotch(const NotchRunInputs& in);

// A fault inside the tension or compression routine, which name their own.
class NotchRoutineError : public std::runtime_error {
public:
    explicit NotchRoutineError(NotchType notch);
    NotchType notch() const { return notch_; }

private:
    NotchType notch_;
};

}  // namespace kelvorin::notch
