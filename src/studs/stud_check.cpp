#include "studs/stud_check.h"

#include <exception>

#include "files/stud_column_file.h"
#include "studs/stud_calculation.h"
#include "studs/stud_panel.h"
#include "studs/stud_verdict.h"

namespace kelvorin::studs {
namespace {

// Carries out what the run asked of the panel, in its order. Each text set
// runs that box's own rule.
void ApplyToPanel(state::App& app, forms::Form& form18, const std::vector<StudPanelStep>& steps)
{
    for (const StudPanelStep& step : steps) {
        switch (step.kind) {
            case StudPanelStep::Kind::Message: app.platform().ShowMessage(step.text); break;
            case StudPanelStep::Kind::SetText: form18.Ctl(step.box).SetText(step.text); break;
            case StudPanelStep::Kind::Untick: form18.Ctl(step.box).SetValue(static_cast<std::int16_t>(0)); break;
            case StudPanelStep::Kind::Focus: form18.Ctl(step.box).SetFocus(); break;
        }
    }
}

void ShowStatus(state::App& app, forms::Form& form18)
{
    const StudVerdict verdict = JudgeStud(app.stud.results);
    forms::Control& status = form18.Ctl("StudStatusLabel");
    status.SetCaption(std::string(verdict.Word()));
    status.SetForeColor(verdict.Adequate() ? forms::kBlack : forms::kDarkRed);
    forms::Control& report = form18.Ctl("StudReportbutton");
    report.SetEnabled(true);
    report.SetFocus();
}

}  // namespace

StudCheckOutcome RunStudCheck(state::App& app)
{
    forms::Form& form18 = app.form("Form18");
    // No word before the check has one: a refused or failed run shows none.
    form18.Ctl("StudStatusLabel").SetCaption("");
    form18.Ctl("StudStatusLabel").SetForeColor(forms::kBlack);
    StudCheckRun run = CheckStud(ReadStudInputs(app), app.stud);
    try {
        ApplyToPanel(app, form18, run.panel);
        if (run.outcome.Completed()) ShowStatus(app, form18);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kStudCheckErrorText);
        run.outcome = {StudCheckEnd::Failed, kStudCheckErrorText, {}};
    }
    return run.outcome;
}

void WireStudCheck(state::App& app, forms::Form& form)
{
    form.Ctl("StudOKCalcbutton").on_click = [&app](forms::Control&) { RunStudCheck(app); };
}

void LoadStudColumnThenCalc(state::App& app)
{
    ShowStudPanel(app);
    files::OpenStudColumnRecord(app);  // the check runs whatever the load did
    RunStudCheck(app);
}

void CalcThenSaveStudColumn(state::App& app)
{
    RunStudCheck(app);  // the save is offered whatever the check concluded
    files::SaveStudColumnRecord(app);
}

}  // namespace kelvorin::studs
