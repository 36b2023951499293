/*
 * Runs the selection form's activation. Unless the grid is already current
 * (quick_pick_current_flag -1), it writes the pretest notice, the in-grade caption and the moment
 * and reaction labels, then builds the quick-pick grid. On the custom values group it sizes the
 * breadth buttons and stops; otherwise it captions the cells and confirms each one with a search.
 * It then shows the selection status, marks the grid current and, when load_and_print_flag is -1,
 * runs the OK test. Steps run under Trapped, so an arithmetic fault shows a message and the next
 * step still runs.
 */
#include "wood/selection_activation.h"

#include <array>
#include <string>
#include <utility>

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/calendar_time.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "shell/form_centring.h"
#include "wood/custom_breadth_buttons.h"
#include "wood/custom_pretest.h"
#include "wood/grid_searches.h"
#include "wood/quick_pick_build.h"
#include "wood/selection_commands.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::wood {
namespace {

// Runs one step under the activation's trap: a fault shows the message
// and the activation goes on with its next step.
template <typename Step>
void Trapped(state::App& app, Step&& step)
{
    // Only numbers::ArithmeticError is caught; any other exception passes to the caller.
    try {
        std::forward<Step>(step)();
    } catch (const numbers::ArithmeticError&) {
        app.platform().ShowMessage(kActivationError, platform::MsgIcon::Exclamation);
    }
}

void EmptyTestBoxes(forms::Form& form3)
{
    for (const char* box : {"Text1", "Text2", "Text3"}) form3.Ctl(box).SetText("");
}

void WriteResultLabels(state::App& app, forms::Form& form3)
{
    const state::BeamAnalysisResults& results = app.analysis;
    form3.Ctl("MOMENT").SetCaption("Max Moment = " + numbers::FormatNumber(results.design_moment, "#,###") +
                                   " ft-lbs");
    form3.Ctl("Reac1").SetCaption("Reaction 1 = " + numbers::FormatNumber(results.r1_total, "#,##0"));
    form3.Ctl("Reac2").SetCaption("Reaction 2 = " + numbers::FormatNumber(results.r2_total, "#,###"));
}

// The species road: captions shown first, then every one confirmed.
void SearchGrid(state::App& app, forms::Form& form3, const QuickPickGrid& grid)
{
    WriteGridCaptions(app, form3, grid);
    form3.Refresh();
    // A pretest_flag of -1 keeps LSMR from showing its fault message for each searched size.
    app.session.pretest_flag = -1;
    if (CheckBeforeSearch(app) == SearchPrecondition::Stop) {
        // No size of the group can be checked: none is proposed.
        for (forms::Control* cell : form3.Array("ht")) cell->SetCaption("");
    } else {
        SearchSawnGridSizes(app);
    }
    form3.Ctl("WoodStatisPanel").SetCaption("");
    EmptyTestBoxes(form3);
}

void SizeCustomButtons(state::App& app, const QuickPickGrid& grid)
{
    SizeCustomBreadthButtons(app, grid);
    // The precondition's result is ignored here; the custom buttons are pretested either way.
    CheckBeforeSearch(app);
    PretestCustomButtons(app);
}

// Steps 3 to 8; false on the custom values road, which ends there.
bool BuildGrid(state::App& app, forms::Form& form3)
{
    form3.Ctl("RepQualify").SetVisible(false);
    form3.Ctl("WoodStatisPanel").SetCaption(kPretestingNotice);
    EmptyTestBoxes(form3);
    form3.Ctl("LabelINGRADE").SetCaption(InGradeCaption(criteria::IsOn(app.form("Form1"), "INGRADE"), app.nds));
    WriteResultLabels(app, form3);
    GridBuild build;
    // If the build throws, build keeps its default value and Trapped shows the message.
    Trapped(app, [&] { build = BuildQuickPickGridForGroup(app, form3); });
    // A fault shows once for the whole grid; its cells show no size.
    if (build.fault) app.platform().ShowMessage(kActivationError, platform::MsgIcon::Exclamation);
    // The custom values road skips the grid search, and the activation returns before the status
    // line is shown.
    const bool custom = criteria::ChosenGroup(app.form("Form1")) == criteria::kCustomValuesGroup;
    if (custom) {
        Trapped(app, [&] { SizeCustomButtons(app, build.grid); });
        return false;
    }
    Trapped(app, [&] { SearchGrid(app, form3, build.grid); });
    return true;
}

std::string StatusLine(state::App& app)
{
    const std::string& status = app.selection.selection_status_text;
    // Dated as m/dd/yy from the platform clock.
    const std::string date = numbers::FormatTime(app.platform().Now(), "m/dd/yy");
    const std::string& member = app.selection.selected_member_text;
    if (status == "Fail") return " Selection: " + member + "  - Status: Fails" + " - Date: " + date;
    if (status == "OK") return " Selection: " + member + "  - Status: OK" + " - Date: " + date;
    // Fail and OK each produce a status line; an empty status reads None; any other status leaves
    // the panel blank.
    if (status.empty()) return "   Selection:  None";
    return "";
}

void ShowSelectionStatus(state::App& app, forms::Form& form3)
{
    forms::Control& panel = form3.Ctl("WoodStatisPanel");
    panel.SetCaption("");
    // A saved selection restores its breadth, depth and species into the test boxes under Form1's
    // SavePanel caption.
    if (app.selection.saved_selection_flag) {
        panel.SetCaption(app.form("Form1").Ctl("SavePanel").Caption());
        form3.Ctl("Text1").SetText(app.selection.selected_breadth_text);
        form3.Ctl("Text2").SetText(app.selection.selected_depth_text);
        form3.Ctl("Text3").SetText(app.selection.selected_species_text);
    } else {
        panel.SetCaption(StatusLine(app));
    }
    // Marks the grid current so the next activation skips BuildGrid.
    app.session.quick_pick_current_flag = -1;
    bool any = false;
    // If every cell caption is empty, the no-depths notice replaces the status line.
    for (forms::Control* cell : form3.Array("ht")) any = any || !cell->Caption().empty();
    if (!any) panel.SetCaption(kNoDepthsNotice);
}

}  // namespace

std::string InGradeCaption(bool in_grade, const state::NdsEdition& nds)
{
    // Empty when in-grade is off; otherwise names the year that NdsYear gives for the edition used
    // in captions.
    if (!in_grade) return "";
    return "Using NDS " + std::to_string(state::NdsYear(nds.NamedInCaptions())) + " Values";
}

void ActivateSelectionForm(state::App& app, forms::Form& form3)
{
    shell::CenterFormOnScreen(app, form3);
    // A current grid is not rebuilt; a false from BuildGrid (custom values) ends the activation
    // here.
    if (app.session.quick_pick_current_flag != -1 && !BuildGrid(app, form3)) return;
    ShowSelectionStatus(app, form3);
    // Only a load-and-print activation runs the test straight away.
    if (app.session.load_and_print_flag != -1) return;
    OkTest(app);
    // A test that did not reach the report leaves the form to the user.
    if (form3.Visible()) app.session.load_and_print_flag = 0;
}

}  // namespace kelvorin::wood
