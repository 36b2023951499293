/*
 * Answers Form18's fully braced box and sheathing note with message boxes on the app's platform,
 * and steps the Ke text through a fixed cycle.
 */
#include "columns/bracing_and_mode.h"

#include <array>
#include <utility>

#include "numbers/number_reading.h"

namespace kelvorin::columns {

void FullyBracedChanged(state::App& app, forms::Form& form18)
{
    if (form18.Ctl("ResetKf").IsChecked()) {
        form18.Ctl("cD1text").SetText("0");
        app.platform().ShowMessage(kFullyBracedMessage);
    } else {
        form18.Ctl("cD1text").SetText("");
    }
}

void ShowSheathingNote(state::App& app) { app.platform().ShowMessage(kSheathingNote); }

std::string NextKeText(const std::string& current)
{
    // Compared exactly with the decimal constants, as doubles.
    static constexpr std::array<std::pair<double, const char*>, 6> kCycle{{
        {1.0, "1.20"},
        {1.2, "2.10"},
        {2.1, "2.40"},
        {2.4, "0.65"},
        {0.65, "0.80"},
        {0.8, "1.00"},
    }};
    // The text is read as a number before matching, so "1.2" and "1.20" both give "2.10"; any
    // unmatched value gives "1.00".
    const double value = numbers::ReadNumber(current);
    for (const auto& [ke, next] : kCycle)
        if (value == ke) return next;
    return "1.00";
}

}  // namespace kelvorin::columns
