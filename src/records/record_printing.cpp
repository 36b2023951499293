/*
 * Prints the record in hand. PrintCurrentRecord first refills the header boxes, then PrintRun
 * takes the command through a fixed order: refuse a blank record, settle the diagram box, ask
 * about notes, open the print dialog, copy the header into the record form's labels, and print one
 * page per copy. Label133Missing, the print panel and the diagram form Form11 are changed only for
 * the run and restored by Finish on success or by Abandon on a page failure. Every failure path
 * kills the printer document and shows the report header form again.
 */
#include "records/record_printing.h"

#include <optional>

#include "platform/drawing_printing.h"
#include "records/blank_record.h"
#include "records/diagram_printing.h"
#include "records/label_printing.h"
#include "records/notes_lines.h"
#include "records/record_beam_held.h"
#include "records/record_dispatch.h"
#include "records/record_text.h"
#include "records/report_header_fill.h"

namespace kelvorin::records {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using state::RecordKind;

// Shared by every failure message, so the user sees one text whether the dialog, a page or the
// document end failed.
constexpr const char* kPrintFailure =
    "The data record printing was cancelled or could not be printed because an error occurred.";

// The labels of each record form that take the header: headings, project,
// description, ID, initials and date.
struct HeaderTargets {
    const char* form;
    const char* heading1;
    const char* heading2;
    const char* project;
    const char* description;
    const char* id;
    const char* initials;
    const char* date;
};

// The beam's second heading goes to Label133Missing, which the run makes visible only while it
// prints.
constexpr HeaderTargets kBeamTargets{"Form6", "Label132", "Label133Missing", "Label1", "Label3", "Label2",
                                     "Label169", "Label4"};
constexpr HeaderTargets kWoodTargets{"Form19", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
constexpr HeaderTargets kSteelTargets{"Form23", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                      "Label7"};
constexpr HeaderTargets kStudTargets{"Form28", "Label1", "Label2", "Label4", "Label5", "Label6", "Label7", "Label8"};

// Beam, and any value not listed, falls through to the beam targets after the switch.
const HeaderTargets& TargetsOf(RecordKind kind)
{
    switch (kind) {
    case RecordKind::WoodColumn: return kWoodTargets;
    case RecordKind::SteelColumn: return kSteelTargets;
    case RecordKind::Stud: return kStudTargets;
    case RecordKind::Beam: break;
    }
    return kBeamTargets;
}

// Notes count if any non-empty line exists either on the notes form or on the clipboard lines kept
// in app.notes.
bool AnyNote(state::App& app)
{
    for (const std::string& line : NotesFormLines(app)) {
        if (!line.empty()) return true;
    }
    for (const std::string& line : app.notes.note_lines) {
        if (!line.empty()) return true;
    }
    return false;
}

// Yes or No sets whether the notes print; false when cancelled.
bool AskAboutNotes(state::App& app)
{
    // With no notes, nothing is asked and print_notes_flag keeps whatever value it already had.
    if (!AnyNote(app)) return true;
    const MsgAnswer answer = app.platform().ShowMessage(
        "There are currently notes on the Note Clipboard. Would you like them included on the printed Data Record?",
        MsgIcon::Question, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel) return false;
    // Yes stores -1 and No stores 0, the same true and false convention the session flags use.
    app.notes.print_notes_flag = answer == MsgAnswer::Yes ? -1 : 0;
    return true;
}

// Writes the edited header into the record form's labels, then pushes project, ID and description
// back into the form that holds the record's criteria.
void CopyHeader(state::App& app, forms::Form& header, forms::Form& record, RecordKind kind)
{
    const HeaderTargets& to = TargetsOf(kind);
    auto text = [&header](const char* box) { return header.Ctl(box).Text(); };
    record.Ctl(to.heading1).SetCaption(text("Heading1"));
    record.Ctl(to.heading2).SetCaption(text("Heading2"));
    record.Ctl(to.project).SetCaption(text("Text1"));
    record.Ctl(to.description).SetCaption(text("Text2"));
    record.Ctl(to.id).SetCaption(text("Text3"));
    const std::string initials = text("Initialbox");
    const bool beam = kind == RecordKind::Beam;
    // For a beam, empty initials leave the label blank; a column or stud record always gets the
    // "Prepared by: " prefix, even with no initials.
    record.Ctl(to.initials).SetCaption(beam && initials.empty() ? "" : "Prepared by: " + initials);
    record.Ctl(to.date).SetCaption("Date: " + text("Datebox"));
    if (beam) {
        forms::Form& criteria = app.form("Form1");
        criteria.Ctl("Proj").SetText(text("Text1"));
        criteria.Ctl("ID").SetText(text("Text3"));
        criteria.Ctl("Descrip").SetText(text("Text2"));
    } else if (app.forms().Find("Form18") != nullptr) {
        forms::Form& columns = app.form("Form18");
        columns.Ctl("ColumnProj").SetText(text("Text1"));
        columns.Ctl("ColumnDescription").SetText(text("Text2"));
        columns.Ctl("columnID").SetText(text("Text3"));
    }
}

// The stud diagram, printed after the record's labels at the place its
// picture has on the form (the origin offset of the labels applies), from
// the same drawing the form shows. A record without the picture prints
// without it.
bool PaintStudPicture(state::App& app, forms::Form& record)
{
    const forms::Control* image = record.Find("Image1");
    // A missing or hidden picture counts as success, so the page goes on without it.
    if (image == nullptr || !image->Visible()) return true;
    platform::Printer& printer = app.platform().printer();
    printer.SetBold(false);
    printer.SetItalic(false);
    printer.SetUnderline(false);
    if (platform::PrintDrawing(printer, image->GetDrawing(), image->Left(), image->Top(), image->Width(),
                               image->Height()))
        return true;
    app.platform().ShowMessage(kPrintFailure, MsgIcon::Exclamation);
    return false;
}

// One print command from start to end; it holds the printer and the record kind taken when it is
// built, so later hand-overs do not affect a run in progress.
class PrintRun {
public:
    PrintRun(state::App& app, forms::Form& header)
        : app_(app), header_(header), printer_(app.platform().printer()), kind_(app.printing.print_dispatch)
    {
    }

    PrintOutcome Run()
    {
        // A refused blank record ends the run before any question or dialog.
        if (RefuseBlankRecord(app_, kind_)) return PrintOutcome::Failed;
        // Settled before the notes question, so the diagram box is corrected even when the user
        // then cancels.
        diagram_ = DiagramBelongs();
        if (!AskAboutNotes(app_)) return PrintOutcome::Cancelled;
        const std::optional<platform::PrintSetup> setup =
            app_.platform().PrintDialog({false, 1, printer_.orientation()});
        // A cancelled or failed dialog leads to Fail: the message, KillDoc and the header form
        // shown again.
        if (!setup) return Fail();
        // The record always prints in portrait; a landscape choice only prompts the reminder about
        // Print Setup.
        printer_.SetOrientation(platform::Orientation::Portrait);
        if (setup->orientation == platform::Orientation::Landscape) {
            app_.platform().ShowMessage("If you'd like to reset your default printer orientation to Landscape when "
                                        "printing is finished, click on Print Setup on the menu bar.");
        }
        forms::Form& record = app_.form(TargetsOf(kind_).form);
        // Shown only for the run; Finish and Abandon hide it again.
        if (beam()) record.Ctl("Label133Missing").SetVisible(true);
        CopyHeader(app_, header_, record, kind_);
        ShowPanel();
        // Form11 is prepared once for all copies; it stays null when the diagram does not belong.
        forms::Form* diagram = withDiagram() ? &FreshDiagram() : nullptr;
        const bool toFile = !setup->outputFile.empty();
        // For example, with 3 copies to a printer, each copy prints and ends its own document, so
        // EndDoc is called 3 times.
        for (int copy = 1; copy <= setup->copies; ++copy) {
            if (!PrintPage(record, diagram)) return Abandon();
            // Copies to a file are pages of that one file; to a printer,
            // each copy is a document of its own.
            const bool more = copy < setup->copies;
            // For example, with 3 copies to a file, copies 1 and 2 call NewPage and copy 3 calls
            // EndDoc, which gives one file of 3 pages.
            const bool ended = toFile && more ? printer_.NewPage() : printer_.EndDoc();
            if (!ended) {
                app_.platform().ShowMessage(kPrintFailure, MsgIcon::Exclamation);
                return Abandon();
            }
        }
        Finish(record);
        return PrintOutcome::Printed;
    }

private:
    bool beam() const { return kind_ == RecordKind::Beam; }
    bool withDiagram() const { return diagram_; }

    // Decided as the command runs: the diagram is drawn from the criteria
    // form, which may hold another beam since the header filled. Then the
    // record prints without it, as a loaded record does, and the box says so.
    bool DiagramBelongs()
    {
        forms::Control& box = header_.Ctl("LoadDiagram");
        // When the record is not a beam or the box is unchecked, the box is left as it is.
        if (!beam() || box.Value() == 0) return false;
        if (CriteriaFormHoldsRecordBeam(app_)) return true;
        box.SetValue(std::int16_t{0});
        box.SetEnabled(false);
        return false;
    }

    // The diagram is laid out anew for the record in hand, notes included.
    forms::Form& FreshDiagram()
    {
        // Unloading first means the next app.form call builds Form11 again, not a layout left from
        // an earlier record.
        if (app_.forms().IsLoaded("Form11")) app_.form("Form11").Unload();
        return app_.form("Form11");
    }

    bool PrintPage(forms::Form& record, forms::Form* diagram)
    {
        // Labels first, then the stud picture, then the diagram; the first step that fails stops
        // the page and leads to Abandon.
        if (!PrintDataRecord(app_, record)) return false;
        if (kind_ == RecordKind::Stud && !PaintStudPicture(app_, record)) return false;
        return diagram == nullptr || PrintForm2(app_, *diagram);
    }

    void ShowPanel()
    {
        header_.Ctl("PrintPanel").SetVisible(true);
        const std::string& id = header_.Ctl("Text3").Text();
        // The panel names the record by its ID box, or by a generic text when the ID is empty.
        header_.Ctl("Label6").SetCaption(id.empty() ? "The Current Data Record" : id);
    }

    void HidePanel()
    {
        header_.Ctl("PrintPanel").SetVisible(false);
        header_.Ctl("Label6").SetCaption("");
    }

    // Nothing of a failed page goes out; the report header form stays.
    PrintOutcome Abandon()
    {
        // Discards everything sent for this run, including earlier copies that have not yet ended.
        printer_.KillDoc();
        // The IsLoaded check keeps Abandon from loading Form11 again just to unload it.
        if (withDiagram() && app_.forms().IsLoaded("Form11")) app_.form("Form11").Unload();
        // For a beam, Form6 is the record form, so this undoes the change made at the start of the
        // run.
        if (beam()) app_.form("Form6").Ctl("Label133Missing").SetVisible(false);
        HidePanel();
        // The header form stays up so the user can change settings and print again.
        header_.Show();
        return PrintOutcome::Failed;
    }

    // Used only before any label, panel or diagram change, so there is nothing to undo apart from
    // the document.
    PrintOutcome Fail()
    {
        app_.platform().ShowMessage(kPrintFailure, MsgIcon::Exclamation);
        printer_.KillDoc();
        header_.Show();
        return PrintOutcome::Failed;
    }

    void Finish(forms::Form& record)
    {
        // No IsLoaded check is needed because FreshDiagram loaded Form11 for this run.
        if (withDiagram()) app_.form("Form11").Unload();
        if (beam()) record.Ctl("Label133Missing").SetVisible(false);
        HidePanel();
        header_.Hide();
        // When a Load and Print run owns the header, success returns the user to the criteria
        // form.
        if (HeaderServesLoadAndPrint(app_)) app_.form("Form1").Show();
    }

    state::App& app_;
    forms::Form& header_;
    platform::Printer& printer_;
    RecordKind kind_;
    bool diagram_ = false;
};

}  // namespace

PrintOutcome PrintCurrentRecord(state::App& app)
{
    forms::Form& header = app.form("Form7");
    // Must come before the run, because CopyHeader and ShowPanel read the header boxes this fills.
    FillHeaderFromRecordInHand(app);
    return PrintRun(app, header).Run();
}

void PrintSetupCommand(state::App& app)
{
    platform::Printer& printer = app.platform().printer();
    // The dialog's answer is not used here; the printer keeps whatever the dialog set.
    app.platform().PrintDialog({true, 1, printer.orientation()});
    // Redraws the header form after the dialog closes over it.
    app.form("Form7").Refresh();
}

void WireRecordPrinting(state::App& app, forms::Form& form)
{
    // Both handlers ignore the returned outcome; all feedback comes from messages shown during the
    // command.
    form.Ctl("CmdPrint").on_click = [&app](forms::Control&) { PrintCurrentRecord(app); };
    form.Ctl("Mnusetup").on_click = [&app](forms::Control&) { PrintSetupCommand(app); };
}

}  // namespace kelvorin::records
