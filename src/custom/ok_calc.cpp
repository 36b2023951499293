// "OK Calc", on criteria "OK Calculate" accepted: the design values
// checked against their limits, the lumber kind recorded, then the size
// buttons sized by the road of the material group and product.

#include <array>
#include <exception>
#include <string>

#include "criteria/accepted_criteria.h"
#include "criteria/material_group.h"
#include "custom/custom_values_commands.h"
#include "custom/scl_button_sizing.h"
#include "custom/custom_scl.h"
#include "custom/value_text.h"

namespace kelvorin::custom {
namespace {

constexpr const char* kEnteringValuesError = "Error form 2, entering values";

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

constexpr const char* kExponentMessage =
    "Please enter a numeric value that is less than one for the Cf value.\r\r"
    "If the Cf (12/d) exponent is given in the manufacturer's literature as a fraction, divide the fraction and "
    "enter the decimal equivalent. ";

bool CustomSclProduct(forms::Form& form2)
{
    return IsCustomScl(form2.Ctl("Combo1").ListIndex());
}

// Beep, the message, the focus to the box.
bool RefuseBox(state::App& app, forms::Control& box, const char* message)
{
    app.platform().ShowMessage(message, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = true});
    box.SetFocus();
    return false;
}

// Every value a number above 0, the custom SCL exponent at most 1, then
// every value within its limits (a limit itself passes).
bool ValuesWithinLimits(state::App& app, forms::Form& form2)
{
    for (const ValueLimit& limit : kValueLimits) {
        forms::Control& box = form2.Ctl(limit.box);
        if (!IsNumberText(box.Text()) || !(TextValue(box.Text()) > 0)) return RefuseBox(app, box, limit.not_numeric);
    }
    if (CustomSclProduct(form2)) {
        forms::Control& exponent = form2.Ctl("Text8");
        if (!IsNumberText(exponent.Text()) || !(TextValue(exponent.Text()) <= 1)) {
            return RefuseBox(app, exponent, kExponentMessage);
        }
    }
    for (const ValueLimit& limit : kValueLimits) {
        forms::Control& box = form2.Ctl(limit.box);
        const double value = TextValue(box.Text());
        if (!(value >= limit.low && value <= limit.high)) return RefuseBox(app, box, limit.outside);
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

void ShowExampleLabels(forms::Form& form2, bool shown)
{
    for (const char* label : {"Label33", "Label34", "Label35"}) {
        if (forms::Control* example = form2.Find(label)) example->SetVisible(shown);
    }
}

// Road A, a custom SCL product: the user types the size; the buttons show
// preliminary depths only.
void EnterCustomScl(state::App& app, forms::Form& form2, const OkChecks& checks)
{
    form2.Ctl("Text6").SetText("(2) 1-3/4x");
    if (form2.Ctl("Text5").Text().empty()) {
        app.platform().ShowMessage(
            "Please document the member manufacturer and description in the Species/Grade box below, and enter any "
            "typical SCL breadth and depth in the format show below each box.");
    }
    ShowExampleLabels(form2, true);
    form2.Ctl("Label20").SetCaption(
        "Type in any valid Kelvorin breadth and depth in the format shown.  Select 'OK' to test it.");
    if (checks.scl.lvl_test(app).Completed()) return;
    // Depths left from another product are no estimate for this one.
    for (std::int16_t i = 0; i < 5; ++i) form2.Ctl("LVLbut", i).SetCaption("");
}

// A round timber's diameter and name; true when it can be checked.
bool RoundTimberReady(state::App& app, forms::Form& form2)
{
    forms::Control& diameter = form2.Ctl("Diam");
    const double value = TextValue(diameter.Text());
    if (value == 0) {
        app.platform().ShowMessage(
            "Please enter an approximate round member diameter in the box below the 'Round' option button.\r\r"
            "On the next form you will be able to adjust the diameter in 1 inch increments with the Depth+ and "
            "Depth- buttons.",
            platform::MsgIcon::Exclamation);
        diameter.SetFocus();
        return false;
    }
    if (value < 5 || value > 36) {
        app.platform().ShowMessage(value < 5 ? "Round member diameter must be at least 5 inches."
                                             : "Round member diameter must be 36 inches or less.");
        diameter.SetFocus();
        return false;
    }
    form2.Ctl("Text6").SetText(diameter.Text() + " in.");
    form2.Ctl("Text7").SetText("Round");
    if (form2.Ctl("Text5").Text().empty()) {
        app.platform().ShowMessage(
            "Please enter the Species Name and Grade of your custom member for your documentation.",
            platform::MsgIcon::Exclamation);
        form2.Ctl("Text5").SetFocus();
        return false;
    }
    return true;
}

// Road C, custom wood values: a round timber is checked at once; any other
// breadth group is sized by the selection form's activation.
void EnterCustomWood(state::App& app, forms::Form& form2, const OkChecks& checks)
{
    const bool timbers = form2.Ctl("Wid6x").Value() != 0;
    const bool round = timbers && form2.Ctl("Roundoption").Value() != 0;
    if (round && !RoundTimberReady(app, form2)) return;
    SetMoreSizesNote(form2, timbers && !round ? "Non-std NOMINAL timber sizes may be entered in 1/2 in. "
                                                "increments between 5x - 14x and 5 - 20, Example: 7-1/2x, 18-1/2."
                                              : "");
    if (round) {
        EndSavedSelection(app);
        if (!checks.wood(app).Completed()) KeepAWindow(app);
        return;
    }
    forms::Form& form3 = app.form("Form3");
    form3.Show();
    form3.Hide();
    form2.SetDefaultButton(&form2.Ctl("CmdTest"));
    form2.Refresh();
}

void RunOkCalc(state::App& app, const OkChecks& checks)
{
    // The sizes are searched against the criteria form: as "OK Test", only
    // on criteria "OK Calculate" accepted.
    if (!criteria::TestableCriteria(app)) return;
    forms::Form& form2 = app.form("Form2");
    forms::Control& test = form2.Ctl("CmdTest");
    if (!ValuesWithinLimits(app, form2)) {
        // Refused values are never tested.
        test.SetEnabled(false);
        return;
    }
    test.SetEnabled(true);
    RecordLumberKind(app, form2);
    const bool scl = criteria::ChosenGroup(app.form("Form1")) == criteria::kSclGroup;
    if (scl && CustomSclProduct(form2)) {
        EnterCustomScl(app, form2, checks);
        return;
    }
    form2.Ctl("Label20").SetCaption(
        "Click on a button below, or type in any valid Kelvorin breadth and depth.  Select 'OK' to test it.");
    ShowExampleLabels(form2, false);
    if (scl) {
        SizeSclButtons(app, form2, checks.scl);
    } else {
        EnterCustomWood(app, form2, checks);
    }
}

}  // namespace

void EnterCustomValues(state::App& app, const OkChecks& checks)
{
    try {
        RunOkCalc(app, checks);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kEnteringValuesError, platform::MsgIcon::Exclamation);
    }
}

}  // namespace kelvorin::custom
