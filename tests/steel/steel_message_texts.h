#pragma once
// The steel road's messages word for word as the user reads them (CR is
// "\r", TAB "\t"), written out here so that the tests compare the program's
// messages with the texts themselves and not with its own constants.

namespace kelvorin::testing::steel_texts {

// "OK Test" of a size that is in no row of the chosen family.
inline constexpr const char* kNoMatchingSize =
    "Your Steel selection does not match any sizes in the Kelvorin database for this steel shape or the size you "
    "have entered is not in the correct format.\r\r"
    "Examples: (Note the location of the spaces and 'x')\r\r"
    "\tW 12x 30\r"
    "\tS 8x 18.4\r"
    "\tC 7x 9.8\r"
    "\tT 10x 5x 1/2\r\r"
    "Click the DATABASE button to see the steel sizes available in the database for this shape. You may enter any "
    "size listed in the database.";

// The report's "Previous" or "Next" to a size that is in no row.
inline constexpr const char* kNoMatchingShape =
    "Your Steel selection does not match any sizes in the Kelvorin database for this steel shape.";

// "OK Test" of a rolled shape whose Lc and Lu are both below the unbraced
// length ("anaylsis" as the message spells it).
inline constexpr const char* kUnbracedTooLong =
    "Proposed Unbraced length for Lc or Lu is too large.  Please select another size or adjust the unbraced length.  "
    "Kelvorin does not compute the special anaylsis required for members with an unbraced length greater than Lu.";

// The same from the report's steps, which says "unbalanced".
inline constexpr const char* kUnbalancedTooLong =
    "Proposed Unbraced length for Lc or Lu is too large.  Please select another size or adjust the unbraced length.  "
    "Kelvorin does not compute the special anaylsis required for members with an unbalanced length greater than Lu.";

// The error traps of the candidate list (with its leading blank) and of
// "OK Test".
inline constexpr const char* kCandidateListErrorTrap = " Error in loadup22-bas3 procedure";
inline constexpr const char* kFoundSteelErrorTrap = "Error at FoundSteel procedure.";

}  // namespace kelvorin::testing::steel_texts
