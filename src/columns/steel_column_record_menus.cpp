/*
 * Wires Form23's events and menu clicks. Loading centres the form, each activation runs
 * RebuildSteelColumnRecord, and unloading clears steel_column_record_on_form. Print and Save hand
 * the record over and show Form7. Load and Copy call optional commands stored in
 * app.printing.record_files. New Column and the goto menus hide the record and show Form18 or
 * Form10.
 */
#include "columns/steel_column_record_menus.h"

#include <exception>
#include <functional>

#include "columns/column_criteria_form.h"
#include "columns/steel_column_record_fill.h"
#include "records/record_dispatch.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"
#include "shell/help_form.h"

namespace kelvorin::columns {
namespace {

constexpr const char* kNotSaved = "The steel column record was not saved to disk.";

// Wraps a plain action so that the handler ignores the clicked control.
void OnClick(forms::Form& form, const char* name, std::function<void()> action)
{
    form.Ctl(name).on_click = [action = std::move(action)](forms::Control&) { action(); };
}

// Both goto menus always change together: they are disabled after a load, and enabled by New
// Column and by a rebuild.
void EnableGoto(forms::Form& record, bool enabled)
{
    record.Ctl("MnuCriteria").SetEnabled(enabled);
    record.Ctl("MnuSelection").SetEnabled(enabled);
}

// A command may be empty; an empty one does nothing, and a set one's bool result is dropped.
void Call(state::App& app, const std::function<bool(state::App&)>& command)
{
    if (command) command(app);
}

void Print(state::App& app)
{
    records::HandOverRecord(app, state::RecordKind::SteelColumn);
    app.form("Form7").Show();
}

void Save(state::App& app)
{
    // Unlike Print, Save catches std::exception from the handover or the form display and shows
    // the not-saved message.
    try {
        records::HandOverRecord(app, state::RecordKind::SteelColumn);
        forms::Form& header = app.form("Form7");
        header.Show();
        header.Refresh();
    } catch (const std::exception&) {
        app.platform().ShowMessage(kNotSaved);
    }
}

void Load(state::App& app, forms::Form& record)
{
    Call(app, app.printing.record_files.open_steel_column_record);
    // The goto menus are disabled even when no load command is set.
    EnableGoto(record, false);
}

void NewColumn(state::App& app, forms::Form& record)
{
    EnableGoto(record, true);
    // Clears the flag that RebuildSteelColumnRecord passes to KeepsRecordFromFile, before the
    // record is hidden.
    app.printing.steel_column_record_on_form = false;
    record.Hide();
    app.form("Form18").Show();
    // The reset runs after Form18 is already shown.
    ResetForNewColumn(app);
}

void GoTo(state::App& app, forms::Form& record, const char* destination)
{
    record.Hide();
    app.form(destination).Show();
}

}  // namespace

void WireSteelColumnRecordCommands(state::App& app, forms::Form& form)
{
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form&) { RebuildSteelColumnRecord(app); };
    // Closing the form clears the same flag that New Column clears.
    form.on_unload = [&app](forms::Form&, std::int16_t&) { app.printing.steel_column_record_on_form = false; };
    shell::InstallCloseRule(app, form);
    OnClick(form, "Command3D1", [&app] { Print(app); });
    OnClick(form, "MnuPrintColumn", [&app] { Print(app); });
    OnClick(form, "MnuSaveStlCol", [&app] { Save(app); });
    OnClick(form, "MnuLoadStlColumn", [&app, &form] { Load(app, form); });
    OnClick(form, "MnuCopyClipStl", [&app] { Call(app, app.printing.record_files.copy_steel_column_to_clipboard); });
    OnClick(form, "MnuNewColumn", [&app, &form] { NewColumn(app, form); });
    OnClick(form, "MnuExit", [&app] { ExitColumns(app); });
    OnClick(form, "MnuCriteria", [&app, &form] { GoTo(app, form, "Form18"); });
    OnClick(form, "MnuSelection", [&app, &form] { GoTo(app, form, "Form10"); });
    // backmnu leads to Form10, the same destination as MnuSelection.
    OnClick(form, "backmnu", [&app, &form] { GoTo(app, form, "Form10"); });
    OnClick(form, "MnuHelp", [&app, &form] { shell::OpenHelp(app, form); });
}

}  // namespace kelvorin::columns
