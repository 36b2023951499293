#pragma once
// The one verdict on a notch: the ratio of the demand to the capacity (V to
// Vr', or fv to Fv' where the member counts as one of depth dn), in percent,
// then the first failure of: the ratio above 100, dn below the minimum
// remaining depth, and, for a tapered notch on a glu-lam member, e beyond
// 3d. Equality passes everywhere. The status texts differ by method as the
// tool has always written them.

#include <string_view>

#include "notch/notch_kinds.h"
#include "notch/notch_shear.h"

namespace kelvorin::notch {

enum class NotchStatus { Ok, RatioOver100, DnBelowMinimum, SetbackBeyond3d };

struct NotchVerdictValues {
    ShearMethod method = ShearMethod::AllowableShear;
    double demand = 0;    // V (lb) or fv (psi)
    double capacity = 0;  // Vr' (lb) or Fv' (psi)
    double dn = 0;        // in.
    double dn_min = 0;    // in.
    bool e_limited = false;  // a tapered notch on a glu-lam member
    double e = 0;         // in.
    double d = 0;         // in.
};

struct NotchVerdict {
    double ratio = 0;  // percent
    NotchStatus status = NotchStatus::Ok;
    ShearMethod method = ShearMethod::AllowableShear;

    bool Fails() const { return status != NotchStatus::Ok; }
    std::string_view StatusText() const;
};

// A zero capacity raises numbers::ArithmeticError, as does a ratio beyond a
// double.
NotchVerdict JudgeNotch(const NotchVerdictValues& values);

// Whether e stays within the 3d a tapered notch on a glu-lam member allows.
bool SetbackWithin3d(double e, double d);

}  // namespace kelvorin::notch
