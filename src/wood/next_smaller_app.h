#pragma once
// CheckNextSmallerSize over the application, for the wood and the SCL
// calculations: the next smaller depth of the member under test with the
// member's values as the calculation has left them.

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::wood {

inline constexpr const char* kNextSmallerZeroValue = "Error: Next Smaller Size, zero value";
inline constexpr const char* kNextSmallerSclZeroValue = " Error @ Next Smaller Size LVL Fbadj";
inline constexpr const char* kNextSmallerError = "Error at next smaller size";

// Sets NextSmallerPassesFlag to 0, then to -1 when NextSmallerDepth is not
// 0 and that depth passes; writes FbPrimeSmaller, and CLNextSmaller and
// OverhangCLNextSmaller: through ComputeSmallerBeamStability where that
// depth has a stability case by the member check's own rule, else 1.
// A zero factor or a fault shows its message (not in pretest mode), fails
// the outcome and leaves the flag at 0.
CheckOutcome CheckNextSmallerSize(state::App& app);

}  // namespace kelvorin::wood
