// Form20's pick: the depth buttons, the three pick boxes and "Update Report",
// which checks the picked size and fills its report, or leaves the report
// blank and the record unreachable.

#include <exception>
#include <string>

#include "columns/wood_column_selection_form.h"
#include "columns/wood_column_selection_parts.h"
#include "forms/runtime.h"
#include "shell/focus_selection.h"

namespace kelvorin::columns {
namespace {

constexpr const char* kFillFault = "Error calculating column adjustment factors";

// The record stays out of reach until "Update Report" completes again.
void BlankReport(state::App& app, forms::Form& form)
{
    EnableColumnRecord(form, false);
    MarkReportStale(form, true);
    ClearColumnResults(app);
}

// Step 2 of "Update Report": an empty box (no characters at all) is refused.
bool RefusedAsEmpty(state::App& app, forms::Form& form, const char* box, const char* message)
{
    // Only a box with no characters at all counts as empty; a box holding just spaces passes this
    // step.
    if (!form.Ctl(box).Text().empty()) return false;
    app.platform().ShowMessage(message, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = true});
    form.Ctl(box).SetFocus();
    EnableColumnRecord(form, false);
    return true;
}

bool AnyPickBoxEmpty(state::App& app, forms::Form& form)
{
    // The || stops at the first empty box, checked in the order D1, D2, species, so only that box
    // gets a message and the focus.
    return RefusedAsEmpty(app, form, "D1selected", "Please enter a column size for D1") ||
           RefusedAsEmpty(app, form, "D2selected", "Please enter a column size for D2") ||
           RefusedAsEmpty(app, form, "SelectColumnText",
                          "Please enter a column species and grade for your documentation.");
}

// A click on the depth button of row i: its size and the species become the
// pick, and the report follows at once.
void PickRow(state::App& app, forms::Form& form, std::int16_t row)
{
    // A row whose depth button shows no caption leaves D2selected empty, so the update that
    // follows refuses it with the D2 message.
    form.Ctl("D1selected").SetText(form.Ctl("ColWid", row).Caption());
    form.Ctl("D2selected").SetText(form.Ctl("ColDep", row).Caption());
    form.Ctl("SelectColumnText").SetText(app.column.inputs.column_species_text);
    EnableColumnRecord(form, false);
    MarkReportStale(form, false);
    form.Ctl("NoneWorkLabel").SetCaption("");
    ClearColumnResults(app);
    UpdateColumnReport(app);
}

// A pick box changed: the report no longer belongs to the pick.
void PickChanged(state::App& app, forms::Form& form)
{
    EnableColumnRecord(form, false);
    ClearColumnResults(app);
}

}  // namespace

void EnableColumnRecord(forms::Form& form, bool enabled)
{
    form.Ctl("CmdColReportOK").SetEnabled(enabled);
    form.Ctl("MnuColData").SetEnabled(enabled);
}

void MarkReportStale(forms::Form& form, bool stale) { form.Ctl("ColPickCmdOK").SetFontBold(stale); }

// Always works on Form20 as found through app, whichever form triggered the call.
void ClearColumnResults(state::App& app)
{
    forms::Form& form = app.form("Form20");
    for (const char* label : kColumnReportLabels) form.Ctl(label).SetCaption("");
    TitleEmptyServiceFactors(app, form);
}

// A snapshot: later edits to app.column do not reach reported_wood until the next completed
// "Update Report" takes another one.
void TakeReportedColumn(state::App& app)
{
    forms::Form& criteria = app.form("Form18");
    state::ReportedWoodColumn& column = app.column.reported_wood;
    column.inputs = app.column.inputs;
    column.results = app.column.results;
    column.choices = {
        .nailed = CriteriaOn(criteria, "CNailedButton"),
        .bolted = CriteriaOn(criteria, "CBoltedButton"),
        .beams_and_stringers = CriteriaOn(criteria, "StringerButton"),
        .posts_and_timbers = CriteriaOn(criteria, "TimberButton"),
        .dimension_lumber = CriteriaOn(criteria, "FramingButton"),
        .wet = CriteriaOn(criteria, "cWetButton"),
        .incised = CriteriaOn(criteria, "ColIncised"),
        .d1_sheathed = CriteriaOn(criteria, "ResetKf"),
    };
    column.nds = app.nds;
}

// Clears only the depth button captions, the three pick boxes and the record's reachability; the
// width labels and NoneWorkLabel are left as they are.
void ResetColumnPick(state::App& app)
{
    forms::Form& form = app.form("Form20");
    for (forms::Control* button : form.Array("ColDep")) button->SetCaption("");
    form.Ctl("D1selected").SetText("");
    form.Ctl("D2selected").SetText("");
    form.Ctl("SelectColumnText").SetText("");
    EnableColumnRecord(form, false);
}

ColumnCheckEnd FillReportTrapped(state::App& app, forms::Form& form)
{
    // ProgramEnd is caught first and rethrown so that it passes through. Only other std::exception
    // faults are shown, and they blank the report. Anything not derived from std::exception is not
    // caught here.
    try {
        FillColumnReport(app, form);
        return ColumnCheckEnd::Completed;
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kFillFault);
        BlankReport(app, form);
        return ColumnCheckEnd::Failed;
    }
}

// Returns Refused when a pick box is empty, Failed when the fill faults, or otherwise the end that
// CheckPickedColumn gave. The record is enabled before the check, so every path that does not
// complete calls BlankReport, which disables it again.
ColumnCheckEnd UpdateColumnReport(state::App& app)
{
    forms::Form& form = app.form("Form20");
    form.Ctl("NoneWorkLabel").SetCaption("");
    if (AnyPickBoxEmpty(app, form)) return ColumnCheckEnd::Refused;
    EnableColumnRecord(form, true);
    MarkReportStale(form, false);
    // Reset before every check so that a rejection from an earlier pick does not carry into this
    // one.
    app.column.results.column_pick_rejected = 0;
    const ColumnCheckEnd end = CheckPickedColumn(app);
    if (end != ColumnCheckEnd::Completed) {
        BlankReport(app, form);
        return end;
    }
    if (FillReportTrapped(app, form) != ColumnCheckEnd::Completed) return ColumnCheckEnd::Failed;
    // The snapshot is taken only after the fill succeeds, so the data record never states a column
    // whose report failed.
    TakeReportedColumn(app);
    form.Ctl("CmdColReportOK").SetFocus();
    return ColumnCheckEnd::Completed;
}

void InstallColumnPick(state::App& app, forms::Form& form)
{
    // The handler passes the clicked button's own index, which is the row that PickRow copies.
    for (forms::Control* button : form.Array("ColDep"))
        button->on_click = [&app, &form](forms::Control& b) { PickRow(app, form, b.Index()); };
    // A change in D1 or the species leaves the caption of "Update Report" plain, while a change in
    // D2 makes it bold.
    form.Ctl("D1selected").on_change = [&app, &form](forms::Control&) {
        PickChanged(app, form);
        MarkReportStale(form, false);
    };
    form.Ctl("D2selected").on_change = [&app, &form](forms::Control&) {
        PickChanged(app, form);
        MarkReportStale(form, true);
    };
    form.Ctl("SelectColumnText").on_change = [&app, &form](forms::Control&) { PickChanged(app, form); };
    // All three pick boxes share one focus handler, which selects the focused text.
    for (const char* box : {"D1selected", "D2selected", "SelectColumnText"})
        form.Ctl(box).on_got_focus = [&app](forms::Control&) { shell::SelectFocusedText(app); };
    form.Ctl("ColPickCmdOK").on_click = [&app](forms::Control&) { UpdateColumnReport(app); };
}

}  // namespace kelvorin::columns
