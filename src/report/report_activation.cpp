#include "report/report_activation.h"

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/number_reading.h"
#include "platform/message.h"
#include "report/report_fill.h"
#include "report/report_status.h"
#include "report/size_steps.h"
#include "shell/form_centring.h"
#include "steel/steel_checks.h"

namespace kelvorin::report {
namespace {

using criteria::IsOn;

void ShowOverhangNotice(forms::Form& form5, bool overhang)
{
    form5.Ctl("Unbalancedlabel").SetVisible(overhang);
    form5.Ctl("unbalancedbutton").SetVisible(overhang);
}

void ShowStepButtons(forms::Form& form5, bool size_steps)
{
    for (const char* name : {"CmdNextWidthDn", "CmdNextWidth", "CmdNextSizeDn", "CmdNextSize"}) {
        form5.Ctl(name).SetVisible(size_steps);
    }
    form5.Ctl("StlForward").SetVisible(!size_steps);
    form5.Ctl("StlBack").SetVisible(!size_steps);
}

// A steel member: only the ends of the pick list disable a steel button.
void SetSteelButtons(state::App& app, forms::Form& form5)
{
    forms::Form& form22 = app.form("Form22");
    const std::string& choice = form22.Ctl("StlChoice").Text();
    if (choice == form22.Ctl("StlPick", 0).Caption()) form5.Ctl("StlBack").SetEnabled(false);
    if (choice == form22.Ctl("StlPick", 15).Caption()) form5.Ctl("StlForward").SetEnabled(false);
}

ShownMember MemberShown(state::App& app)
{
    forms::Form& form3 = app.form("Form3");
    forms::Form& form2 = app.form("Form2");
    ShownMember member;
    member.breadth = form3.Ctl("Text1").Text();
    member.depth = form3.Ctl("Text2").Text();
    member.group = criteria::ChosenGroup(app.form("Form1"));
    member.four_by = IsOn(form2, "Wid4x");
    member.two_by = IsOn(form2, "Wid2x");
    member.glulam_headers = IsOn(form2, "WidGLBHDR");
    member.round = IsOn(form2, "Roundoption");
    if (member.round) member.diameter = numbers::ReadNumber(form2.Ctl("Diam").Text());
    return member;
}

// The controls that fit the member, the step buttons and the fill.
void Refill(state::App& app, forms::Form& form5, bool steel)
{
    ShowOverhangNotice(form5, IsOn(app.form("Form1"), "OHbutton"));
    ShowStepButtons(form5, !steel);
    if (steel) {
        SetSteelButtons(app, form5);
    } else {
        WriteStepButtons(app, ButtonsWhenShown(MemberShown(app)));
    }
    LoadForm5(app);
}

}  // namespace

void ActivateReport(state::App& app)
{
    app.session.report_shown_flag = -1;
    forms::Form& form5 = app.form("Form5");
    shell::CenterFormOnScreen(app, form5);
    const bool steel = criteria::ChosenGroup(app.form("Form1")) == criteria::kSteelGroup;
    // A steel report whose shape the steel list no longer holds shows as it
    // was: the shape is no longer chosen, so there is nothing to fill it
    // from again, and the data record takes it as it stands. The list goes
    // with "Yes" to the criteria question and with a change of group, after
    // which the report was still made for the steel beam "OK Calculate" ran.
    const bool steel_report = steel || app.session.steel_beam_flag == -1;
    // Nor does a report left on screen fill from results that are no test
    // of its member on the criteria now accepted: a size search's, or a
    // test's on criteria changed or calculated anew since.
    const bool results_stand = criteria::TestedMemberStands(app);
    if (results_stand && (!steel_report || steel::SteelListHoldsCheckedShape(app))) Refill(app, form5, steel);
    app.selection.selection_status_text = ReportStatusSummary(app);
    if (app.session.load_and_print_flag != -1 || app.session.report_advancing) return;
    // The data record prints and hands on to other forms while it is being
    // shown; when one of them gives the report the focus back, it must not
    // start the same round again.
    app.session.report_advancing = true;
    SelectMember(app);
    app.session.report_advancing = false;
}

void SelectMember(state::App& app)
{
    // The data record decides how to fill itself while the flag still
    // stands as it was.
    app.form("Form6").Show();
    app.form("Form5").Hide();
    app.selection.saved_selection_flag = false;
}

}  // namespace kelvorin::report
