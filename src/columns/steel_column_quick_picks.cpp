/*
 * Finds the quick-pick sizes of the steel column form by walking each family's rows of the steel
 * column table in order and testing each row against the column state. SteelRowOffered works out K
 * l / r, Fy, Cc and Fa for one row, writes them into app.column.steel and asks JudgeSteelColumn
 * whether the row passes. FirstOfferedRow scans a family's rows and skips sizes already taken.
 * SearchQuickPicks captions the three pipe buttons and the TubeCol buttons, then shows Label60
 * when every button ended empty. After a search, the state's slenderness and stresses belong to
 * the last row tested, not to any shown size.
 */
#include "columns/steel_column_quick_picks.h"

#include <algorithm>

#include "columns/steel_column_stress.h"
#include "columns/steel_column_verdict.h"
#include "numbers/checked_math.h"

namespace kelvorin::columns {
namespace {

// No bounds check on row or cell; callers pass rows from a family's first_row..last_row range.
const state::SteelColumnCell& Cell(state::App& app, int row, int cell)
{
    return app.column.steel.steel_column_table[static_cast<std::size_t>(row)][static_cast<std::size_t>(cell)];
}

// The caption of a pipe button: the first passing size of its weight.
void SearchPipes(state::App& app, forms::Control& button, const SteelColumnFamily& family)
{
    // With an empty taken list, each pipe button takes its family's first passing row, whatever
    // the other buttons hold.
    const int row = FirstOfferedRow(app, family, {});
    // A result of -1 means no row of the family passes, so the button's caption is emptied.
    button.SetCaption(row < 0 ? std::string() : CellText(Cell(app, row, kSizeName)));
}

// Each tube button takes the first passing tube the buttons before it did
// not take.
void SearchTubes(state::App& app, forms::Form& form)
{
    // Clearing every tube button first means a button the loop never reaches, because the family
    // ran out, shows nothing rather than an earlier column's size.
    for (forms::Control* button : form.Array("TubeCol")) button->SetCaption("");
    std::vector<std::string> taken;
    // Only the first three members of TubeCol are captioned, by index 0 to 2.
    for (std::int16_t i = 0; i < 3; ++i) {
        // Passing the names taken so far skips rows already shown: if only rows 5 and 7 pass,
        // button 0 gets row 5's name and button 1 gets row 7's name.
        const int row = FirstOfferedRow(app, kSquareTubes, taken);
        // Once one search finds nothing, a later search with more names taken cannot find anything
        // either, so the remaining buttons stay empty.
        if (row < 0) return;
        taken.push_back(CellText(Cell(app, row, kSizeName)));
        form.Ctl("TubeCol", i).SetCaption(taken.back());
    }
}

}  // namespace

bool SteelRowOffered(state::App& app, int row)
{
    state::SteelColumnState& steel = app.column.steel;
    const state::ColumnInputs& in = app.column.inputs;
    steel.steel_column_slenderness =
        SteelSlenderness(steel.steel_column_l, in.column_ke, CellNumber(Cell(app, row, kRadius)));
    // A row over the slenderness limit is rejected before Fy, Cc and Fa are written, so those keep
    // the previous row's values.
    if (!SteelSlendernessWithinLimit(steel.steel_column_slenderness)) return false;
    const SteelColumnFamily& family = FamilyOfRow(row);
    steel.steel_column_fy = family.fy;
    steel.steel_column_cc = family.cc;
    steel.steel_column_fa = AllowableAxialStress(steel.steel_column_slenderness, steel.steel_column_fy,
                                                 steel.steel_column_cc, steel.steel_column_e);
    const float area = numbers::Store(CellNumber(Cell(app, row, kArea)));
    // The required area is the load over this row's Fa, and it is judged against the row's own
    // area.
    return JudgeSteelColumn(steel.steel_column_slenderness, area, RequiredArea(in.column_p, steel.steel_column_fa))
        .Offered();
}

int FirstOfferedRow(state::App& app, const SteelColumnFamily& family, const std::vector<std::string>& taken)
{
    // The bounds are inclusive: last_row is tested too.
    for (int row = family.first_row; row <= family.last_row; ++row) {
        if (!SteelRowOffered(app, row)) continue;
        const std::string& name = CellText(Cell(app, row, kSizeName));
        // Names are compared exactly, so a size is only skipped when its text matches a taken name
        // character for character.
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) return row;
    }
    return -1;
}

void SearchQuickPicks(state::App& app, forms::Form& form)
{
    SearchPipes(app, form.Ctl("StdRndBut"), kStandardPipes);
    SearchPipes(app, form.Ctl("ExtraRndbut"), kExtraStrongPipes);
    SearchPipes(app, form.Ctl("DblRndBut"), kDoubleExtraStrongPipes);
    SearchTubes(app, form);
    // The note Label60 shows only when all three pipe buttons and every TubeCol button have empty
    // captions.
    bool allEmpty = true;
    for (const char* name : {"ExtraRndbut", "StdRndBut", "DblRndBut"})
        allEmpty = allEmpty && form.Ctl(name).Caption().empty();
    for (forms::Control* button : form.Array("TubeCol")) allEmpty = allEmpty && button->Caption().empty();
    form.Ctl("Label60").SetVisible(allEmpty);
}

}  // namespace kelvorin::columns
