#pragma once
// The member checks the report's size steps run: the wood check for the
// species groups and custom values, the SCL check for SCL products. Tests
// put doubles in their place.

#include <functional>

#include "scl/scl_beam_check.h"
#include "state/app.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::report {

using MemberCheck = std::function<wood::CheckOutcome(state::App&)>;

struct MemberChecks {
    MemberCheck wood = wood::CalculateWoodBeam;
    MemberCheck scl = scl::CalculateSclBeam;
};

}  // namespace kelvorin::report
