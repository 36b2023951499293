// The steel panel of the criteria form: the steel settings of the group
// list, the steel type options and the maximum depth help.

#include "criteria/material_group.h"
#include "criteria/material_group_rules.h"

namespace kelvorin::criteria {
namespace {

using forms::Control;
using forms::Form;

constexpr const char* kUnbracedCaption = "Unbraced length in ft";
constexpr const char* kFullyBracedCaption = "Assumed fully braced";
// Tubes need no lateral bracing; flitch plates are analysed fully braced.
constexpr const char* kNoBracingNeeded = "Any";

constexpr const char* kDepthHelp =
    "If you would like to set a maximum desired depth for the steel beam candidates in Form 2, place a "
    "maximum depth in inches in the box to the left.  By clicking on the arrow, a drop down list will show "
    "you all of the available depths from which you may choose.\r\r"
    "Your maximum depth selection does not affect the calculations.  This is just a filter to help you "
    "quickly choose a beam with an appropriate depth in the Selection Form 2.";

void ClearAndHide(Control& check)
{
    check.SetValue(std::int16_t{0});
    check.SetVisible(false);
}

void SetBoxes(Form& form, const char* text, bool enabled)
{
    for (const char* name : {"UBLtext", "CantUBLtext"}) {
        form.Ctl(name).SetText(text);
        form.Ctl(name).SetEnabled(enabled);
    }
}

// The unbraced-length boxes by the steel family already chosen.
void UnbracedByFamily(Form& form)
{
    if (IsChosen(form.Ctl("PLbutton")) || IsChosen(form.Ctl("DblPLbutton"))) {
        form.Ctl("CantUBLtext").SetEnabled(false);
        form.Ctl("CantUBLtext").SetText("0");
        form.Ctl("UBLtext").SetText("0");
        form.Ctl("UBLtext").SetEnabled(false);
        form.Ctl("UBLlabel").SetCaption(kFullyBracedCaption);
    } else if (IsChosen(form.Ctl("TUbutton"))) {
        SetBoxes(form, kNoBracingNeeded, false);
        form.Ctl("UBLlabel").SetCaption(kUnbracedCaption);
    }
}

// W, S, C and MC shapes: analysed with their unbraced lengths, so a tube's
// "Any" becomes "0"; a continuous beam stays fully braced.
void BracedShapeClick(state::App& app, Form& form)
{
    ResetUnlessSuppressed(app);
    auto& ubl = form.Ctl("UBLtext");
    auto& cantUbl = form.Ctl("CantUBLtext");
    if (ubl.Text() == kNoBracingNeeded) {
        ubl.SetText("0");
        cantUbl.SetText("0");
    }
    ubl.SetEnabled(true);
    cantUbl.SetEnabled(true);
    form.Ctl("UBLlabel").SetCaption(kUnbracedCaption);
    if (IsChosen(form.Ctl("Multibutton"))) {
        ubl.SetText("0");
        ubl.SetEnabled(false);
        form.Ctl("UBLlabel").SetCaption(kFullyBracedCaption);
    }
    form.Ctl("DepCombo").SetText("All");
}

void TubeClick(state::App& app, Form& form)
{
    ResetUnlessSuppressed(app);
    SetBoxes(form, kNoBracingNeeded, false);
    form.Ctl("UBLlabel").SetCaption(kUnbracedCaption);
    form.Ctl("DepCombo").SetText("All");
}

void PlateClick(state::App& app, Form& form)
{
    ResetUnlessSuppressed(app);
    SetBoxes(form, "0", false);
    form.Ctl("UBLlabel").SetCaption(kFullyBracedCaption);
    form.Ctl("DepCombo").SetText("All");
}

void DepthHelpClick(state::App& app) { app.platform().ShowMessage(kDepthHelp); }

}  // namespace

void ApplySteelSettings(state::App& app, forms::Form& form)
{
    form.Ctl("group", kSteelGroup).SetValue(true);
    for (const char* name : {"Form2", "Form6", "Form5"}) app.forms().UnloadIfLoaded(name);
    form.Ctl("Reducechk").SetValue(std::int16_t{0});
    form.Ctl("Reducechk").SetEnabled(false);
    form.Ctl("Roofbutton").SetValue(std::int16_t{0});
    ClearAndHide(form.Ctl("Incised"));
    ClearAndHide(form.Ctl("Wet"));
    form.Ctl("Command3D7").SetVisible(false);
    ClearAndHide(form.Ctl("Rep"));
    form.Ctl("Command3D9").SetVisible(false);
    form.Ctl("Frame3D2").SetVisible(false);
    for (const char* name : {"UBLtext", "UBLlabel", "UBL3DHelp"}) form.Ctl(name).SetVisible(true);
    UnbracedByFamily(form);
    for (const char* name : {"StlTypes", "Label48", "DepCombo", "DepBorder"}) form.Ctl(name).SetVisible(true);
    for (const char* name : {"Label6", "Dur", "Command3D15", "Command3D4"}) form.Ctl(name).SetVisible(false);
    form.Ctl("DepthDesHelp").SetVisible(true);
    // Every choice of steel starts again from the program default.
    form.Ctl("ksi50").SetValue(static_cast<std::int16_t>(app.defaults.steel50ksi_flag != 0 ? 1 : 0));
}

void InstallSteelTypes(state::App& app, forms::Form& form)
{
    const auto on = [&app, &form](void (*rule)(state::App&, Form&)) {
        return [&app, &form, rule](Control&) { rule(app, form); };
    };
    // The channel follows the other open shapes, so that it never keeps a
    // tube's "Any".
    for (const char* name : {"WFbutton", "SFbutton", "CFbutton", "MCbutton"}) {
        form.Ctl(name).on_click = on(BracedShapeClick);
    }
    form.Ctl("TUbutton").on_click = on(TubeClick);
    form.Ctl("PLbutton").on_click = on(PlateClick);
    form.Ctl("DblPLbutton").on_click = on(PlateClick);
    form.Ctl("DepthDesHelp").on_click = [&app](Control&) { DepthHelpClick(app); };
}

}  // namespace kelvorin::criteria
