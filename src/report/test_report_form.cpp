/*
 * Builds Form5, the test report: caption, menus, layout, client size, tab order and click
 * handlers. It installs the close rule, centres the form on load, and runs ActivateReport each
 * time the form is activated, which sets what the report shows. Each handler captures the App by
 * reference, so the App must outlive the form.
 */
#include "report/test_report_form.h"

#include <array>

#include "criteria/accepted_criteria.h"
#include "records/data_record_fill.h"
#include "report/report_activation.h"
#include "report/report_menus.h"
#include "report/size_steps.h"
#include "report/steel_steps.h"
#include "report/test_report_layout.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"

namespace kelvorin::report {
namespace {

// The command is moved into the control's on_click, which ignores the control it is passed.
void OnClick(forms::Form& form, const char* name, std::function<void()> command)
{
    form.Ctl(name).on_click = [command = std::move(command)](forms::Control&) { command(); };
}

void WireButtons(state::App& app, forms::Form& form)
{
    // Command2 checks in order: testable criteria, the refusal of other results, then the
    // empty-record refusal; only if all pass does it select the member.
    OnClick(form, "Command2", [&app] {
        // The data record reads the criteria form as it stands: as "OK
        // Test", only criteria "OK Calculate" accepted.
        if (!criteria::TestableCriteria(app) || records::RefuseReportOfOtherResults(app)) return;
        if (!records::RefuseEmptyRecordShowing(app)) SelectMember(app);
    });
    OnClick(form, "Command1", [&app] { app.form("Form21").Show(); });
    OnClick(form, "Command3D1", [&app] { app.platform().ShowMessage(kReportHelp); });
    OnClick(form, "unbalancedbutton", [&app] { app.platform().ShowMessage(kUnbalancedLoadsHelp); });
    // The size steps run with default MemberChecks, and the steel steps with SteelCalc.
    OnClick(form, "CmdNextSize", [&app] { StepDepthUp(app); });
    OnClick(form, "CmdNextSizeDn", [&app] { StepDepthDown(app); });
    OnClick(form, "CmdNextWidth", [&app] { StepBreadthUp(app); });
    OnClick(form, "CmdNextWidthDn", [&app] { StepBreadthDown(app); });
    OnClick(form, "StlBack", [&app] { StepSteelBack(app); });
    OnClick(form, "StlForward", [&app] { StepSteelForward(app); });
}

void SetFocusOrder(forms::Form& form)
{
    const std::array<const char*, 10> order{"Command2",   "CmdNextWidth", "CmdNextWidthDn", "CmdNextSize",
                                            "CmdNextSizeDn", "StlForward", "StlBack",        "Command1",
                                            "unbalancedbutton", "Command3D1"};
    // Tab indices follow the array order, 0 to 9.
    for (std::size_t i = 0; i < order.size(); ++i) form.Ctl(order[i]).SetTabIndex(static_cast<std::int16_t>(i));
}

}  // namespace

void DesignForm5(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin         Report Form 3");
    DesignReportMenus(form);
    DesignReportTop(form);
    DesignReportGrid(form);
    DesignReportNoteLines(form);
    form.SetClientSize(10770, 8175);
    SetFocusOrder(form);
    WireButtons(app, form);
    InstallReportMenus(app, form);
    shell::InstallCloseRule(app, form);
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form&) { ActivateReport(app); };
}

}  // namespace kelvorin::report
