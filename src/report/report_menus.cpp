/*
 * Connects Form5's menu items to the actions that leave or move from the report. The back and
 * criteria actions store the status summary in the selection first, while Form5's captions still
 * hold it, then show the next form and unload Form5 together with Form6. The data record and help
 * keep the report loaded. A new beam unloads the report only after the restart goes ahead.
 */
#include "report/report_menus.h"

#include <functional>

#include "criteria/material_group.h"
#include "platform/message.h"
#include "records/data_record_fill.h"
#include "report/report_status.h"
#include "shell/exit_question.h"
#include "shell/help_form.h"
#include "shell/report_notes.h"
#include "shell/restart_defaults.h"

namespace kelvorin::report {
namespace {

// The report and the data record that was made from it go together.
void UnloadReportAndRecord(state::App& app)
{
    // Form5 is always unloaded; Form6 is unloaded only if it is loaded.
    app.form("Form5").Unload();
    app.forms().UnloadIfLoaded("Form6");
}

const char* ProposingForm(std::int16_t group)
{
    // The SCL and custom-values groups go back to Form2, steel goes to Form22, and every other
    // group goes to Form3.
    if (group == criteria::kSclGroup || group == criteria::kCustomValuesGroup) return "Form2";
    if (group == criteria::kSteelGroup) return "Form22";
    return "Form3";
}

void OnClick(forms::Form& form, const char* item, std::function<void()> command)
{
    form.Ctl(item).on_click = [command = std::move(command)](forms::Control&) { command(); };
}

}  // namespace

void BackFromReport(state::App& app)
{
    app.scl.back_from_report_flag = -1;
    // This must run before the unload, because the summary reads Form5's status captions.
    app.selection.selection_status_text = ReportStatusSummary(app);
    forms::Form& destination = app.form(ProposingForm(criteria::ChosenGroup(app.form("Form1"))));
    // The report is hidden, the destination shown, and only then are both forms unloaded.
    app.form("Form5").Hide();
    destination.Show();
    UnloadReportAndRecord(app);
}

void CriteriaFromReport(state::App& app)
{
    app.selection.selection_status_text = ReportStatusSummary(app);
    app.form("Form1").Show();
    UnloadReportAndRecord(app);
    // When the steel beam flag is -1, the steel form Form22 is unloaded as well.
    if (app.session.steel_beam_flag == -1) app.forms().UnloadIfLoaded("Form22");
}

void DataRecordFromReport(state::App& app)
{
    // Either refusal returns with the report still showing. Otherwise Form6 is shown before Form5
    // is hidden.
    if (records::RefuseReportOfOtherResults(app) || records::RefuseEmptyRecordShowing(app)) return;
    app.form("Form6").Show();
    app.form("Form5").Hide();
}

void HelpFromReport(state::App& app) { shell::OpenHelp(app, app.form("Form5")); }

void NewFromReport(state::App& app)
{
    // If the user declines, nothing changes.
    if (!shell::GoOnWithoutSaving(app)) return;
    shell::AskToRetainNotes(app, shell::kRetainNotesForBeam);
    app.forms().HideIfLoaded("Form4");
    // A restart that kept the old beam leaves the report on screen.
    if (shell::NewDefault(app) == shell::RestartOutcome::Refused) return;
    // These flags are reset only when the restart was not refused.
    app.session.load_and_print_flag = 0;
    app.session.report_shown_flag = 0;
    UnloadReportAndRecord(app);
    app.forms().HideIfLoaded("Form3");
}

void InstallReportMenus(state::App& app, forms::Form& form5)
{
    // Each handler holds app by reference, so app must outlive form5's controls.
    OnClick(form5, "backmnu", [&app] { BackFromReport(app); });
    OnClick(form5, "MnuBack", [&app] { BackFromReport(app); });
    OnClick(form5, "MnuCriteria", [&app] { CriteriaFromReport(app); });
    OnClick(form5, "MnuDataRecord", [&app] { DataRecordFromReport(app); });
    OnClick(form5, "MnuHelp", [&app] { HelpFromReport(app); });
    OnClick(form5, "MnuExit", [&app] { shell::ConfirmExit(app); });
    OnClick(form5, "MnuNew", [&app] { NewFromReport(app); });

}

}  // namespace kelvorin::report
