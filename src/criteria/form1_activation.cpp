// The criteria form's activation: its caption by the edition in force, the
// span-type panels, the undoing of the temporary load rewrites of
// "OK Calculate" and the status line.

#include <array>
#include <string>
#include <string_view>

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reset.h"
#include "criteria/form1_events.h"
#include "criteria/hips_valleys.h"
#include "criteria/material_group_caption.h"
#include "numbers/calendar_time.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "shell/form_centring.h"

namespace kelvorin::criteria {
namespace {

using state::Nds;

bool Chosen(forms::Form& form, const char* name) { return form.Ctl(name).Value() != 0; }

void ShowCaptionAndIncised(state::App& app, forms::Form& form)
{
    forms::Control& incised = form.Ctl("Incised");
    if (!form.Ctl("INGRADE").IsChecked()) {
        form.SetCaption(kPlainCaption);
        incised.SetVisible(true);
        return;
    }
    const std::optional<Nds> edition = app.nds.Current();
    // No edition in force: caption and incised box stay as they are.
    if (!edition) return;
    // NDS 1997 values are not named in this caption.
    std::string caption = kPlainCaption;
    if (*edition != Nds::E1997) caption += "  NDS " + std::to_string(state::NdsYear(*edition));
    form.SetCaption(caption);
    incised.SetVisible(true);
}

// The caption by the edition in force; the steel group takes no incising.
void ShowActivationCaption(state::App& app, forms::Form& form)
{
    ShowCaptionAndIncised(app, form);
    if (form.Ctl("Combo1").ListIndex() == 9) {
        form.Ctl("Incised").SetValue(std::int16_t{0});
        form.Ctl("Incised").SetVisible(false);
    }
}

void ShowSpanTypePanels(state::App& app, forms::Form& form)
{
    if (Chosen(form, "IncButton")) {
        form.Ctl("IncCalcButton").SetEnabled(true);
        form.Ctl("IncFrame").SetVisible(true);
        form.Ctl("CmdOK").SetEnabled(false);  // until the hips-and-valleys "OK" runs again
        RestoreTypedRoofLoads(app, form);
        form.Ctl("Frame3D3").SetVisible(false);
        form.Ctl("Frame3D4").SetVisible(false);
        form.Ctl("Frame3D5").SetEnabled(false);
        return;
    }
    form.Ctl("IncFrame").SetVisible(false);
    // Multiple spans take the uniform load only: the point and partial load
    // frames stay disabled there.
    const bool multiple = Chosen(form, "Multibutton");
    for (const char* frame : {"Frame3D3", "Frame3D4", "Frame3D5"}) {
        form.Ctl(frame).SetVisible(true);
        form.Ctl(frame).SetEnabled(!multiple || std::string_view(frame) == "Frame3D5");
    }
}

void DivideBack(forms::Control& box, double factor)
{
    // The general text keeps what the user typed (37.4 stays 37.4); a zero
    // is emptied by the box's own zero rule.
    box.SetText(numbers::DoubleText(numbers::ReadNumber(box.Text()) / factor));
}

void UndoSpacing(forms::Form& form, double factor)
{
    DivideBack(form.Ctl("UNIF"), factor);
    DivideBack(form.Ctl("LUNIF"), factor);
    for (std::int16_t i = 0; i < 6; ++i) {
        DivideBack(form.Ctl("PT", i), factor);
        DivideBack(form.Ctl("LPT", i), factor);
    }
    for (std::int16_t i = 0; i < 5; ++i) {
        DivideBack(form.Ctl("PAR", i), factor);
        DivideBack(form.Ctl("LPAR", i), factor);
    }
}

void UndoSlope(state::App& app, forms::Form& form)
{
    form.Ctl("UNIF").SetText(numbers::SingleText(app.loads.saved_uniform_load));
    for (std::int16_t i = 0; i < 5; ++i) {
        form.Ctl("PAR", i).SetText(numbers::SingleText(app.loads.saved_partial_loads[static_cast<std::size_t>(i)]));
    }
}

}  // namespace

std::string SelectionStatusCaption(const state::App& app, const std::string& current)
{
    const std::string& status = app.selection.selection_status_text;
    if (status.empty()) return kNoSelectionStatus;
    if (status != "OK" && status != "Fail") return current;
    const std::string word = status == "OK" ? "OK" : "Fails";
    return " Selection:   " + app.selection.selected_member_text + "   -  Status: " + word +
           "   -  Date: " + numbers::FormatTime(app.platform().Now(), "m/dd/yy");
}

void EndLoadAndPrintOnCriteriaForm(state::App& app, forms::Form& form)
{
    app.session.load_and_print_flag = 0;
    ShowActivationCaption(app, form);
}

void ActivateForm1(state::App& app, forms::Form& form)
{
    shell::CenterFormOnScreen(app, form);
    app.session.load_and_print_flag = 0;
    // The load boxes rewritten below do not reset the selection.
    app.session.load_box_refill_flag = -1;
    // Only a calculation since the last activation rewrote the boxes.
    const bool calculated = app.session.spacing_multiplied_flag != 0;
    // Giving back the loads as typed keeps the beam that was accepted.
    const bool held = HeldAcceptance(app) != 0;

    ShowActivationCaption(app, form);
    form.Ctl("FramePSF").SetVisible(false);
    ShowSpanTypePanels(app, form);
    // Hips and valleys take no spacing factor (see spacing_factors.h).
    form.Ctl("Rep").SetEnabled(!Chosen(form, "IncButton"));
    // The boxes are divided by the factor they were multiplied by, whatever
    // the options say by now.
    const bool spacing = calculated && app.session.spacing_factor_applied != 0;
    if (spacing) UndoSpacing(form, app.session.spacing_factor_applied);
    app.session.spacing_multiplied_flag = 0;
    app.session.spacing_factor_applied = 0;
    const bool slope = calculated && !Chosen(form, "IncButton") && form.Ctl("Roofbutton").IsChecked();
    if (slope) UndoSlope(app, form);
    // The boxes hold the typed loads again, not the ones the member checks
    // need; hips and valleys wait for their own "OK" again.
    if (spacing || slope || Chosen(form, "IncButton")) MarkLoadsGivenBack(app);
    if (held) RetakeAcceptedCriteria(app);

    forms::Control& status = form.Ctl("SavePanel");
    status.SetCaption(SelectionStatusCaption(app, status.Caption()));
    app.session.load_box_refill_flag = 0;
}

}  // namespace kelvorin::criteria
