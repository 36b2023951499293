#include "custom/load_and_print_restore.h"

#include <algorithm>
#include <string>

#include "criteria/material_group.h"
#include "numbers/number_reading.h"

namespace kelvorin::custom {
namespace {

constexpr const char* kRestoreFault = "Error Form2 activate";

std::string RightTrimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Clears the guard on every way out.
struct RestoreGuard {
    state::App& app;
    explicit RestoreGuard(state::App& a) : app(a) { app.scl.restoring_loaded_member = true; }
    ~RestoreGuard() { app.scl.restoring_loaded_member = false; }
    RestoreGuard(const RestoreGuard&) = delete;
    RestoreGuard& operator=(const RestoreGuard&) = delete;
};

void ChooseGroup(state::App& app, std::int16_t group) { app.form("Form1").Ctl("group", group).SetValue(true); }

// Fb, Fv, E, then Fc-perp, each through its box's rule.
void RestoreValues(forms::Form& form2, const state::CriteriaRecord& r)
{
    form2.Ctl("Text1").SetText(RightTrimmed(r.custom_fb_text));
    form2.Ctl("Text2").SetText(RightTrimmed(r.custom_fv_text));
    form2.Ctl("Text4").SetText(RightTrimmed(r.custom_e_text));
    form2.Ctl("Text3").SetText(RightTrimmed(r.custom_fc_perp_text));
}

void RestoreSize(forms::Form& form2, const state::CriteriaRecord& r)
{
    form2.Ctl("Text6").SetText(RightTrimmed(r.custom_breadth_text));
    form2.Ctl("Text7").SetText(RightTrimmed(r.custom_depth_text));
}

// The breadth group, laminations, lumber kind and shape in the record's
// order: the last option it turns on is the group. An option turned off
// runs no rule; a check box takes 1 for a set flag.
void RestoreChoices(forms::Form& form2, const state::CriteriaRecord& r)
{
    const auto option = [&form2](const char* name, std::int16_t flag) { form2.Ctl(name).SetValue(flag != 0); };
    const auto box = [&form2](const char* name, std::int16_t value) {
        form2.Ctl(name).SetValue(static_cast<std::int16_t>(value != 0 ? 1 : 0));
    };
    option("WidGLBHDR", r.glulam_header_flag);
    option("WidGLB", r.glulam_flag);
    box("SPG", r.southern_pine_lam_flag);
    option("Wid2x", r.dimension2x_flag);
    option("Wid4x", r.dimension4x_flag);
    box("MSRCheckbox", r.msr_value);
    box("MELCheckbox", r.mel_value);
    option("Wid6x", r.timber6x_flag);
    option("Rectoption", r.rectangular_flag);
    option("Roundoption", r.round_flag);
    form2.Ctl("Diam").SetText(RightTrimmed(r.round_diameter_text));
}

// The load duration and repetitive member factors of the loaded criteria,
// which a round timber's check in "OK Calc" already uses.
void RestoreFactors(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    if (app.adjustment_factors.cd == 0) {
        app.adjustment_factors.cd = static_cast<float>(numbers::ReadNumber(form1.Ctl("Dur").Text()));
    }
    app.adjustment_factors.cr = form1.Ctl("Rep").Value() != 0 ? 1.15f : 1.0f;
}

// "OK Calc" makes "OK Test" available only when the values pass.
bool OkCalcPassed(forms::Form& form2)
{
    forms::Control& test = form2.Ctl("CmdTest");
    test.SetEnabled(false);
    form2.Ctl("CmdEnterValues").RaiseClick();
    return test.Enabled();
}

bool SelectProduct(state::App& app, forms::Form& form2, const std::string& product)
{
    forms::Control& list = form2.Ctl("Combo1");
    const auto& items = list.List();
    const auto found = std::find(items.begin(), items.end(), product);
    if (found == items.end()) {
        app.platform().ShowMessage(kRestoreFault, platform::MsgIcon::Exclamation);
        return false;
    }
    list.SetListIndex(static_cast<std::int16_t>(found - items.begin()));
    return true;
}

// "OK Test" of the restored member. Its test replaces the selection the
// criteria file brought back, so the data record is filled from it.
void RunOkTest(state::App& app, forms::Form& form2)
{
    app.selection.saved_selection_flag = false;
    form2.Ctl("CmdTest").RaiseClick();
}

// Returns whether the road reached "OK Test".
bool RestoreScl(state::App& app, forms::Form& form2, const state::CriteriaRecord& r)
{
    ChooseGroup(app, criteria::kSclGroup);
    if (!SelectProduct(app, form2, RightTrimmed(r.custom_product_text))) return false;
    RestoreValues(form2, r);
    if (!OkCalcPassed(form2)) return false;
    RestoreSize(form2, r);
    form2.Ctl("Text5").SetText(RightTrimmed(r.custom_name_text));
    RunOkTest(app, form2);
    return true;
}

bool RestoreCustom(state::App& app, forms::Form& form2, const state::CriteriaRecord& r)
{
    ChooseGroup(app, criteria::kCustomValuesGroup);
    RestoreChoices(form2, r);
    form2.Ctl("Text5").SetText(RightTrimmed(r.custom_name_text));
    RestoreValues(form2, r);
    RestoreFactors(app);
    const bool round = form2.Ctl("Wid6x").Value() != 0 && form2.Ctl("Roundoption").Value() != 0;
    // A round timber is checked by "OK Calc" itself, which shows its report.
    if (round) app.selection.saved_selection_flag = false;
    if (!OkCalcPassed(form2) || round) return round;
    RestoreSize(form2, r);
    RunOkTest(app, form2);
    return true;
}

}  // namespace

void RestoreLoadedMember(state::App& app, forms::Form& form2)
{
    if (app.scl.restoring_loaded_member) return;
    RestoreGuard guard(app);
    // "OK Calculate" hides the criteria form once this showing returns; it
    // goes now, so that no form the road hides hands the front back to it,
    // whose showing would end "Load and Print..." halfway.
    app.forms().HideIfLoaded("Form1");
    const state::CriteriaRecord& r = app.criteria_record;
    bool tested = false;
    try {
        if (r.species_group_index == criteria::kSclGroup) {
            tested = RestoreScl(app, form2, r);
        } else if (r.species_group_index == criteria::kCustomValuesGroup) {
            tested = RestoreCustom(app, form2, r);
        }
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kRestoreFault, platform::MsgIcon::Exclamation);
        tested = false;
    }
    // Where no report took the road on, "Load and Print..." ends here and
    // the form is the user's: a later showing restores nothing.
    if (!tested || form2.Visible()) app.session.load_and_print_flag = 0;
}

}  // namespace kelvorin::custom
