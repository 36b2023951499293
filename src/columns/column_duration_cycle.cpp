/*
 * Steps Form18's Cd box through 1.00, 1.15, 1.25 and back to 1.00 each time its cycle button is
 * clicked.
 */
#include "columns/column_duration_cycle.h"

#include "columns/value_cycle.h"

namespace kelvorin::columns {

std::string NextDurationText(std::string_view now)
{
    // Each step maps a current value to the text that follows it.
    static constexpr CycleStep kCycle[] = {{1.0, "1.15"}, {1.15, "1.25"}, {1.25, "1.00"}};
    return NextCycleText(kCycle, now);
}

void WireDurationCycle(forms::Form& form18)
{
    form18.Ctl("DurAdjbutton").on_click = [](forms::Control& button) {
        forms::Control& duration = button.form().Ctl("cDurText");
        duration.SetText(NextDurationText(duration.Text()));  // through the box's change rule
    };
}

}  // namespace kelvorin::columns
