/*
 * Checks the steel column size typed on Form10 against the steel table and, when it matches a row
 * of the chosen grade, rates that row into the column state and writes the report.
 * CheckSteelColumn first enables the record controls. It then refuses an empty size or grade, an
 * unknown size, or a size outside that grade's family. Each refusal shows its message, disables
 * the record and clears the report. RateRow must run before WriteSteelColumnReport, which reads
 * the state that RateRow fills.
 */
#include "columns/steel_column_check.h"

#include <exception>
#include <string>

#include "columns/steel_column_stress.h"
#include "columns/steel_column_table.h"
#include "forms/runtime.h"
#include "numbers/checked_math.h"

namespace kelvorin::columns {
namespace {

constexpr const char* kNoSize =
    "Please enter a steel column size above.  Click on a 'quick pick' button under Square Tubes or Round Pipe. You "
    "may edit the column size by typing in any valid square or round column size available in Kelvorin.  To see "
    "available sizes, click on the raised gray square next to the 'Size' above.";
constexpr const char* kUnknownSize =
    "Please enter a steel column size that matches a size from the Kelvorin database.  Click on a 'quick pick' "
    "button under Square Tubes or Round Pipe. You may edit the column size by typing in any valid square or round "
    "column size available in Kelvorin.  To see available sizes, click on the raised gray square next to the 'Size' "
    "above.";
constexpr const char* kNotInFamily =
    "Kelvorin could not find a match in the database for the size entered. Please click the small, gray, raised "
    "button next to 'Size' to see a list of acceptable entries.";
constexpr const char* kCheckFault = "Error at Steel Column Report Button";

// The first row named by the size box, and by the grade panel too when
// asked; -1 for none. Names compare exactly.
int FindRow(state::App& app, const std::string& size, const std::string* grade)
{
    const state::SteelColumnTable& table = app.column.steel.steel_column_table;
    // Rows are scanned in table order. A size match under another grade is skipped rather than
    // returned, so a later row of the same size under the grade is still found.
    for (int row = 0; row < state::kSteelColumnRows; ++row) {
        const auto& cells = table[static_cast<std::size_t>(row)];
        if (CellText(cells[kSizeName]) != size) continue;
        if (grade == nullptr || CellText(cells[kTypeAndGrade]) == *grade) return row;
    }
    return -1;
}

// Every path returns Refused. Callers beep only for the empty-input message and move focus to the
// size box for the first two messages but not for the family mismatch.
ColumnCheckEnd Refuse(state::App& app, forms::Form& form, const char* message, bool beep, bool focus)
{
    app.platform().ShowMessage(message, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = beep});
    if (focus) form.Ctl("StlColSizeText").SetFocus();
    EnableSteelRecord(form, false);
    ClearSteelReport(form);
    return ColumnCheckEnd::Refused;
}

// The values of the row into the column state.
void RateRow(state::App& app, int row)
{
    state::SteelColumnState& steel = app.column.steel;
    const auto& cells = steel.steel_column_table[static_cast<std::size_t>(row)];
    steel.steel_column_radius = numbers::Store(CellNumber(cells[kRadius]));
    steel.steel_column_slenderness =
        SteelSlenderness(steel.steel_column_l, app.column.inputs.column_ke, CellNumber(cells[kRadius]));
    steel.steel_column_weight = numbers::Store(CellNumber(cells[kWeight]));
    steel.steel_column_area = numbers::Store(CellNumber(cells[kArea]));
    steel.steel_column_outside_size = cells[kOutsideSize];
    // Fy and Cc come from the row's family rather than its cells. Fa is computed last because it
    // needs the slenderness, Fy and Cc set above, plus the E already held in the state.
    const SteelColumnFamily& family = FamilyOfRow(row);
    steel.steel_column_fy = family.fy;
    steel.steel_column_cc = family.cc;
    steel.steel_column_fa = AllowableAxialStress(steel.steel_column_slenderness, steel.steel_column_fy,
                                                 steel.steel_column_cc, steel.steel_column_e);
}

}  // namespace

void EnableSteelRecord(forms::Form& form, bool enabled)
{
    form.Ctl("PrintPreviewbutton").SetEnabled(enabled);
    form.Ctl("MnuGotoDataRecord").SetEnabled(enabled);
}

void ClearSteelReport(forms::Form& form)
{
    for (const char* label : kSteelReportLabels) form.Ctl(label).SetCaption("");
}

ColumnCheckEnd CheckSteelColumn(state::App& app)
{
    forms::Form& form = app.form("Form10");
    // The record is enabled up front, and every refusal or failure path disables it again, so it
    // stays enabled only on Completed.
    EnableSteelRecord(form, true);
    const std::string size = form.Ctl("StlColSizeText").Text();
    const std::string grade = form.Ctl("StlColGrade").Caption();
    if (grade.empty() || size.empty()) return Refuse(app, form, kNoSize, true, true);
    // This first search ignores the grade, which separates a size found nowhere from a size that
    // exists only under another grade.
    if (FindRow(app, size, nullptr) < 0) return Refuse(app, form, kUnknownSize, false, true);
    const int row = FindRow(app, size, &grade);
    if (row < 0) return Refuse(app, form, kNotInFamily, false, false);
    try {
        // When the criteria were not taken, an ArithmeticError carrying the overflow text is
        // thrown, so the catch below handles it like any rating fault.
        if (!app.column.steel.criteria_taken) throw numbers::ArithmeticError(numbers::kOverflowText);
        RateRow(app, row);
        WriteSteelColumnReport(app, form);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kCheckFault);
        EnableSteelRecord(form, false);
        ClearSteelReport(form);
        return ColumnCheckEnd::Failed;
    }
    return ColumnCheckEnd::Completed;
}

}  // namespace kelvorin::columns
