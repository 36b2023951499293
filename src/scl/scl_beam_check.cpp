/*
 * Both entry points forward unchanged: CalculateSclBeam goes to CheckSclBeam and LVLtest goes to
 * SizeSclButtonsPreliminarily.
 */
#include "scl/scl_beam_check.h"

#include "scl/scl_beam_calculation.h"
#include "scl/scl_preliminary_depths.h"

namespace kelvorin::scl {

wood::CheckOutcome CalculateSclBeam(state::App& app) { return CheckSclBeam(app); }

wood::CheckOutcome LVLtest(state::App& app) { return SizeSclButtonsPreliminarily(app); }

}  // namespace kelvorin::scl
