#pragma once
// The steel beam check of one named shape: "OK Test" checks the size typed
// or picked on the steel selection form (FoundSteel), the test report's
// "Previous" and "Next" the size they stepped to (SteelCalc). Each tells
// its caller how it ended, and only a check that completed writes the
// shared results: no match, an unbraced length beyond Lu or a fault leave
// the last member's results whole.

#include <functional>

#include "state/app.h"
#include "steel/web_bearing.h"

namespace kelvorin::steel {

// Every span type has its shear rule: NoShearCase is never returned.
enum class SteelCalcEnd { Completed, NoMatchingRow, UnbracedTooLong, NoShearCase, Failed };
enum class FoundSteelEnd { Completed, NoMatchingRow, UnbracedTooLong, Failed };

inline constexpr const char* kNoMatchingShape =
    "Your Steel selection does not match any sizes in the Kelvorin database for this steel shape.";
inline constexpr const char* kNoMatchingSize =
    "Your Steel selection does not match any sizes in the Kelvorin database for this steel shape or the size you "
    "have entered is not in the correct format.\r\rExamples: (Note the location of the spaces and 'x')\r\r"
    "\tW 12x 30\r\tS 8x 18.4\r\tC 7x 9.8\r\tT 10x 5x 1/2\r\r"
    "Click the DATABASE button to see the steel sizes available in the database for this shape. You may enter "
    "any size listed in the database.";
inline constexpr const char* kUnbracedTooLong =
    "Proposed Unbraced length for Lc or Lu is too large.  Please select another size or adjust the unbraced "
    "length.  Kelvorin does not compute the special anaylsis required for members with an unbraced length "
    "greater than Lu.";
inline constexpr const char* kUnbalancedTooLong =
    "Proposed Unbraced length for Lc or Lu is too large.  Please select another size or adjust the unbraced "
    "length.  Kelvorin does not compute the special anaylsis required for members with an unbalanced length "
    "greater than Lu.";
inline constexpr const char* kFoundSteelErrorTrap = "Error at FoundSteel procedure.";
inline constexpr const char* kSteelCalcErrorTrap = "Error in Steel Calc procedure";

// FoundSteel: checks the shape named in Form22's StlChoice and, on
// completion, its size texts, results and deflections are the shared ones.
FoundSteelEnd FoundSteel(state::App& app);

// SteelCalc: checks the shape named in SteelSizeText (the step buttons set
// the size texts themselves) and, on completion, refills the test report.
SteelCalcEnd SteelCalc(state::App& app);

// True while the steel selection form is loaded and its StlChoice names
// the shape whose check completed last. Unloading the form (the criteria
// question's Yes, the ways back to the criteria form) drops the list the
// report's shape came from.
bool SteelListHoldsCheckedShape(state::App& app);

// The check the report's steel step buttons run; tests put a double in.
using SteelCheck = std::function<SteelCalcEnd(state::App&)>;

}  // namespace kelvorin::steel
