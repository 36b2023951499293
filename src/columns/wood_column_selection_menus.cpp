// Form20's menus and its way on to the data record, back to the criteria,
// to the notes and to help.

#include "columns/column_criteria_form.h"
#include "columns/wood_column_selection_parts.h"
#include "shell/exit_question.h"
#include "shell/help_form.h"

namespace kelvorin::columns {
namespace {

// Form19 is shown before Form20 hides, whereas BackToCriteria hides Form20 first.
void ShowDataRecord(state::App& app, forms::Form& form)
{
    app.form("Form19").Show();
    form.Hide();
}

void BackToCriteria(state::App& app, forms::Form& form)
{
    form.Hide();
    app.form("Form18").Show();
}

void StartNewColumn(state::App& app, forms::Form& form)
{
    app.form("Form18").Show();
    form.Hide();
    // The reset runs after the criteria form is already showing.
    ResetForNewColumn(app);
}

}  // namespace

// The record button and MnuColData share one handler, as do backmnu and MnuCriteria. The lambdas
// capture app and form by reference, so both must outlive the handlers.
void InstallColumnPickMenus(state::App& app, forms::Form& form)
{
    const auto record = [&app, &form](forms::Control&) { ShowDataRecord(app, form); };
    form.Ctl("CmdColReportOK").on_click = record;
    form.Ctl("MnuColData").on_click = record;
    const auto back = [&app, &form](forms::Control&) { BackToCriteria(app, form); };
    form.Ctl("backmnu").on_click = back;
    form.Ctl("MnuCriteria").on_click = back;
    form.Ctl("MnuNew").on_click = [&app, &form](forms::Control&) { StartNewColumn(app, form); };
    form.Ctl("MnuExit").on_click = [&app](forms::Control&) { ExitColumns(app); };
    form.Ctl("MnuHelp").on_click = [&app, &form](forms::Control&) { shell::OpenHelp(app, form); };
    form.Ctl("Command2").on_click = [&app](forms::Control&) { app.form("Form21").Show(); };
    shell::InstallCloseRule(app, form);
}

}  // namespace kelvorin::columns
