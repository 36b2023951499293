#include "columns/column_criteria_checks.h"
#include "columns/column_entry_rules.h"
#include "columns/column_form_reading.h"
#include "numbers/checked_math.h"
#include "shell/error_trap.h"

namespace kelvorin::columns {
namespace {

// Stored one after the other: a value beyond a Single faults with the
// ones before it already stored.
void StoreCommonInputs(state::App& app, forms::Form& form18)
{
    state::ColumnInputs& in = app.column.inputs;
    in.column_stud_grade_flag = IsOn(form18, "FramingButton") && IsStudGradeChosen(form18) ? -1 : 0;
    in.column_p = numbers::Store(ValueOf(form18, "cReacText"));
    in.column_height = numbers::Store(ValueOf(form18, "cHTtext"));
    in.column_d1 = numbers::Store(ValueOf(form18, "cD1text"));
    in.column_fc = numbers::Store(ValueOf(form18, "cFcText"));
    in.column_e = numbers::Store(ValueOf(form18, "cEtext"));
    in.column_ke = numbers::Store(ValueOf(form18, "cModeText"));
}

void StoreWoodInputs(state::App& app, forms::Form& form18)
{
    state::ColumnInputs& in = app.column.inputs;
    in.column_species_text = form18.Ctl("ColSpeciesCombo").Text();
    in.column_cd = numbers::Store(ValueOf(form18, "cDurText"));
    in.column_d2 = numbers::Store(ValueOf(form18, "cD2text"));
}

ColumnCheckEnd CheckStoreAndSend(state::App& app, const WoodColumnSteps& steps)
{
    forms::Form& form18 = app.form("Form18");
    if (!CheckColumnCriteria(app, form18)) return ColumnCheckEnd::Refused;
    StoreCommonInputs(app, form18);
    if (IsOn(form18, "SteelButton")) {
        form18.Hide();
        app.form("Form10").Show();
        return ColumnCheckEnd::Completed;
    }
    StoreWoodInputs(app, form18);
    steps.reset_pick(app);
    steps.clear_results(app);
    steps.search(app);  // reports its own failure or "no column"; the sizes form shows either way
    app.form("Form20").Show();
    form18.Hide();
    return ColumnCheckEnd::Completed;
}

}  // namespace

ColumnCheckEnd OkCalculateColumn(state::App& app, const WoodColumnSteps& steps)
{
    // The message names no title of its own: the program's title shows.
    ColumnCheckEnd end = ColumnCheckEnd::Failed;
    shell::RunTrappedStep(app, "Error in Column OK", [&] { end = CheckStoreAndSend(app, steps); });
    return end;
}

}  // namespace kelvorin::columns
