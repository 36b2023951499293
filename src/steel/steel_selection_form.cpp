/*
 * Lays out Form22 from top to bottom and wires its events. DesignForm22 adds the menus, the test
 * entry frame, the family panel, the loads line and the candidate list. It then places the status
 * lines under the list by the frame's measured height and sizes the client area to fit. Loading
 * centres the form, and each activation runs ActivateForm22. InstallCommands attaches click
 * handlers by control name, so it runs only after every design step has created its controls.
 */
#include "steel/steel_selection_form.h"

#include "shell/exit_question.h"
#include "shell/form_centring.h"
#include "steel/steel_database_listing.h"
#include "steel/steel_pictograms.h"
#include "steel/steel_selection_design.h"
#include "steel/steel_selection_help.h"
#include "steel/steel_selection_menus.h"
#include "steel/steel_selection_paging.h"
#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {
namespace {

using forms::Box;
using forms::ControlKind;

void DesignMenus(forms::Form& form)
{
    // Back stands alone on the menu bar; Exit sits under File and Criteria Form1 under Goto. Their
    // handlers come from InstallSelectionMenus.
    form.AddMenu("backmnu", "<- &Back");
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuExit", "E&xit", &file);
    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuCriteria", "&Criteria Form1", &go);
    form.AddMenu("MnuHelp", "&Help");
}

// The format example: its head, the example designation and the family's
// designation pattern, which the activation sets one or two lines high.
void DesignFormatExample(forms::Form& form, forms::Control& frame)
{
    forms::Control& panel = form.AddPlaced(ControlKind::Panel, "Panel3D2", "", {120, 1230, 5880, 600}, &frame);
    form.AddPlaced(ControlKind::Label, "Label12", "Format Example", {120, 324, 1320, 192}, &panel)
        .SetForeColor(forms::kDarkRed);
    form.AddPlaced(ControlKind::Label, "StlFormatLabel", "W 8x 18", {1500, 324, 1620, 192}, &panel).SetFontBold(true);
    // Word wrap lets ShowProgress make Label4 two lines high (372 from top 168) for the long
    // designation patterns.
    form.AddPlaced(ControlKind::Label, "Label4", "Depth x Weight", {3240, 324, 1920, 192}, &panel).SetWordWrap(true);
}

void DesignEntry(forms::Form& form)
{
    forms::Control& frame =
        form.AddPlaced(ControlKind::Frame, "Frame3D1", "Test Selection", {240, 120, 6120, 1920}, nullptr);
    form.AddPlaced(ControlKind::Label, "Label1",
                   "Enter any valid Kelvorin steel size here or click on a 'Quickpick' button below.",
                   {120, 270, 5880, 420}, &frame)
        .SetWordWrap(true);
    // StlChoice holds the size that OK Test checks. Command3D2 is the entry's help button, wired
    // by InstallSelectionHelp.
    form.AddPlaced(ControlKind::TextBox, "StlChoice", "", {120, 780, 2400, 315}, &frame);
    form.AddPlaced(ControlKind::Button, "CmdOK", "OK Test", {2640, 750, 1215, 375}, &frame);
    form.AddPlaced(ControlKind::Button3D, "Command3D2", "", {3975, 810, 255, 255}, &frame).SetPictureName("tip");
    DesignFormatExample(form, frame);
}

// The design moment and the reactions, between the entry and the list.
void DesignLoadsLine(forms::Form& form)
{
    // One row at y = 2175, between the entry frame's bottom (120 + 1920 = 2040) and the list's top
    // at 2520.
    form.AddPlaced(ControlKind::Label, "StlMoment", "", {240, 2175, 3120, 225}, nullptr);
    form.AddPlaced(ControlKind::Label, "StlReac1", "", {3480, 2175, 2520, 225}, nullptr);
    form.AddPlaced(ControlKind::Label, "StlReac2", "", {6120, 2175, 2640, 225}, nullptr);
}

// The bracing line (first the progress text) and the selection status.
void DesignStatusLines(forms::Form& form, float top)
{
    form.AddPlaced(ControlKind::Panel, "StlPanel", "", {240, top, 8520, 330}, nullptr);
    // StlStatis stands 420 twips below StlPanel's top, which leaves a 90-twip gap under its
    // 330-high row.
    form.AddPlaced(ControlKind::Panel, "StlStatis", "", {240, top + 420, 8520, 360}, nullptr).SetBorderStyle(1);
}

void InstallCommands(state::App& app, forms::Form& form)
{
    InstallPaging(app, form);
    InstallSelectionHelp(app, form);
    InstallSelectionMenus(app, form);
    // Steeldatabasecmd is created by DesignCandidateList, so this lookup needs the list designed
    // first.
    form.Ctl("Steeldatabasecmd").on_click = [&app](forms::Control&) { ShowSteelDatabase(app); };
    WireSteelChoice(app, form);
    shell::InstallCloseRule(app, form);
}

}  // namespace

void DesignForm22(state::App& app, forms::Form& form)
{
    constexpr float kListTop = 2520;
    form.SetCaption(" Kelvorin     Steel Selection Form 2");
    DesignMenus(form);
    DesignEntry(form);
    DesignFamilyPanel(form, {6480, 195, 2280, 1845});
    DesignLoadsLine(form);
    design::DesignCandidateList(form, kListTop);
    // The list frame is 720 + 7 × 315 + 435 = 3360 high, so list_bottom = 5880 and the status
    // lines start at 6000.
    const float list_bottom = kListTop + form.Ctl("Frame3D2").Height();
    DesignStatusLines(form, list_bottom + 120);
    // The height adds a 120 gap, StlPanel's 420-twip step, StlStatis's 360 and a 120 margin. With
    // list_bottom 5880 that gives 6900.
    form.SetClientSize(9000, list_bottom + 120 + 420 + 360 + 120);
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form& self) { ActivateForm22(app, self); };
    InstallCommands(app, form);
}

}  // namespace kelvorin::steel
