/*
 * Runs the column checks of Form20. ColCalc searches the column type's sizes into a ColumnSearch,
 * copies its last results into app.column.results, and captions the depth buttons and
 * NoneWorkLabel. CheckPickedColumn reads the picked breadth and depth and refuses entries
 * ReadPickedSize rejects. It then rereads Form18's boxes into the inputs and evaluates the size on
 * a copy of the results. The copy is committed only when no ArithmeticError occurs; on an error
 * every result is cleared.
 */
#include "columns/wood_column_sizing.h"

#include "columns/wood_column_options.h"
#include "columns/wood_column_pick.h"
#include "columns/wood_column_search.h"
#include "numbers/checked_math.h"
#include "numbers/number_reading.h"

namespace kelvorin::columns {

namespace {

constexpr const char* kNoneWorks = "No columns from the database meet the requirements.";
constexpr const char* kColCalcError = "ColCalc error";
constexpr const char* kPickCalcError = "Column Pick Calc error";

// A control the form does not hold is skipped. Index -1 addresses a control outside an array.
void SetCaption(forms::Form& form, std::string_view name, std::int16_t index, const std::string& caption)
{
    if (forms::Control* control = form.Find(name, index)) control->SetCaption(caption);
}

void ShowCaptions(forms::Form& form20, const ColumnSearch& search)
{
    // Only the buttons the search recorded get captions, and every other button keeps its text.
    for (const int button : search.buttons) {
        SetCaption(form20, "ColDep", static_cast<std::int16_t>(button), search.captions[button]);
    }
}

std::string TextOf(forms::Form& form, std::string_view name)
{
    const forms::Control* box = form.Find(name);
    return box == nullptr ? std::string{} : box->Text();
}

float ValueOf(forms::Form& form, std::string_view name)
{
    // A missing box reads as empty text, and the number read is stored as float.
    return numbers::Store(numbers::ReadNumber(TextOf(form, name)));
}

// The criteria form's boxes again, as " OK Calculate" converts them.
void ReadInputsAgain(state::App& app)
{
    forms::Form& form18 = app.form("Form18");
    state::ColumnInputs& inputs = app.column.inputs;
    inputs.column_p = ValueOf(form18, "cReacText");
    inputs.column_height = ValueOf(form18, "cHTtext");
    inputs.column_d1 = ValueOf(form18, "cD1text");
    inputs.column_d2 = ValueOf(form18, "cD2text");
    inputs.column_fc = ValueOf(form18, "cFcText");
    inputs.column_e = ValueOf(form18, "cEtext");
    // The species text comes from Form20, unlike the other inputs.
    inputs.column_species_text = TextOf(app.form("Form20"), "SelectColumnText");
    inputs.column_cd = ValueOf(form18, "cDurText");
    inputs.column_ke = ValueOf(form18, "cModeText");
}

void Refuse(state::App& app, const PickRefusal& refusal)
{
    app.platform().ShowMessage(refusal.message);
    if (forms::Control* box = app.form("Form20").Find(refusal.focus)) box->SetFocus();
    // -1 marks the pick as rejected. A completed check sets 0.
    app.column.results.column_pick_rejected = -1;
}

}  // namespace

ColumnCheckEnd ColCalc(state::App& app)
{
    forms::Form& form20 = app.form("Form20");
    ColumnSearch search;
    try {
        SearchColumnSizes(ColumnCriteriaOf(app), search);
    } catch (const numbers::ArithmeticError&) {
        // Captions found before the error are still shown.
        ShowCaptions(form20, search);
        app.platform().ShowMessage(kColCalcError);
        return ColumnCheckEnd::Failed;
    }
    // The shared results are replaced only after the whole search succeeds.
    app.column.results = search.last;
    ShowCaptions(form20, search);
    // The "none works" message shows only when no size passes. Otherwise the label is cleared.
    SetCaption(form20, "NoneWorkLabel", -1, search.NonePasses() ? kNoneWorks : "");
    return ColumnCheckEnd::Completed;
}

ColumnCheckEnd CheckPickedColumn(state::App& app)
{
    forms::Form& form20 = app.form("Form20");
    state::ColumnResults& results = app.column.results;
    const ColumnType type = ColumnTypeOn(app.form("Form18"));
    const bool beam_and_stringer = ColumnCriteriaOf(app).beam_and_stringer;
    const PickedSize picked =
        ReadPickedSize(type, beam_and_stringer, TextOf(form20, "D1selected"), TextOf(form20, "D2selected"));
    // The breadth, when readable, goes into the shared results before the refusal test, so a
    // refused pick still leaves it there.
    if (picked.breadth) results.column_d1_actual = numbers::Store(*picked.breadth);
    if (picked.refusal) {
        Refuse(app, *picked.refusal);
        return ColumnCheckEnd::Refused;
    }

    // The evaluation works on a copy, so a failure midway never leaves half-written results.
    state::ColumnResults values = results;
    try {
        ReadInputsAgain(app);
        const ColumnCriteria column = ColumnCriteriaOf(app);
        // This is reached only with no refusal, and the code takes the depth as present then.
        values.column_d2_actual = numbers::Store(*picked.depth);
        SetUpColumn(column, values);
        EvaluateColumnSize(column, values.column_d1_actual, values.column_d2_actual, values);
        // Required area is P over Fc': 12,000 lb over 1,000 psi gives 12.0 in².
        values.column_a_req = numbers::Store(numbers::Divide(column.p, values.column_fc_prime));
    } catch (const numbers::ArithmeticError&) {
        // No figure of an earlier pick may stand beside this one's failure.
        results = state::ColumnResults{};
        app.platform().ShowMessage(kPickCalcError);
        return ColumnCheckEnd::Failed;
    }
    values.column_pick_rejected = 0;
    results = values;
    return ColumnCheckEnd::Completed;
}

}  // namespace kelvorin::columns
