#pragma once
// The steel beam check as the test report calls it. Each entry point tells
// its caller whether it completed: a step that does not complete must not
// leave the report showing another shape's results as this one's.

#include <functional>

#include "state/app.h"
#include "steel/web_bearing.h"

namespace kelvorin::steel {

enum class SteelCalcEnd { Completed, NoMatchingRow, UnbracedTooLong, NoShearCase, Failed };

inline constexpr const char* kNoMatchingShape =
    "Your Steel selection does not match any sizes in the Kelvorin database for this steel shape.";

// SteelCalc: looks SteelSizeText up among the rows of the chosen family,
// checks that shape and refills the test report. The shape table and the
// check come with the steel beam issue; until then no row matches, which is
// reported as the check reports it.
SteelCalcEnd SteelCalc(state::App& app);

// The check the report's steel step buttons run; tests put a double in.
using SteelCheck = std::function<SteelCalcEnd(state::App&)>;

}  // namespace kelvorin::steel
