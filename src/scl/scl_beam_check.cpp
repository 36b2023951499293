#include "scl/scl_beam_check.h"

#include "scl/scl_beam_calculation.h"

namespace kelvorin::scl {

wood::CheckOutcome CalculateSclBeam(state::App& app) { return CheckSclBeam(app); }

wood::CheckOutcome LVLtest(state::App& /*app*/)
{
    wood::CheckOutcome outcome;
    outcome.Fail(kSclCheckMissing);
    return outcome;
}

}  // namespace kelvorin::scl
