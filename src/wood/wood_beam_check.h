#pragma once
// CalculateWoodBeam: the full check of one wood member size (the breadth,
// depth and species texts of the selection form, or of the custom values
// form in the custom values group) against the beam that "OK Calculate"
// analysed, under the NDS edition in force.
//
// Test mode (PretestFlag 0) shows every message of the check, switches the
// forms the refusals name, and, when the check completed, ends by hiding
// the selection form and showing the test report. Pretest mode (PretestFlag -1, the searches)
// shows no message and switches no form, skips the repetitive-use refusal
// and returns what stopped it in the outcome. A round member is always
// checked in test mode.
//
// Every check starts by clearing the results of the member before it, so
// that a refused or failed check never leaves them looking like this one's.

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::wood {

inline constexpr const char* kErrorTrapTitle = "Kelvorin Errortrap Calc-1";
inline constexpr const char* kDatabaseSearchError = "Database search error in calc module";

// Completed: every result describes this member (the size passes when its
// results meet their limits). Refused: the member cannot be checked, or
// the zero-value guard stopped it. Failed: an error was trapped, here or
// in the stability, required-section or deflection routine; the size must
// not count as passing.
CheckOutcome CalculateWoodBeam(state::App& app);

// What the searches ask once before they run the check size by size in
// pretest mode.
enum class SearchPrecondition { Proceed, Stop };

// Shows, once, what every pretest run would meet: "Database search error
// in calc module" when the in-grade switch is off for a species group (the
// search must stop), or "NDS Version not found for stability calc" when no
// edition is in force while an unbraced length is given (it may go on).
SearchPrecondition CheckBeforeSearch(state::App& app);

}  // namespace kelvorin::wood
