#include "scl/scl_beam_check.h"

namespace kelvorin::scl {

wood::CheckOutcome CalculateSclBeam(state::App& /*app*/)
{
    wood::CheckOutcome outcome;
    outcome.Fail(kSclCheckMissing);
    return outcome;
}

wood::CheckOutcome LVLtest(state::App& /*app*/)
{
    wood::CheckOutcome outcome;
    outcome.Fail(kSclCheckMissing);
    return outcome;
}

}  // namespace kelvorin::scl
