#include "columns/column_duration_cycle.h"

#include "numbers/number_reading.h"

namespace kelvorin::columns {
namespace {

struct DurationStep {
    double value;
    const char* next;
};

constexpr DurationStep kCycle[] = {{1.0, "1.15"}, {1.15, "1.25"}, {1.25, "1.00"}};

}  // namespace

std::string NextDurationText(std::string_view now)
{
    const double value = numbers::ReadNumber(now);
    for (const DurationStep& step : kCycle) {
        if (value == step.value) return step.next;
    }
    return "1.00";
}

void WireDurationCycle(forms::Form& form18)
{
    form18.Ctl("DurAdjbutton").on_click = [](forms::Control& button) {
        forms::Control& duration = button.form().Ctl("cDurText");
        duration.SetText(NextDurationText(duration.Text()));  // through the box's change rule
    };
}

}  // namespace kelvorin::columns
