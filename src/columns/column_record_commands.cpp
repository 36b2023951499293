/*
 * Builds the File, Goto, Back and Help menus of a column record form from a ColumnRecordForm
 * descriptor and wires their handlers. Print and Save hand the record over through
 * records::HandOverRecord and show Form7. Load and Copy run functions reached through member
 * pointers into app.printing.record_files, and New reopens Form18 and resets the column. Load
 * disables the two Goto items and New enables them again, so the Goto menu's state depends on
 * which of the two ran last.
 */
#include "columns/column_record_commands.h"

#include <exception>

#include "columns/column_criteria_form.h"
#include "records/record_dispatch.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"
#include "shell/help_form.h"

namespace kelvorin::columns {
namespace {

using forms::Shortcut;

// The action is moved into the handler, so each control keeps its own copy.
void OnClick(forms::Form& form, const char* name, std::function<void()> action)
{
    form.Ctl(name).on_click = [action = std::move(action)](forms::Control&) { action(); };
}

void EnableGoto(forms::Form& form, const ColumnRecordForm& record, bool enabled)
{
    form.Ctl(record.criteria.name).SetEnabled(enabled);
    form.Ctl(record.selection.name).SetEnabled(enabled);
}

// The command is chosen by a member pointer, so one function serves both open and copy. An empty
// function does nothing, and the returned bool is ignored.
void Call(state::App& app, std::function<bool(state::App&)> state::RecordFileCommands::*command)
{
    const std::function<bool(state::App&)>& run = app.printing.record_files.*command;
    if (run) run(app);
}

// Unlike Save, Print catches nothing, so a failing hand-over leaves Form7 hidden and the exception
// goes on to the caller.
void Print(state::App& app, const ColumnRecordForm& record)
{
    records::HandOverRecord(app, record.kind);
    app.form("Form7").Show();
}

void Save(state::App& app, const ColumnRecordForm& record)
{
    // Any std::exception from the hand-over or from showing Form7 ends in the descriptor's
    // not_saved message, and Form7 may already be showing.
    try {
        records::HandOverRecord(app, record.kind);
        forms::Form& header = app.form("Form7");
        header.Show();
        header.Refresh();
    } catch (const std::exception&) {
        app.platform().ShowMessage(record.not_saved);
    }
}

// A record from a file stands alone: the road back to its criteria and
// selection forms is closed until the next new column.
void Load(state::App& app, forms::Form& form, const ColumnRecordForm& record)
{
    // The Goto items are disabled even when the open command is unset or returns false, because
    // Call discards the result.
    Call(app, record.open);
    EnableGoto(form, record, false);
}

void NewColumn(state::App& app, forms::Form& form, const ColumnRecordForm& record)
{
    EnableGoto(form, record, true);
    // The record flag is cleared before the form is hidden, as the unload handler also does.
    app.printing.*record.record_on_form = false;
    form.Hide();
    app.form("Form18").Show();
    ResetForNewColumn(app);
}

void GoTo(state::App& app, forms::Form& form, const char* destination)
{
    form.Hide();
    app.form(destination).Show();
}

}  // namespace

// Items go under File and Goto in the order they are added, with the two hyphen items as
// separators. Criteria and selection take F1 and F2.
void DesignColumnRecordMenus(forms::Form& form, const ColumnRecordForm& record)
{
    form.AddMenu("backmnu", "<- &Back");
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu(record.new_item.name, record.new_item.caption, &file, Shortcut::Ctrl('N'));
    form.AddMenu(record.save.name, record.save.caption, &file, Shortcut::Ctrl('S'));
    form.AddMenu(record.load.name, record.load.caption, &file, Shortcut::Ctrl('L'));
    form.AddMenu(record.copy.name, record.copy.caption, &file, Shortcut::Ctrl('C'));
    form.AddMenu("Mnuhyphen", "-", &file);
    form.AddMenu(record.print.name, record.print.caption, &file, Shortcut::Ctrl('P'));
    form.AddMenu("MnuHyph", "-", &file);
    form.AddMenu("MnuExit", "E&xit Columns", &file);
    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu(record.criteria.name, record.criteria.caption, &go, Shortcut::F(1));
    form.AddMenu(record.selection.name, record.selection.caption, &go, Shortcut::F(2));
    form.AddMenu("MnuHelp", "&Help");
}

void WireColumnRecordCommands(state::App& app, forms::Form& form, const ColumnRecordForm& record)
{
    // The descriptors are constants of their forms' files, so the handlers
    // may hold them by reference.
    const ColumnRecordForm& r = record;
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app, &r](forms::Form&) { r.rebuild(app); };
    form.on_unload = [&app, &r](forms::Form&, std::int16_t&) { app.printing.*r.record_on_form = false; };
    shell::InstallCloseRule(app, form);
    // The button and the print menu item run the same Print.
    OnClick(form, "Command3D1", [&app, &r] { Print(app, r); });
    OnClick(form, r.print.name, [&app, &r] { Print(app, r); });
    OnClick(form, r.save.name, [&app, &r] { Save(app, r); });
    OnClick(form, r.load.name, [&app, &form, &r] { Load(app, form, r); });
    OnClick(form, r.copy.name, [&app, &r] { Call(app, r.copy_to_clipboard); });
    OnClick(form, r.new_item.name, [&app, &form, &r] { NewColumn(app, form, r); });
    OnClick(form, "MnuExit", [&app] { ExitColumns(app); });
    // Going to the criteria only swaps forms and resets nothing, unlike New.
    OnClick(form, r.criteria.name, [&app, &form] { GoTo(app, form, "Form18"); });
    OnClick(form, r.selection.name, [&app, &form, &r] { GoTo(app, form, r.selection_form); });
    // Back and the selection item lead to the same form.
    OnClick(form, "backmnu", [&app, &form, &r] { GoTo(app, form, r.selection_form); });
    OnClick(form, "MnuHelp", [&app, &form] { shell::OpenHelp(app, form); });
}

}  // namespace kelvorin::columns
