#include "columns/bracing_and_mode.h"

#include "columns/value_cycle.h"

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
    static constexpr CycleStep kCycle[] = {
        {1.0, "1.20"}, {1.2, "2.10"}, {2.1, "2.40"}, {2.4, "0.65"}, {0.65, "0.80"}, {0.8, "1.00"},
    };
    return NextCycleText(kCycle, current);
}

}  // namespace kelvorin::columns
