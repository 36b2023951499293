/*
 * Connects the beam data record form's menus, print button and load handler to actions that pass
 * the record to the report header form, return to the report or criteria form, start a new beam,
 * open a saved record or copy it to the clipboard. If the record was loaded from a disk file,
 * leaving it first asks for confirmation, and Cancel changes nothing. Each path that leaves the
 * record unloads Form6. When a test report was shown, those paths then rebuild the selection
 * status text.
 */
#include "records/data_record_commands.h"

#include <exception>

#include "records/blank_record.h"
#include "records/data_record_sections.h"
#include "records/record_dispatch.h"
#include "report/report_status.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"
#include "shell/help_form.h"
#include "shell/report_notes.h"
#include "shell/restart_defaults.h"

namespace kelvorin::records {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// A value of -1 marks a record read from a disk file; a successful fill sets it back to 0.
bool FromFile(const state::App& app) { return app.session.data_record_from_file_flag == -1; }

MsgAnswer AskLeavingFileRecord(state::App& app, const char* destination, const char* reloadHint)
{
    // The two "\r" put the reload hint in its own paragraph, e.g. "...if you go to the Criteria
    // Form1." followed by the hint.
    const std::string prompt =
        std::string("The current information on the Data Record was loaded from a disk file and is only text.  "
                    "It will be lost if you go to the ") +
        destination + ".\r\r" + reloadHint;
    // Callers go on only on Ok; any other answer leaves the record form as it is.
    return app.platform().ShowMessage(prompt, MsgIcon::Information, MsgButtons::OkCancel);
}

// The print and save entries: the beam record goes to the report header
// form, which offers both printing and saving. A fault ends the command
// after its message.
void HandOver(state::App& app, bool hideRecord, const char* faultMessage)
{
    // If HandOverRecord throws, nothing is hidden or shown and only the fault message appears.
    try {
        HandOverRecord(app, state::RecordKind::Beam);
        // Only the load-and-print path passes true, so the header form is left in front.
        if (hideRecord) app.form("Form6").Hide();
        forms::Form& header = app.form("Form7");
        header.Show();
        header.Refresh();
    } catch (const std::exception&) {
        // Form6's pointer is reset only when that form is loaded.
        if (app.forms().IsLoaded("Form6")) app.form("Form6").SetMousePointer(forms::MousePointer::Default);
        app.platform().ShowMessage(faultMessage);
    }
}

constexpr const char* kNotPrinted = "The form could not be printed.";
constexpr const char* kNotSaved = "The form was not saved to disk.";

void OpenData(state::App& app)
{
    HandOverRecord(app, state::RecordKind::Beam);
    // With this flag at 0, the next activation of Form6 fills in keep mode and disables both back
    // commands.
    app.session.report_shown_flag = 0;
    // The open action is optional; if none is set, the command does nothing after the hand over.
    if (app.printing.record_files.open_data_record) app.printing.record_files.open_data_record(app);
}

void CopyToClipboard(state::App& app)
{
    if (RefuseBlankRecord(app, state::RecordKind::Beam)) return;
    if (app.printing.record_files.copy_beam_record_to_clipboard) {
        app.printing.record_files.copy_beam_record_to_clipboard(app);
    }
}

void OnClick(forms::Form& form, const char* name, std::function<void()> action)
{
    form.Ctl(name).on_click = [action = std::move(action)](forms::Control&) { action(); };
}

}  // namespace

void HandOverForPrinting(state::App& app)
{
    const bool loadAndPrint = app.session.load_and_print_flag == -1;
    HandOver(app, loadAndPrint, kNotPrinted);
    // This is recorded even when the hand over fails, because HandOver handles its own exceptions.
    app.printing.load_and_print_record = loadAndPrint;
}

void GoBackToReport(state::App& app)
{
    forms::Form& record = app.form("Form6");
    if (FromFile(app)) {
        const MsgAnswer answer = AskLeavingFileRecord(
            app, "Report Form3", "You may re-load this Data Record text file later if you choose to return.");
        if (answer != MsgAnswer::Ok) return;
        // When no test report was shown, there is no report to go back to, so the criteria form
        // comes up instead.
        if (app.session.report_shown_flag == 0) {
            app.form("Form1").Show();
            record.Unload();
        } else {
            app.form("Form5").Show();
            record.Hide();
            record.Unload();
        }
    } else {
        // The record is hidden before the report is shown, then unloaded.
        record.Hide();
        app.form("Form5").Show();
        record.Unload();
    }
    // Only a status that a test report gave belongs to the current beam.
    if (app.session.report_shown_flag == -1) app.selection.selection_status_text = report::ReportStatusSummary(app);
}

void GoToCriteria(state::App& app)
{
    forms::Form& record = app.form("Form6");
    forms::Form& criteria = app.form("Form1");
    if (FromFile(app)) {
        const MsgAnswer answer = AskLeavingFileRecord(
            app, "Criteria Form1", "You may reload the Data Record text file later if you choose to return.");
        if (answer != MsgAnswer::Ok) return;
        criteria.Show();
        // The dropped file text cannot be reopened from the criteria form; a later successful fill
        // enables this menu again.
        criteria.Ctl("MnuDataRecord").SetEnabled(false);
        record.Unload();
    } else {
        criteria.Show();
        record.Unload();
        // A steel beam also drops Form22 if it is loaded.
        if (app.session.steel_beam_flag == -1) app.forms().UnloadIfLoaded("Form22");
    }
    if (app.session.report_shown_flag == -1) app.selection.selection_status_text = report::ReportStatusSummary(app);
}

void NewBeamFromRecord(state::App& app)
{
    // This stops unless the user agrees to go on without saving; the notes question follows.
    if (!shell::GoOnWithoutSaving(app)) return;
    shell::AskToRetainNotes(app, shell::kRetainNotesForBeam);
    // A restart that kept the old beam leaves the record on screen.
    if (shell::NewDefault(app) == shell::RestartOutcome::Refused) return;
    // The report and record forms go away only after the restart was accepted.
    app.form("Form4").Hide();
    app.form("Form5").Unload();
    app.form("Form3").Hide();
    app.form("Form6").Unload();
}

void WireDataRecordCommands(state::App& app, forms::Form& form)
{
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    shell::InstallCloseRule(app, form);
    OnClick(form, "backmnu", [&app] { GoBackToReport(app); });
    OnClick(form, "MnuBack", [&app] { GoBackToReport(app); });
    OnClick(form, "MnuCriteria", [&app] { GoToCriteria(app); });
    OnClick(form, "MnuNew", [&app] { NewBeamFromRecord(app); });
    OnClick(form, "MnuOpenData", [&app] { OpenData(app); });
    OnClick(form, "MnuSaveData", [&app] { HandOver(app, false, kNotSaved); });
    OnClick(form, "MnuPrint", [&app] { HandOver(app, false, kNotPrinted); });
    OnClick(form, "Command1", [&app] { HandOverForPrinting(app); });
    OnClick(form, "MnuCopyClip", [&app] { CopyToClipboard(app); });
    // Help is opened for this form itself.
    OnClick(form, "MnuHelp", [&app, &form] { shell::OpenHelp(app, form); });
    OnClick(form, "MnuExit", [&app] { shell::ConfirmExit(app); });
}

}  // namespace kelvorin::records
