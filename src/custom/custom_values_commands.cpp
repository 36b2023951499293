#include "custom/custom_values_commands.h"

#include <array>
#include <string>

#include "criteria/material_group.h"
#include "numbers/number_reading.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::custom {
namespace {

struct ValueLimit {
    const char* box;
    const char* not_numeric;
    double low, high;
    const char* outside;
};

constexpr std::array<ValueLimit, 4> kValueLimits{{
    {"Text1", "Please enter a numeric value for the Fb value", 400, 3600,
     "Please check the Fb value, Kelvorin does not accept Fb values < 400 or > 3600."},
    {"Text2", "Please enter a numeric value for the Fv value", 50, 450,
     "Please check the Fv value, Kelvorin does not accept Fv values < 50 or > 450."},
    {"Text3", "Please enter a numeric value for the Fc perpendicular to grain value", 150, 1100,
     "Please check the Fc value, Kelvorin does not accept Fc values < 150 or > 1100."},
    {"Text4", "Please enter a numeric value for the E value", 0.6, 2.7,
     "Please check the E value, Kelvorin does not accept E values < 0.6 x mil or > 2.7 x mil."},
}};

// Beep, the message, the focus to the box.
bool RefuseBox(state::App& app, forms::Control& box, const char* message)
{
    app.platform().ShowMessage(message, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = true});
    box.SetFocus();
    return false;
}

bool ValuesWithinLimits(state::App& app, forms::Form& form2)
{
    for (const ValueLimit& limit : kValueLimits) {
        forms::Control& box = form2.Ctl(limit.box);
        if (!numbers::IsNumeric(box.Text()) || numbers::ReadNumber(box.Text()) <= 0) {
            return RefuseBox(app, box, limit.not_numeric);
        }
    }
    for (const ValueLimit& limit : kValueLimits) {
        forms::Control& box = form2.Ctl(limit.box);
        const double value = numbers::ReadNumber(box.Text());
        if (value < limit.low || value > limit.high) return RefuseBox(app, box, limit.outside);
    }
    return true;
}

// A check box value 1 sets the flag, 0 clears it, anything else leaves it.
void RecordLumberFlag(forms::Form& form2, const char* box, std::int16_t& flag)
{
    const std::int16_t value = form2.Ctl(box).Value();
    if (value == 1) {
        flag = -1;
        form2.Ctl("CustomIngradeSP").SetValue(static_cast<std::int16_t>(0));
    } else if (value == 0) {
        flag = 0;
    }
}

void RecordLumberKind(state::App& app, forms::Form& form2)
{
    state::DesignValues& values = app.design_values;
    RecordLumberFlag(form2, "MSRCheckbox", values.msr_lumber_flag);
    RecordLumberFlag(form2, "MELCheckbox", values.mel_lumber_flag);
    values.so_pine_ref_values_flag = form2.Ctl("CustomIngradeSP").IsChecked() ? -1 : 0;
}

// A round timber is checked at once, with its diameter as the breadth.
void CheckRoundTimber(state::App& app, forms::Form& form2)
{
    forms::Control& diameter = form2.Ctl("Diam");
    const double value = numbers::ReadNumber(diameter.Text());
    if (value == 0) {
        app.platform().ShowMessage(
            "Please enter an approximate round member diameter in the box below the 'Round' option button.\r\r"
            "On the next form you will be able to adjust the diameter in 1 inch increments with the Depth+ and "
            "Depth- buttons.",
            platform::MsgIcon::Exclamation);
        diameter.SetFocus();
        return;
    }
    if (value < 5 || value > 36) {
        app.platform().ShowMessage(value < 5 ? "Round member diameter must be at least 5 inches."
                                             : "Round member diameter must be 36 inches or less.");
        diameter.SetFocus();
        return;
    }
    form2.Ctl("Text6").SetText(diameter.Text() + " in.");
    form2.Ctl("Text7").SetText("Round");
    if (form2.Ctl("Text5").Text().empty()) {
        app.platform().ShowMessage(
            "Please enter the Species Name and Grade of your custom member for your documentation.",
            platform::MsgIcon::Exclamation);
        form2.Ctl("Text5").SetFocus();
        return;
    }
    wood::CalculateWoodBeam(app);
}

}  // namespace

void EnterCustomValues(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    form2.Ctl("CmdTest").SetEnabled(true);
    if (!ValuesWithinLimits(app, form2)) return;
    RecordLumberKind(app, form2);
    // The SCL products size their own buttons.
    if (criteria::ChosenGroup(app.form("Form1")) == criteria::kSclGroup) return;
    if (form2.Ctl("Wid6x").Value() == -1 && form2.Ctl("Roundoption").Value() == -1) {
        CheckRoundTimber(app, form2);
        return;
    }
    // The selection form's activation sizes this form's breadth buttons.
    forms::Form& form3 = app.form("Form3");
    form3.Show();
    form3.Hide();
    form2.SetDefaultButton(&form2.Ctl("CmdTest"));
    form2.Refresh();
}

void InstallCustomValuesCommands(state::App& app, forms::Form& form2)
{
    form2.Ctl("CmdEnterValues").on_click = [&app](forms::Control&) { EnterCustomValues(app); };
    // A new species and grade name asks for a test: "OK Test" becomes the
    // default button.
    form2.Ctl("Text5").on_change = [&form2](forms::Control&) {
        form2.Ctl("Label16").SetCaption("");
        form2.SetDefaultButton(&form2.Ctl("CmdTest"));
    };
    form2.Ctl("CmdTest").on_click = [&app, &form2](forms::Control&) {
        form2.Hide();
        app.session.pretest_flag = 0;
        wood::CalculateWoodBeam(app);
    };
}

}  // namespace kelvorin::custom
