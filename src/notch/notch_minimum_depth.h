#pragma once
// The least depth a notch may leave, dn min, by notch and member type:
//   sawn (rectangular or round), any notch:  3/4 d
//   glu-lam tension notch:    9/10 d, or d - 3 in. where that is larger
//                              (members deeper than 30 in.)
//   glu-lam compression notch: 3/5 d
//   glu-lam tapered notch:     0.334 d (the tool's third)

#include <string>
#include <string_view>

#include "notch/notch_kinds.h"

namespace kelvorin::notch {

struct MinimumDepth {
    double dn_min = 0;           // in., unrounded
    std::string_view rule;       // "3/4d = Minimum dn = " and its kin
};

MinimumDepth MinimumRemainingDepth(double d, NotchType notch, MemberType member);

// The caption of DnMinimum: the rule, the value as "#0.0#", " in.".
std::string MinimumDepthCaption(const MinimumDepth& minimum);

}  // namespace kelvorin::notch
