// Form18's menu commands: a new column, loading a column record, the exit
// of the column road, help and the notes.

#include <array>
#include <functional>

#include "columns/column_criteria_commands.h"
#include "columns/column_criteria_form.h"
#include "columns/column_option_choice.h"
#include "platform/message.h"
#include "records/record_dispatch.h"
#include "shell/help_form.h"
#include "shell/report_notes.h"

namespace kelvorin::columns {
namespace {

constexpr const char* kSaveWorkReminder =
    "Starting a new column calculation removes the current data from memory.\r\r"
    "        NEED TO SAVE YOUR WORK?";

// The column forms in the order the exit unloads them.
constexpr std::array<const char*, 6> kColumnForms{"Form18", "Form19", "Form20", "Form10", "Form23", "Form28"};

void OnClick(forms::Form& form, const char* item, std::function<void()> command)
{
    form.Ctl(item).on_click = [command = std::move(command)](forms::Control&) { command(); };
}

void ResetStandardColumn(forms::Form& form)
{
    ChooseOption(form.Ctl("WoodButton"));
    for (const char* box : {"ColumnDescription", "columnID", "cReacText", "cHTtext", "cD1text", "cD2text"}) {
        form.Ctl(box).SetText("");
    }
    form.Ctl("cModeText").SetText("1.00");
    form.Ctl("cDurText").SetText("1.00");
    form.Ctl("cWetButton").SetValue(static_cast<std::int16_t>(0));
    ChooseOption(form.Ctl("CSolidButton"));
    ChooseOption(form.Ctl("TimberButton"));
}

void ResetStudPanel(forms::Form& form)
{
    for (const char* box : {"ColumnDescription", "columnID", "AxialPLFtextbox", "AxialPointTextbox", "AxialDurTextbox",
                            "WindStudHt", "WindA", "WindB", "WindC", "BegA", "BegB", "BegC", "EndA", "EndB", "EndC"}) {
        form.Ctl(box).SetText("");
    }
    form.Ctl("DurWindTextbox").SetText("1.6");
    form.Ctl("RepWindStud").SetValue(static_cast<std::int16_t>(1));
    form.Ctl("RepIBCCheck").SetValue(static_cast<std::int16_t>(0));
}

// The wood or steel column record form loaded hidden, its reader run, and
// the record shown, or Form18 again when the load failed. The answer to
// the reminders does not stop the load.
void LoadColumnRecord(state::App& app, const char* recordForm,
                      const std::function<bool(state::App&)>& reader)
{
    NewColumn(app);
    const bool heldBefore = app.forms().IsLoaded(recordForm);
    app.form("Form18").Hide();
    forms::Form* record = app.forms().Find(recordForm);
    if (record != nullptr) {
        record->Show();
        record->Hide();
    }
    const bool loaded = record != nullptr && reader && reader(app);
    if (!loaded) {
        app.form("Form18").Show();
        app.forms().HideIfLoaded(recordForm);
        // Loaded afresh for the file, it holds no record: a window that goes
        // back to it (the help's exit) would show it as one.
        if (!heldBefore) app.forms().UnloadIfLoaded(recordForm);
        return;
    }
    for (const char* item : {"backmnu", "MnuGoto"}) {
        if (forms::Control* menu = record->Find(item)) menu->SetEnabled(false);
    }
    record->Show();
}

}  // namespace

void ResetForNewColumn(state::App& app)
{
    forms::Form& form = app.form("Form18");
    if (app.printing.wind_stud_mode == 0) {
        ResetStandardColumn(form);
    } else if (app.printing.wind_stud_mode == -1) {
        ResetStudPanel(form);
    }
}

void NewColumn(state::App& app)
{
    const platform::MsgAnswer answer = app.platform().ShowMessage(
        kSaveWorkReminder, platform::MsgIcon::Question, platform::MsgButtons::YesNo,
        {.title = "SAVE YOUR WORK REMINDER"});
    if (answer == platform::MsgAnswer::Yes) return;
    shell::AskToRetainNotes(app, shell::kRetainNotesForColumn);
    ResetForNewColumn(app);
}

void ExitColumns(state::App& app)
{
    // The wood record is no longer in hand.
    if (app.printing.print_dispatch == state::RecordKind::WoodColumn) {
        records::HandOverRecord(app, state::RecordKind::Beam);
    }
    for (const char* name : kColumnForms) app.forms().UnloadIfLoaded(name);
    app.form("Form1").Show();
    records::CloseReportHeader(app);
}

void InstallColumnMenus(state::App& app, forms::Form& form)
{
    OnClick(form, "MnuNewCol", [&app] { NewColumn(app); });
    OnClick(form, "MnuLoadWdCol",
            [&app] { LoadColumnRecord(app, "Form19", app.printing.record_files.open_column_record); });
    OnClick(form, "MnuLdStlCol",
            [&app] { LoadColumnRecord(app, "Form23", app.printing.record_files.open_steel_column_record); });
    OnClick(form, "MnuExit", [&app] { ExitColumns(app); });
    OnClick(form, "mnucolexit", [&app] {
        ExitColumns(app);
        app.printing.wind_stud_mode = 0;
    });
    OnClick(form, "MnuBack", [] {});
    OnClick(form, "MnuHelp", [&app, &form] { shell::OpenHelp(app, form); });
    OnClick(form, "Command1", [&app] { app.form("Form21").Show(); });
}

}  // namespace kelvorin::columns
