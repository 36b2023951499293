/*
 * Lists Form18's numeric boxes with the condition each must meet and the message shown when it
 * does not. ColumnEntryStands judges a box's text against its condition.
 */
#include "columns/column_entry_rule_table.h"

#include <array>

#include "columns/column_entry_numbers.h"
#include "numbers/number_reading.h"

namespace kelvorin::columns {
namespace {

using enum ColumnEntryCondition;

constexpr std::string_view kHeightRefusal =
    "Please enter a valid numeric value for the column height in feet (and decimal fraction, if any)";

constexpr std::string_view kKeRefusal =
    "Please enter a valid numeric value for the Buckling Mode.  Click the <> button to the right to cycle through "
    "acceptable values for Ke.\r\rMost residential column connections would require a Ke of 1.0.";

// Reaction, height and Fc must be above zero, while D1 and D2 may be zero for a face braced
// throughout. E, Cd and Ke must be above zero but also accept the partial forms of
// IsPartialFraction.
constexpr std::array kBoxes{
    ColumnEntryBox{"cReacText", Positive,
                   "Please enter a valid numeric value for the column reaction in pounds."},
    ColumnEntryBox{"cHTtext", Positive, kHeightRefusal},
    ColumnEntryBox{"cD1text", NotNegative, kHeightRefusal},
    ColumnEntryBox{"cD2text", NotNegative, kHeightRefusal},
    ColumnEntryBox{"cFcText", Positive,
                   "Please enter a valid numeric Base Value for the Fc perpendicular to the grain."},
    ColumnEntryBox{"cEtext", PositiveWithPartials,
                   "Please enter a valid numeric Base Value for the E (modulus of elasticity)."},
    ColumnEntryBox{"cDurText", PositiveWithPartials,
                   "Please enter a valid numeric value for the Duration of Load."},
    ColumnEntryBox{"cModeText", PositiveWithPartials, kKeRefusal},
};

bool IsPartialFraction(std::string_view text) { return text == "0" || text == "0." || text == "."; }

}  // namespace

std::span<const ColumnEntryBox> ColumnEntryBoxes() { return kBoxes; }

bool ColumnEntryStands(ColumnEntryCondition condition, std::string_view text)
{
    // An empty box stands here; the OK Calculate checks refuse it later where needed.
    if (text.empty()) return true;
    // Without this, "0." on the way to "0.9" would be refused as zero.
    if (condition == PositiveWithPartials && IsPartialFraction(text)) return true;
    if (!IsNumericEntry(text)) return false;
    const double value = numbers::ReadNumber(text);
    // Example: "0" stands for D1 but not for the height.
    return condition == NotNegative ? value >= 0 : value > 0;
}

}  // namespace kelvorin::columns
