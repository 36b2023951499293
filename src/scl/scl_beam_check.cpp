#include "scl/scl_beam_check.h"

#include "scl/scl_preliminary_depths.h"

namespace kelvorin::scl {

wood::CheckOutcome CalculateSclBeam(state::App& /*app*/)
{
    wood::CheckOutcome outcome;
    outcome.Fail(kSclCheckMissing);
    return outcome;
}

wood::CheckOutcome LVLtest(state::App& app) { return SizeSclButtonsPreliminarily(app); }

}  // namespace kelvorin::scl
