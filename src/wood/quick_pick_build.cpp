/*
 * Fills the selection form's quick-pick grid. WriteHeadings labels the grade rows and the glulam
 * columns. BuildQuickPickGridForGroup gathers Fb from the display table and the wet, repetitive
 * and duration factors from the criteria form into QuickPickInputs, then hands them to
 * BuildQuickPickGrid. WriteGridCaptions turns the resulting depths into cell captions. Along the
 * way Cr and CD are written into app.adjustment_factors. Faults from the Fb table or from any cell
 * are collected in GridBuild.fault rather than stopping the build.
 */
#include "wood/quick_pick_build.h"

#include <array>
#include <string>

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/checked_math.h"
#include "wood/adjustment_factors_app.h"
#include "wood/fb_display_table.h"

namespace kelvorin::wood {
namespace {

using criteria::IsOn;

constexpr float kWetUseFactor = 0.85f;
constexpr float kRepetitiveFactor = 1.15f;

using Grades = std::array<const char*, 4>;

// The grade rows of each species group, by criteria-form group item.
const Grades* GradesOf(std::int16_t group)
{
    // Rows are indexed by the group item number. Each row lists two species, each with #2 before
    // #1.
    static const std::array<Grades, 7> grades{{
        {"HF #2", "HF #1", "DF-L #2", "DF-L #1"},
        {"DF South #2", "DF South #1", "DF North #2", "DF North #1"},
        {"SPF South #2", "SPF South #1", "SPF #2", "SPF #1"},
        {"Western Woods #2", "Western Woods #1", "Western Cedar #2", "Western Cedar #1"},
        {"Eastern Hem/Tam #2", "Eastern Hem/Tam #1", "Eastern Spruce #2", "Eastern Spruce #1"},
        {"Mixed So. Pine #2", "Mixed So. Pine #1", "So. Pine #2", "So. Pine #1"},
        {"Red Oak #2", "Red Oak #1", "White Oak #2", "White Oak #1"},
    }};
    // Any group outside 0 to 6 yields null, and the caller then leaves the row captions as they
    // were.
    if (group < 0 || group >= static_cast<std::int16_t>(grades.size())) return nullptr;
    return &grades[group];
}

void WriteHeadings(state::App& app, forms::Form& form3, std::int16_t group)
{
    const bool southern_pine = group == kSouthernPineGroup;
    // These captions match the glulam breadths the grid uses: 8-1/2 and 10-1/2 in. for Southern
    // Pine, 8-3/4 and 10-3/4 in. otherwise.
    form3.Ctl("Label16").SetCaption(southern_pine ? "8-1/2x" : "8-3/4x");
    form3.Ctl("Label17").SetCaption(southern_pine ? "10-1/2x" : "10-3/4x");
    // Custom values take their row caption from Form2's Text5 and skip the grade and combination
    // labels.
    if (group == criteria::kCustomValuesGroup) {
        form3.Ctl("Label1").SetCaption(app.form("Form2").Ctl("Text5").Text());
        return;
    }
    const Grades* grades = GradesOf(group);
    if (grades == nullptr) return;
    for (int r = 0; r < 4; ++r) form3.Ctl("Label" + std::to_string(r + 1)).SetCaption((*grades)[r]);
    forms::Form& form1 = app.form("Form1");
    // Over an overhang or several spans the combinations with equal
    // strength laminations top and bottom.
    const bool continuous = IsOn(form1, "OHbutton") || IsOn(form1, "Multibutton");
    const char* first = southern_pine ? (continuous ? "GLB 16F-V5 SP/SP" : "GLB 16F-V3 SP/SP")
                                      : (continuous ? "GLB 16F-V6 DF/DF" : "GLB 16F-V2 HF/HF");
    const char* second = southern_pine ? (continuous ? "GLB 24F-V5 SP/SP" : "GLB 24F-V3 SP/SP")
                                       : (continuous ? "GLB 24F-V8 DF/DF" : "GLB 24F-V4 DF/DF");
    form3.Ctl("Label11").SetCaption(first);
    form3.Ctl("Label12").SetCaption(second);
}

// The custom Fb box; a custom values form not loaded yet holds its empty
// design text, so it is not loaded for the species groups.
std::string CustomFbText(state::App& app)
{
    const forms::Form* form2 = app.forms().Find("Form2");
    // An empty text is returned, so the Fb table is filled without a custom value.
    if (form2 == nullptr || !form2->Loaded()) return "";
    return app.form("Form2").Ctl("Text1").Text();
}

}  // namespace

GridBuild BuildQuickPickGridForGroup(state::App& app, forms::Form& form3)
{
    forms::Form& form1 = app.form("Form1");
    const std::int16_t group = criteria::ChosenGroup(form1);
    WriteHeadings(app, form3, group);

    GridBuild build;
    QuickPickInputs in;
    // If the table cannot be filled, the build is marked faulty and in.fb is not read from it, but
    // the grid is still built.
    if (!FillFbDisplayTable(app.fb_display_table, CustomFbText(app))) build.fault = true;
    // A group with no display block also leaves in.fb as constructed.
    if (const std::optional<int> block = FbDisplayBlock(group); block && !build.fault) {
        for (int row = 0; row < 10; ++row) in.fb[row] = app.fb_display_table.At(row, *block);
    }

    const bool repetitive = IsOn(form1, "Rep");
    in.wet = IsOn(form1, "Wet") ? kWetUseFactor : 1.0f;
    // Cr goes into the shared adjustment factors as well as into the inputs: 1.15 under repetitive
    // use, else 1.
    app.adjustment_factors.cr = repetitive ? kRepetitiveFactor : 1.0f;
    form3.Ctl("RepQualify").SetVisible(repetitive);
    // CD comes from the Dur box, rounded to float.
    app.adjustment_factors.cd = numbers::Store(criteria::BoxValue(form1, "Dur"));
    in.cr = app.adjustment_factors.cr;
    in.cd = app.adjustment_factors.cd;
    in.design_moment = app.analysis.design_moment;
    in.southern_pine_breadths = group == kSouthernPineGroup;
    // Custom values use the Southern Pine glulam depth ladder when WidGLB is -1 and SPG is
    // checked. The Southern Pine glulam breadths apply only to the Southern Pine group itself.
    in.southern_pine_ladder = group == kSouthernPineGroup ||
                              (group == criteria::kCustomValuesGroup && app.form("Form2").Ctl("WidGLB").Value() == -1 &&
                               app.form("Form2").Ctl("SPG").IsChecked());
    build.grid = BuildQuickPickGrid(in);
    if (build.grid.AnyFault()) build.fault = true;
    return build;
}

void WriteGridCaptions(state::App& app, forms::Form& form3, const QuickPickGrid& grid)
{
    // Timbers and glued-laminated members take no repetitive-use factor.
    const bool repetitive = IsOn(app.form("Form1"), "Rep");
    for (int cell = 0; cell < kQuickPickCells; ++cell) {
        // Cells 20 and up (6x, glulam, 8x and 10x) are blanked under repetitive use. Faulty cells
        // also get an empty caption.
        const bool offered = !grid.faulty[cell] && !(cell >= 20 && repetitive);
        const std::string caption = offered ? PreliminaryCaption(cell, grid.depth[cell]) : std::string();
        // The cell number is the index of the ht control array.
        form3.Ctl("ht", static_cast<std::int16_t>(cell)).SetCaption(caption);
    }
}

}  // namespace kelvorin::wood
