/*
 * Saves the record in hand through the writers stored in app.printing.record_files. Both commands
 * refill the header boxes, refuse stud and blank records, copy the edited header into the record
 * form, and call the writer for the record kind. The button also writes the criteria form's
 * project, ID and description and then asks whether to go on to the criteria form; the menu does
 * neither. Trapped turns any std::exception that a command throws into a single message.
 */
#include "records/record_saving.h"

#include <exception>
#include <functional>

#include "records/blank_record.h"
#include "records/report_header_fill.h"

namespace kelvorin::records {
namespace {

using state::RecordKind;

using Writer = std::function<bool(state::App&)>;

// An empty writer is never called and counts as not saved.
bool Call(state::App& app, const Writer& writer) { return writer && writer(app); }

// The heading, initials, date, project, ID and description of the report
// header form go into the beam record's labels.
void CopyBeamHeader(state::App& app, forms::Form& header)
{
    forms::Form& record = app.form("Form6");
    auto text = [&header](const char* box) { return header.Ctl(box).Text(); };
    // The second heading label is made visible so the saved record carries it; printing hides it
    // again after its own run.
    record.Ctl("Label133Missing").SetVisible(true);
    record.Ctl("Label133Missing").SetCaption(text("Heading2"));
    record.Ctl("Label132").SetCaption(text("Heading1"));
    const std::string initials = text("Initialbox");
    // Empty initials give an empty label, not a bare "Prepared by: ".
    record.Ctl("Label169").SetCaption(initials.empty() ? "" : "Prepared by: " + initials);
    record.Ctl("Label4").SetCaption("Date: " + text("Datebox"));
    record.Ctl("Label1").SetCaption(text("Text1"));
    record.Ctl("Label2").SetCaption(text("Text3"));
    record.Ctl("Label3").SetCaption(text("Text2"));
}

void CopyColumnHeader(state::App& app, forms::Form& header, const char* recordForm)
{
    // Find keeps a column record form that does not exist from being created just to receive the
    // texts.
    if (app.forms().Find(recordForm) == nullptr) return;
    forms::Form& record = app.form(recordForm);
    record.Ctl("Label3").SetCaption(header.Ctl("Text1").Text());
    record.Ctl("Label4").SetCaption(header.Ctl("Text2").Text());
    record.Ctl("Label5").SetCaption(header.Ctl("Text3").Text());
}

// A stud record is handed over for printing only.
SaveOutcome RefuseStudRecord() { return SaveOutcome::NotSaved; }

SaveOutcome Outcome(bool saved) { return saved ? SaveOutcome::Saved : SaveOutcome::NotSaved; }

void AskToSaveCriteria(state::App& app, forms::Form& header)
{
    const platform::MsgAnswer answer =
        app.platform().ShowMessage("Would you like to now go to Form 1 to save the Criteria for this beam?",
                                   platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    // Any answer other than Yes leaves the header form up and the criteria form as it was.
    if (answer != platform::MsgAnswer::Yes) return;
    app.form("Form1").Show();
    header.Hide();
    // For a steel beam, Form22 is unloaded if it is loaded when the user moves on to the criteria
    // form.
    if (app.session.steel_beam_flag == -1) app.forms().UnloadIfLoaded("Form22");
}

// Both column commands copy the edited project, description and ID into
// the column record before it is written.
SaveOutcome SaveColumn(state::App& app, forms::Form& header, RecordKind kind)
{
    const state::RecordFileCommands& files = app.printing.record_files;
    // Any kind other than wood column is written as a steel column; the callers have already
    // refused studs and beams do not reach this.
    if (kind == RecordKind::WoodColumn) {
        CopyColumnHeader(app, header, "Form19");
        return Outcome(Call(app, files.save_column_record));
    }
    CopyColumnHeader(app, header, "Form23");
    return Outcome(Call(app, files.save_steel_column_record));
}

}  // namespace

SaveOutcome SaveRecordButton(state::App& app)
{
    forms::Form& header = app.form("Form7");
    FillHeaderFromRecordInHand(app);
    const RecordKind kind = app.printing.print_dispatch;
    // A stud is refused before the blank check, so no blank-record message appears for it.
    if (kind == RecordKind::Stud) return RefuseStudRecord();
    if (RefuseBlankRecord(app, kind)) return SaveOutcome::NotSaved;
    if (kind != RecordKind::Beam) {
        const SaveOutcome outcome = SaveColumn(app, header, kind);
        header.Refresh();
        return outcome;
    }
    CopyBeamHeader(app, header);
    forms::Form& criteria = app.form("Form1");
    // The criteria boxes take the header's texts before the writer runs, so the criteria form
    // holds the same project, ID and description as the saved record.
    criteria.Ctl("Proj").SetText(header.Ctl("Text1").Text());
    criteria.Ctl("ID").SetText(header.Ctl("Text3").Text());
    criteria.Ctl("Descrip").SetText(header.Ctl("Text2").Text());
    const SaveOutcome outcome = Outcome(Call(app, app.printing.record_files.save_data_record));
    header.Refresh();
    // The question comes whatever the writer's outcome, even after a cancel.
    AskToSaveCriteria(app, header);
    return outcome;
}

SaveOutcome SaveRecordMenu(state::App& app)
{
    forms::Form& header = app.form("Form7");
    FillHeaderFromRecordInHand(app);
    const RecordKind kind = app.printing.print_dispatch;
    if (kind == RecordKind::Stud) return RefuseStudRecord();
    if (RefuseBlankRecord(app, kind)) return SaveOutcome::NotSaved;
    SaveOutcome outcome = SaveOutcome::NotSaved;
    if (kind != RecordKind::Beam) {
        outcome = SaveColumn(app, header, kind);
    } else {
        CopyBeamHeader(app, header);
        // Unlike the button, the menu does not write the criteria form's boxes and does not ask
        // about saving criteria.
        outcome = Outcome(Call(app, app.printing.record_files.save_data_record));
    }
    header.Refresh();
    return outcome;
}

// A fault ends the save command after its message.
template <typename Command>
void Trapped(state::App& app, Command command)
{
    try {
        command(app);
    } catch (const std::exception&) {
        app.platform().ShowMessage("Error saving record.");
    }
}

void WireRecordSaving(state::App& app, forms::Form& form)
{
    // The outcome of either command is discarded; the writers and messages already tell the user
    // what happened.
    form.Ctl("Command1").on_click = [&app](forms::Control&) { Trapped(app, SaveRecordButton); };
    form.Ctl("MnuSaveRec").on_click = [&app](forms::Control&) { Trapped(app, SaveRecordMenu); };
}

}  // namespace kelvorin::records
