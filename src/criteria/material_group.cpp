/*
 * Wires the criteria form's group list and in-grade check box. A click on Combo1 runs
 * GroupListClick, which runs the criteria reset unless suppressed, re-enables the wood factor
 * boxes, sets the unbraced-length boxes by span type, checks INGRADE and Reducechk, and only then
 * maps the list position through kOptionOfPosition to a hidden "group" option. The steel, SCL,
 * custom or plain wood settings that follow overwrite what the earlier steps set, so their order
 * matters. The two mapping functions turn list positions into group options and back.
 */
#include "criteria/material_group.h"

#include <array>
#include <initializer_list>

#include "criteria/form1_wiring.h"
#include "criteria/material_group_rules.h"
#include "criteria/material_group_caption.h"

namespace kelvorin::criteria {
namespace {

using forms::Form;

// Group option chosen by each list position.
constexpr std::array<std::int16_t, 10> kOptionOfPosition{0, 3, 4, 1, 2, 5, 6, 7, 8, 9};
constexpr const char* kUnbracedCaption = "Unbraced length in ft";
constexpr const char* kFullyBracedCaption = "Assumed fully braced";

void UnloadForms(state::App& app, std::initializer_list<const char*> names)
{
    for (const char* name : names) app.forms().UnloadIfLoaded(name);
}

void ChooseGroup(Form& form, std::int16_t option) { form.Ctl("group", option).SetValue(true); }

// Step 3: the unbraced-length boxes as the span type allows them.
void UnbracedBySpanType(Form& form)
{
    auto& ubl = form.Ctl("UBLtext");
    auto& cantUbl = form.Ctl("CantUBLtext");
    auto& label = form.Ctl("UBLlabel");
    if (IsChosen(form.Ctl("Multibutton"))) {
        cantUbl.SetEnabled(false);
        cantUbl.SetText("");
        ubl.SetText("");
        ubl.SetEnabled(false);
        label.SetCaption(kFullyBracedCaption);
        return;
    }
    ubl.SetVisible(true);
    label.SetVisible(true);
    form.Ctl("UBL3DHelp").SetVisible(true);
    cantUbl.SetEnabled(true);
    ubl.SetEnabled(true);
    label.SetCaption(kUnbracedCaption);
}

// Does the reverse of ApplySteelSettings: it shows the wood factor controls and hides the steel
// panel. It zeroes Incised, Wet and Rep on every wood choice but never enables them, so any
// disabling done before it stays.
void WoodSettings(Form& form)
{
    for (const char* name : {"Incised", "Wet"}) {
        form.Ctl(name).SetValue(std::int16_t{0});
        form.Ctl(name).SetVisible(true);
    }
    form.Ctl("Command3D7").SetVisible(true);
    form.Ctl("Rep").SetValue(std::int16_t{0});
    form.Ctl("Rep").SetVisible(true);
    form.Ctl("Command3D9").SetVisible(true);
    form.Ctl("Frame3D2").SetVisible(true);
    form.Ctl("Command3D10").SetEnabled(true);
    form.Ctl("Command3D28").SetEnabled(true);
    for (const char* name : {"StlTypes", "Label48", "DepCombo", "DepBorder"}) form.Ctl(name).SetVisible(false);
    for (const char* name : {"Label6", "Dur", "Command3D15", "Command3D4"}) form.Ctl(name).SetVisible(true);
    form.Ctl("DepthDesHelp").SetVisible(false);
}

// SCL beams are analysed fully braced under NDS 1997 and take no wet-use or
// incising factor.
void SclSettings(state::App& app, Form& form)
{
    UnloadForms(app, {"Form22", "Form23", "Form2"});
    ChooseGroup(form, kSclGroup);
    auto& ubl = form.Ctl("UBLtext");
    auto& cantUbl = form.Ctl("CantUBLtext");
    cantUbl.SetText("");
    ubl.SetText("");
    // Only the 1997 edition counts as fully braced; under any other edition the boxes stay empty
    // and enabled for the user's lengths.
    const bool fullyBraced = app.nds.Current() == state::Nds::E1997;
    cantUbl.SetEnabled(!fullyBraced);
    ubl.SetEnabled(!fullyBraced);
    form.Ctl("UBLlabel").SetCaption(fullyBraced ? kFullyBracedCaption : kUnbracedCaption);
    if (fullyBraced) {
        cantUbl.SetText("0");
        ubl.SetText("0");
    }
    form.Ctl("Wet").SetValue(std::int16_t{0});
    form.Ctl("Incised").SetValue(std::int16_t{0});
    form.Ctl("Incised").SetEnabled(false);
    form.Ctl("Rep").SetValue(std::int16_t{0});
    form.Ctl("Wet").SetEnabled(false);
    // Not under hips and valleys: their loads take no spacing factor.
    if (!IsChosen(form.Ctl("IncButton"))) form.Ctl("Rep").SetEnabled(true);
    // Runs last, so Incised, Wet and Rep end up visible and zeroed but still disabled from the
    // steps above.
    WoodSettings(form);
}

// The steel and SCL branches return before WoodSettings; SclSettings calls it itself. A position
// of -1 chooses no option but still applies the wood settings.
void ApplyGroupOfPosition(state::App& app, Form& form, std::int16_t position)
{
    if (position == ListPositionOfGroupOption(kSteelGroup)) {
        ApplySteelSettings(app, form);
        return;
    }
    if (position == ListPositionOfGroupOption(kSclGroup)) {
        SclSettings(app, form);
        return;
    }
    if (position == ListPositionOfGroupOption(kCustomValuesGroup)) {
        ChooseGroup(form, kCustomValuesGroup);
        UnloadForms(app, {"Form22", "Form23", "Form2"});
    } else if (position >= 0) {
        ChooseGroup(form, GroupOptionOfListPosition(position));
        UnloadForms(app, {"Form2", "Form22", "Form23"});
    }
    WoodSettings(form);
}

void InGradeClick(state::App& app, Form& form)
{
    ResetUnlessSuppressed(app);
    form.SetCaption(InGradeCaption(app.nds));
}

}  // namespace

// Out-of-range positions, such as -1 or 10, give -1 instead of reading past the table.
std::int16_t GroupOptionOfListPosition(std::int16_t position)
{
    if (position < 0 || position >= static_cast<std::int16_t>(kOptionOfPosition.size())) return -1;
    return kOptionOfPosition[static_cast<std::size_t>(position)];
}

// A linear search over the ten positions; because the table is a permutation of 0 to 9, each of
// those options is found exactly once and any other value gives -1.
std::int16_t ListPositionOfGroupOption(std::int16_t option)
{
    for (std::size_t i = 0; i < kOptionOfPosition.size(); ++i) {
        if (kOptionOfPosition[i] == option) return static_cast<std::int16_t>(i);
    }
    return -1;
}

// Returns the Index of the first chosen member in the array's order, which is the group option,
// not the list position.
std::int16_t ChosenGroup(forms::Form& form1)
{
    for (forms::Control* option : form1.Array("group")) {
        if (IsChosen(*option)) return option->Index();
    }
    return -1;
}

void GroupListClick(state::App& app)
{
    Form& form = app.form("Form1");
    ResetUnlessSuppressed(app);
    form.Ctl("Wet").SetEnabled(true);
    form.Ctl("Incised").SetEnabled(true);
    if (!IsChosen(form.Ctl("IncButton"))) form.Ctl("Rep").SetEnabled(true);
    UnbracedBySpanType(form);
    form.Ctl("INGRADE").SetEnabled(true);
    form.Ctl("INGRADE").SetValue(std::int16_t{1});
    form.Ctl("Reducechk").SetValue(std::int16_t{1});
    form.Ctl("Reducechk").SetEnabled(true);
    // Applied last so that the group's own settings win: choosing steel, for example, unchecks and
    // disables the Reducechk box that was just checked and enabled.
    ApplyGroupOfPosition(app, form, form.Ctl("Combo1").ListIndex());
}

// The handlers keep app and form by reference, so both must outlive the controls that hold them.
void InstallMaterialGroup(state::App& app, forms::Form& form)
{
    form.Ctl("Combo1").on_click = [&app](forms::Control&) { GroupListClick(app); };
    form.Ctl("INGRADE").on_click = [&app, &form](forms::Control&) { InGradeClick(app, form); };
    InstallSteelTypes(app, form);
}

}  // namespace kelvorin::criteria
