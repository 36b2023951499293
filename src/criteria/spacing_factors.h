#pragma once
// The member spacing of repetitive members: loads are typed per foot, as
// for 12 in. on centre, and "OK Calculate" multiplies every load box by the
// factor of a wider spacing (1.3333, not 4/3, at 16 in.). The criteria
// form divides the boxes back by the factor that was applied.

#include <array>

#include "forms/form.h"

namespace kelvorin::criteria {

struct SpacingFactor {
    const char* option;  // the spacing option of Form1
    double factor;
};

inline constexpr std::array<SpacingFactor, 3> kSpacingFactors{{{"Ctr16", 1.3333}, {"Ctr19", 1.6}, {"ctr24", 2.0}}};

// The factor of the spacing chosen on Form1; 0 when the loads keep their
// value: repetitive use off, "No Spacing", 12 in. or no spacing chosen, and
// hips and valleys, whose reactions come from the rising load, which the
// factor would not reach.
double SpacingFactorOf(forms::Form& form1);

}  // namespace kelvorin::criteria
