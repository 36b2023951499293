// The PSF panel of the partial loads: an area load times a tributary width
// for each of the five partial loads.

#include "criteria/load_calculators.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"

namespace kelvorin::criteria {
namespace {

constexpr std::int16_t kRows = 5;

double Value(forms::Form& form, const char* box, std::int16_t row)
{
    return numbers::ReadNumber(form.Ctl(box, row).Text());
}

void EnableOkCalculate(forms::Form& form) { form.Ctl("CmdOK").SetEnabled(true); }

void OpenOrClose(forms::Form& form)
{
    forms::Control& panel = form.Ctl("FramePSF");
    panel.SetVisible(!panel.Visible());
    EnableOkCalculate(form);
}

// A row without a width is skipped whole; there is no live-against-total
// check here, unlike the tributary calculator.
void MultiplyAndInsert(forms::Form& form)
{
    for (std::int16_t row = 0; row < kRows; ++row) {
        const double width = Value(form, "TribPSF", row);
        if (width <= 0) continue;
        if (Value(form, "PSF", row) > 0) {
            form.Ctl("PAR", row).SetText(numbers::DoubleText(Value(form, "PSF", row) * width));
        }
        if (Value(form, "LPSF", row) > 0) {
            form.Ctl("LPAR", row).SetText(numbers::DoubleText(Value(form, "LPSF", row) * width));
        }
    }
    form.Ctl("FramePSF").SetVisible(false);
    EnableOkCalculate(form);
}

// The boxes' zero rule turns the "0" into empty boxes; the partial loads
// keep what an earlier insert gave them.
void ClearAndClose(forms::Form& form)
{
    form.Ctl("FramePSF").SetVisible(false);
    for (std::int16_t row = 0; row < kRows; ++row) {
        for (const char* box : {"TribPSF", "PSF", "LPSF"}) form.Ctl(box, row).SetText("0");
    }
    EnableOkCalculate(form);
}

// Leaves the panel open and "OK Calculate" as the emptied boxes' rules left it.
void ErasePanel(forms::Form& form)
{
    for (std::int16_t row = 0; row < kRows; ++row) {
        for (const char* box : {"LPSF", "PSF", "TribPSF"}) form.Ctl(box, row).SetText("");
    }
}

}  // namespace

void InstallPsfPanel(forms::Form& form)
{
    form.Ctl("Command3D23").on_click = [&form](forms::Control&) { OpenOrClose(form); };
    form.Ctl("Command3D21").on_click = [&form](forms::Control&) { MultiplyAndInsert(form); };
    form.Ctl("Command3D22").on_click = [&form](forms::Control&) { ClearAndClose(form); };
    form.Ctl("FramePSF").on_dbl_click = [&form](forms::Control&) { ErasePanel(form); };
}

}  // namespace kelvorin::criteria
