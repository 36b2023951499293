// Form10's handlers: loading fills the table, every activation takes the
// criteria afresh, recomputes the quick picks and clears the report; the
// quick picks, the size box, the buttons, the menus and the help tips.

#include <string>

#include "columns/column_criteria_form.h"
#include "columns/steel_column_check.h"
#include "columns/steel_column_help_tips.h"
#include "columns/steel_column_quick_picks.h"
#include "columns/steel_column_selection_form.h"
#include "numbers/checked_math.h"
#include "numbers/number_reading.h"
#include "shell/error_trap.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"
#include "shell/help_form.h"

namespace kelvorin::columns {
namespace {

constexpr const char* kInstruction =
    "Click on a 'quickpick' button below to select type of column. You may edit the column size to test a column "
    "not displayed.  Then click on the Report button.";
constexpr const char* kLoadingNote =
    "Column loading: concentric axial on a primary member only.  Maximum Kl/r is 200.  All selections are "
    "symetrical in regards to both axis, therefore the maximum unbraced length entered as plane D1 governs.";

float BoxValue(forms::Form& criteria, const char* box)
{
    return numbers::Store(numbers::ReadNumber(criteria.Ctl(box).Text()));
}

void TakeCriteria(state::App& app)
{
    forms::Form& criteria = app.form("Form18");
    app.column.steel.criteria_taken = false;
    app.column.inputs.column_p = BoxValue(criteria, "cReacText");
    app.column.steel.steel_column_l = numbers::Store(double{BoxValue(criteria, "cD1text")} * 12);
    app.column.inputs.column_ke = BoxValue(criteria, "cModeText");
    app.column.steel.taken_height_text = criteria.Ctl("cHTtext").Text();
    app.column.steel.taken_unbraced_text = criteria.Ctl("cD1text").Text();
    app.column.steel.taken_ke = app.column.inputs.column_ke;
    app.column.steel.steel_column_e = 29000;
    app.column.steel.criteria_taken = true;
}

void ClearQuickPicks(forms::Form& form)
{
    for (const char* name : {"StdRndBut", "ExtraRndbut", "DblRndBut"}) form.Ctl(name).SetCaption("");
    for (forms::Control* button : form.Array("TubeCol")) button->SetCaption("");
}

// The report, the size box and the grade panel emptied, the record out of
// reach; the status labels keep their style until the next check.
void ClearPick(forms::Form& form)
{
    ClearSteelReport(form);
    form.Ctl("StlColSizeText").SetText("");
    form.Ctl("StlColGrade").SetCaption("");
    EnableSteelRecord(form, false);
}

void Activate(state::App& app, forms::Form& form)
{
    shell::CenterFormOnScreen(app, form);
    form.Ctl("Label1").SetCaption(kInstruction);
    form.Ctl("Label50").SetCaption(kLoadingNote);
    EnableSteelRecord(form, false);
    // A fault (an extreme load or length) ends the quick picks; the report
    // is cleared all the same, so that nothing of an earlier column stays:
    // quick picks of an earlier column are not left on the buttons either.
    const bool searched = shell::RunTrappedStep(app, "Error at Form 10 activate", [&] {
        TakeCriteria(app);
        SearchQuickPicks(app, form);
    });
    if (!searched) ClearQuickPicks(form);
    ClearPick(form);
}

void Load(state::App& app, forms::Form& form)
{
    shell::CenterFormOnScreen(app, form);
    shell::RunTrappedStep(app, "Error loading form 10", [&] { FillSteelColumnTable(app.column.steel.steel_column_table); });
}

// A quick pick: its size into the box, the grade of the family's row of
// that name into the panel, then the check. An empty button checks nothing.
void QuickPick(state::App& app, forms::Form& form, forms::Control& button, const SteelColumnFamily& family)
{
    const std::string size = button.Caption();
    form.Ctl("StlColSizeText").SetText(size);
    for (int row = family.first_row; row <= family.last_row; ++row) {
        const auto& cells = app.column.steel.steel_column_table[static_cast<std::size_t>(row)];
        if (CellText(cells[kSizeName]) == size) {
            form.Ctl("StlColGrade").SetCaption(CellText(cells[kTypeAndGrade]));
            CheckSteelColumn(app);
            return;
        }
        form.Ctl("StlColGrade").SetCaption("");
    }
}

void ShowRecord(state::App& app, forms::Form& form)
{
    // The record form belongs to the record's own part of the road; until
    // it is there, the selection stays.
    if (app.forms().Find("Form23") == nullptr) return;
    app.form("Form23").Show();
    form.Hide();
}

void BackToCriteria(state::App& app, forms::Form& form)
{
    form.Hide();
    app.form("Form18").Show();
}

void InstallQuickPicks(state::App& app, forms::Form& form)
{
    const auto pick = [&app, &form](const char* name, const SteelColumnFamily& family) {
        form.Ctl(name).on_click = [&app, &form, &family](forms::Control& b) { QuickPick(app, form, b, family); };
    };
    pick("StdRndBut", kStandardPipes);
    pick("ExtraRndbut", kExtraStrongPipes);
    pick("DblRndBut", kDoubleExtraStrongPipes);
    for (forms::Control* tube : form.Array("TubeCol"))
        tube->on_click = [&app, &form](forms::Control& b) { QuickPick(app, form, b, kSquareTubes); };
}

void InstallMenus(state::App& app, forms::Form& form)
{
    const auto record = [&app, &form](forms::Control&) { ShowRecord(app, form); };
    form.Ctl("PrintPreviewbutton").on_click = record;
    form.Ctl("MnuGotoDataRecord").on_click = record;
    const auto back = [&app, &form](forms::Control&) { BackToCriteria(app, form); };
    form.Ctl("backmnu").on_click = back;
    form.Ctl("MnuCriForm1").on_click = back;
    form.Ctl("MnuNew").on_click = [&app, &form](forms::Control&) {
        app.form("Form18").Show();
        form.Hide();
        ResetForNewColumn(app);
    };
    form.Ctl("MnuExit").on_click = [&app](forms::Control&) { ExitColumns(app); };
    form.Ctl("MnuHelp").on_click = [&app, &form](forms::Control&) { shell::OpenHelp(app, form); };
    form.Ctl("NotesButton").on_click = [&app](forms::Control&) { app.form("Form21").Show(); };
}

}  // namespace

void InstallSteelColumnSelection(state::App& app, forms::Form& form)
{
    form.on_load = [&app](forms::Form& self) { Load(app, self); };
    form.on_activate = [&app](forms::Form& self) { Activate(app, self); };
    InstallQuickPicks(app, form);
    form.Ctl("StlColSizeText").on_change = [&form](forms::Control&) { EnableSteelRecord(form, false); };
    form.Ctl("StlColReportBut").on_click = [&app](forms::Control&) { CheckSteelColumn(app); };
    InstallMenus(app, form);
    InstallSteelColumnHelpTips(app, form);
    shell::InstallCloseRule(app, form);
}

}  // namespace kelvorin::columns
