#pragma once
// LoadForm5: the test report filled from the results of the last member
// check: the description, every check's actual and critical value, ratio
// and status, the notes, alerts and reactions.
//
// Every caption the fill writes is cleared first, so that nothing of an
// earlier member survives a fault; a ratio whose divisor is 0 stays empty.

#include "state/app.h"

namespace kelvorin::report {

inline constexpr const char* kFillErrorTrap = "Kelvorin Error trap Load form 5";

enum class FillEnd { Completed, Failed };

// Completed, or Failed after its trap's message; the result is also kept
// in report_fill_completed for the report's status summary.
FillEnd LoadForm5(state::App& app);

}  // namespace kelvorin::report
