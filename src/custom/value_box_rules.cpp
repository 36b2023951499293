#include "custom/value_box_rules.h"

#include <array>
#include <string>

#include "custom/value_text.h"
#include "shell/comma_rule.h"
#include "shell/focus_selection.h"

namespace kelvorin::custom {
namespace {

struct ValueBox {
    const char* name;
    const char* refusal;
};

constexpr std::array<ValueBox, 3> kStressBoxes{{
    {"Text1", "Please enter a valid numeric Fb value."},
    {"Text2", "Please enter a valid numeric Fv value."},
    {"Text3", "Please enter a valid numeric Fc (perpendicular to grain) value."},
}};

constexpr std::array<ValueBox, 2> kDecimalBoxes{{
    {"Text4", "Please enter a valid numeric E value\r(Modulus of Elasticity)"},
    {"Text8",
     "Please enter a valid numeric Cf value, less than one.\r\rIf the Cf (12/d) exponent is given in the "
     "manufacturer's literature as a fraction, divide the fraction and enter the decimal equivalent."},
}};

constexpr ValueBox kDiameter{"Diam", "Please enter a valid numeric diameter in inches and decimal fraction, if any."};

// Texts on the way to a decimal that E and the exponent let stand.
bool IsDecimalStart(const std::string& text) { return text == "." || text == "0" || text == "0."; }

// The box is emptied before the message, so a refused text never stays.
void Refuse(state::App& app, forms::Control& box, const char* refusal)
{
    box.SetText("");
    app.platform().ShowMessage(refusal, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = false});
}

bool IsRefused(const std::string& text)
{
    return !text.empty() && (!IsNumberText(text) || TextValue(text) < 0);
}

// A changed design value is no longer checked: "OK Test" waits for
// "OK Calc", and the sizing's finding no longer applies.
void AskForCalc(forms::Form& form2)
{
    form2.Ctl("CmdTest").SetEnabled(false);
    form2.Ctl("Label16").SetCaption("");
}

// Rule A without its first two steps: rule D.
void RefuseOrEmptyZero(state::App& app, forms::Control& box, const char* refusal)
{
    if (IsRefused(box.Text())) Refuse(app, box, refusal);
    if (TextValue(box.Text()) == 0) box.SetText("");
}

void RefuseOrEmptyZeroDecimal(state::App& app, forms::Control& box, const char* refusal)
{
    if (box.Text() != "." && IsRefused(box.Text())) Refuse(app, box, refusal);
    if (!IsDecimalStart(box.Text()) && TextValue(box.Text()) == 0) box.SetText("");
}

}  // namespace

void InstallValueBoxRules(state::App& app, forms::Form& form2)
{
    for (const ValueBox& value : kStressBoxes) {
        form2.Ctl(value.name).on_change = [&app, &form2, value](forms::Control& box) {
            AskForCalc(form2);
            RefuseOrEmptyZero(app, box, value.refusal);
        };
    }
    for (const ValueBox& value : kDecimalBoxes) {
        form2.Ctl(value.name).on_change = [&app, &form2, value](forms::Control& box) {
            AskForCalc(form2);
            RefuseOrEmptyZeroDecimal(app, box, value.refusal);
        };
    }
    form2.Ctl(kDiameter.name).on_change = [&app](forms::Control& box) {
        RefuseOrEmptyZero(app, box, kDiameter.refusal);
    };
    // A typed comma reaches the boxes, whose rules refuse it; a pasted one
    // is kept out whole.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text8", "Diam"}) {
        shell::WireCommaRule(app, form2.Ctl(name), shell::CommaKey::Judged);
    }
    // The exponent box has no focus rule.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Diam"}) {
        form2.Ctl(name).on_got_focus = [&app](forms::Control&) { shell::SelectFocusedText(app); };
    }
}

}  // namespace kelvorin::custom
