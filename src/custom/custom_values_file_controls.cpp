#include "custom/custom_values_file_controls.h"

#include <array>

#include "files/custom_values_file.h"

namespace kelvorin::custom {
namespace {

using forms::ControlKind;

// Adds the control unless the form's design has it already.
forms::Control& Ensure(forms::Form& form, ControlKind kind, const char* name, const char* caption,
                       forms::Control* container, std::array<float, 4> box, std::int16_t index = -1)
{
    if (forms::Control* existing = form.Find(name, index)) return *existing;
    return form.AddPlaced(kind, name, caption, {box[0], box[1], box[2], box[3]}, container, index);
}

void DesignSclFrame(forms::Form& form)
{
    forms::Control& frame = Ensure(form, ControlKind::Frame, "Frame3D4", "Structural Composite Lumber (SCL)",
                                   nullptr, {720, 360, 9075, 1275});
    frame.SetVisible(false);  // shown for SCL products only
    Ensure(form, ControlKind::Label, "Label29", "Select a manufacturer and a SCL product.", &frame,
           {240, 270, 5400, 225});
    forms::Control& panel = Ensure(form, ControlKind::Panel, "Panel3D2", "", &frame, {240, 510, 5400, 375});
    Ensure(form, ControlKind::ComboBox, "Combo1", "", &panel, {30, 30, 5340, 315})
        .SetStyle(forms::ComboStyle::DropDownList);
    Ensure(form, ControlKind::Label, "LVLname", "", &frame, {240, 945, 4800, 225});
    Ensure(form, ControlKind::Button, "Command2", "Manufacturers", &frame, {6000, 270, 2400, 375});
    Ensure(form, ControlKind::Button, "Command3", "SCL Basics (Read This)", &frame, {6000, 720, 2400, 375});
    Ensure(form, ControlKind::Button3D, "Command3D2", "", &frame, {5160, 960, 195, 195}).SetPictureName("tip");

    forms::Control& sizes = form.Ctl("Frame3D3");
    const std::array<const char*, 5> breadths{"(2) 1-3/4x", "3-1/2x", "5-1/2x", "7x", "1-3/4x"};
    for (std::int16_t i = 0; i < 5; ++i) {
        const float left = 240.0f + 1080 * i;
        Ensure(form, ControlKind::Label, "LVLab", breadths[static_cast<std::size_t>(i)], &sizes,
               {left, 1905, 960, 225}, i)
            .SetAlignment(forms::Alignment::Center);
        Ensure(form, ControlKind::Button, "LVLbut", "", &sizes, {left, 2130, 960, 300}, i).SetVisible(false);
    }
}

// The SCL values buttons stand where the custom values file buttons do:
// the form shows one pair or the other.
void DesignSclValueButtons(forms::Form& form)
{
    forms::Control& values = form.Ctl("Frame3D1");
    Ensure(form, ControlKind::Button, "LVLLoadDefault", "Load", &values, {5460, 600, 1020, 375}).SetVisible(false);
    forms::Control& save = Ensure(form, ControlKind::Button, "LVLsavedefault", "Save", &values, {5460, 1020, 1020, 375});
    save.SetToolTip("Save your values to the hard drive.");
    save.SetVisible(false);
}

constexpr const char* kNameBeforeSaving =
    "Please enter the species name and grade designation (below) for your custom values before saving.";

void DesignFileCommands(state::App& app, forms::Form& form)
{
    forms::Control& values = form.Ctl("Frame3D1");
    // One above the other, left of "OK Calc".
    forms::Control& load = Ensure(form, ControlKind::Button, "LoadVal", "Load...", &values, {5460, 600, 1020, 375});
    forms::Control& save = Ensure(form, ControlKind::Button, "SaveVal", "Save...", &values, {5460, 1020, 1020, 375});

    // Loading hides the product note and the two SCL value buttons, which
    // have no place with custom values.
    const auto loadValues = [&app, &form](forms::Control&) {
        form.Ctl("boisenote").SetVisible(false);
        files::OpenCustomValues(app);
        form.Ctl("LVLLoadDefault").SetVisible(false);
        form.Ctl("LVLsavedefault").SetVisible(false);
    };
    load.on_click = loadValues;
    form.Ctl("MnuLoadCustom").on_click = loadValues;
    // The button asks for the member's name first (a name of blanks is a
    // name); the menu item saves at once.
    save.on_click = [&app, &form](forms::Control&) {
        if (form.Ctl("Text5").Text().empty()) {
            app.platform().ShowMessage(kNameBeforeSaving);
            return;
        }
        files::SaveCustomValues(app);
    };
    form.Ctl("MnuSaveCustom").on_click = [&app](forms::Control&) { files::SaveCustomValues(app); };
}

}  // namespace

void DesignForm2FileControls(state::App& app, forms::Form& form)
{
    DesignSclFrame(form);
    DesignSclValueButtons(form);
    DesignFileCommands(app, form);
}

}  // namespace kelvorin::custom
