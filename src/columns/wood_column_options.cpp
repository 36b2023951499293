/*
 * Reads Form18's option buttons and check boxes into a ColumnCriteria on every call. They are
 * joined with the numeric inputs stored in app.column.inputs and the edition from app.nds. Nothing
 * is cached, so the result reflects the form at the moment of the call.
 */
#include "columns/wood_column_options.h"

namespace kelvorin::columns {

namespace {

bool IsOn(forms::Form& form, std::string_view name)
{
    const forms::Control* control = form.Find(name);
    return control != nullptr && control->IsChecked();
}

// A standard check box: 1 is checked (2 would be grayed).
bool IsTicked(forms::Form& form, std::string_view name)
{
    const forms::Control* control = form.Find(name);
    // Only the value 1 counts, so a grayed "D1 Fully Braced" box does not remove Kf.
    return control != nullptr && control->Value() == 1;
}

}  // namespace

ColumnType ColumnTypeOn(forms::Form& form18)
{
    // The buttons are tested in this order, so if several were on, nailed wins over bolted, then
    // solid 6x, then 2x/4x.
    if (IsOn(form18, "CNailedButton")) return ColumnType::Nailed;
    if (IsOn(form18, "CBoltedButton")) return ColumnType::Bolted;
    if (IsOn(form18, "CSolidButton")) return ColumnType::Solid6x;
    if (IsOn(form18, "cSolid4xbutton")) return ColumnType::Solid2x4x;
    return ColumnType::None;
}

ColumnCriteria ColumnCriteriaOf(state::App& app)
{
    forms::Form& form18 = app.form("Form18");
    const state::ColumnInputs& inputs = app.column.inputs;
    // Stud grade comes from the stored flag (-1 is true), not from a control. The loads, lengths
    // and design values are the inputs as last stored, not the form's current text.
    return {
        .type = ColumnTypeOn(form18),
        .beam_and_stringer = IsOn(form18, "StringerButton"),
        .stud_grade = inputs.column_stud_grade_flag == -1,
        .wet = IsOn(form18, "cWetButton"),
        .incised = IsOn(form18, "ColIncised"),
        .d1_fully_braced = IsTicked(form18, "ResetKf"),
        .edition = app.nds.Current(),
        .p = inputs.column_p,
        .d1 = inputs.column_d1,
        .d2 = inputs.column_d2,
        .fc = inputs.column_fc,
        .e = inputs.column_e,
        .cd = inputs.column_cd,
        .ke = inputs.column_ke,
    };
}

}  // namespace kelvorin::columns
