/*
 * Wires click rules onto Form2's three lumber kind check boxes. Each handler holds Form2 and the
 * app's design values by reference, so both must outlive the handlers. Checking Southern Pine
 * clears MSR and MEL and disables them while it stays checked. Checking MEL or MSR disables and
 * clears Southern Pine, clears the other box and sets its own flag to -1. Every MEL or MSR click
 * turns "OK Test" off until "OK Calc" passes again.
 */
#include "custom/lumber_check_boxes.h"

#include <cstdint>

namespace kelvorin::custom {
namespace {

constexpr std::int16_t kUnchecked = 0;
constexpr std::int16_t kChecked = 1;

// Setting a box from code runs its own rule when its value changes, so
// the order of these steps decides the chain's end state.
void SouthernPineClicked(forms::Form& form2)
{
    const bool southern_pine = form2.Ctl("CustomIngradeSP").IsChecked();
    for (const char* name : {"MSRCheckbox", "MELCheckbox"}) {
        forms::Control& box = form2.Ctl(name);
        box.SetValue(kUnchecked);
        box.SetEnabled(!southern_pine);
    }
}

void LumberKindClicked(forms::Form& form2, forms::Control& box, std::int16_t& flag, const char* other)
{
    form2.Ctl("CmdTest").SetEnabled(false);
    forms::Control& southern_pine = form2.Ctl("CustomIngradeSP");
    // A box value other than 0 or 1 changes only "OK Test". The lumber flag and Southern Pine stay
    // as they were.
    if (box.Value() == kUnchecked) {
        southern_pine.SetEnabled(true);
        flag = 0;
    } else if (box.Value() == kChecked) {
        southern_pine.SetEnabled(false);
        southern_pine.SetValue(kUnchecked);
        flag = -1;
        form2.Ctl(other).SetValue(kUnchecked);
    }
}

}  // namespace

void InstallLumberCheckBoxes(state::App& app, forms::Form& form2)
{
    form2.Ctl("CustomIngradeSP").on_click = [&form2](forms::Control&) { SouthernPineClicked(form2); };
    state::DesignValues& values = app.design_values;
    form2.Ctl("MELCheckbox").on_click = [&form2, &values](forms::Control& box) {
        LumberKindClicked(form2, box, values.mel_lumber_flag, "MSRCheckbox");
    };
    form2.Ctl("MSRCheckbox").on_click = [&form2, &values](forms::Control& box) {
        LumberKindClicked(form2, box, values.msr_lumber_flag, "MELCheckbox");
    };
}

}  // namespace kelvorin::custom
