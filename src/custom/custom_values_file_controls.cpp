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
    if (kind == ControlKind::Menu) return form.AddMenu(name, caption, container);
    return form.AddPlaced(kind, name, caption, {box[0], box[1], box[2], box[3]}, container, index);
}

void DesignSclFrame(forms::Form& form)
{
    forms::Control& frame = Ensure(form, ControlKind::Frame, "Frame3D4", "Structural Composite Lumber (SCL)",
                                   nullptr, {720, 360, 9075, 1275});
    frame.SetVisible(false);  // shown for SCL products only
    Ensure(form, ControlKind::Label, "Label29", "Select a manufacturer and a SCL product.", &frame,
           {240, 300, 5400, 225});
    Ensure(form, ControlKind::ComboBox, "Combo1", "", &frame, {240, 600, 5400, 315})
        .SetStyle(forms::ComboStyle::DropDownList);

    forms::Control& sizes = form.Ctl("Frame3D3");
    const std::array<const char*, 5> breadths{"(2) 1-3/4x", "3-1/2x", "5-1/2x", "7x", "1-3/4x"};
    for (std::int16_t i = 0; i < 5; ++i) {
        const float left = 240.0f + 1080 * i;
        Ensure(form, ControlKind::Label, "LVLab", breadths[static_cast<std::size_t>(i)], &sizes,
               {left, 1500, 960, 225}, i)
            .SetVisible(false);
        Ensure(form, ControlKind::Button, "LVLbut", "", &sizes, {left, 1740, 960, 300}, i).SetVisible(false);
    }
}

void DesignFileCommands(state::App& app, forms::Form& form)
{
    forms::Control& values = form.Ctl("Frame3D1");
    // One above the other, left of "OK Calc".
    forms::Control& load = Ensure(form, ControlKind::Button, "LoadVal", "Load...", &values, {5460, 600, 1020, 375});
    forms::Control& save = Ensure(form, ControlKind::Button, "SaveVal", "Save...", &values, {5460, 1020, 1020, 375});
    forms::Control& file = Ensure(form, ControlKind::Menu, "MnuFile", "&File", nullptr, {});
    forms::Control& saveItem =
        Ensure(form, ControlKind::Menu, "MnuSaveCustom", "&Save Values...", &file, {});
    forms::Control& loadItem =
        Ensure(form, ControlKind::Menu, "MnuLoadCustom", "&Load Values...", &file, {});
    saveItem.SetShortcut(forms::Shortcut::Ctrl('S'));
    loadItem.SetShortcut(forms::Shortcut::Ctrl('L'));

    // Loading hides the product note and the two SCL value buttons, which
    // have no place with custom values.
    const auto loadValues = [&app, &form](forms::Control&) {
        if (forms::Control* note = form.Find("boisenote")) note->SetVisible(false);
        files::OpenCustomValues(app);
        for (const char* name : {"LVLLoadDefault", "LVLsavedefault"})
            if (forms::Control* button = form.Find(name)) button->SetVisible(false);
    };
    const auto saveValues = [&app](forms::Control&) { files::SaveCustomValues(app); };
    load.on_click = loadValues;
    loadItem.on_click = loadValues;
    save.on_click = saveValues;
    saveItem.on_click = saveValues;

}

}  // namespace

void DesignForm2FileControls(state::App& app, forms::Form& form)
{
    DesignSclFrame(form);
    DesignFileCommands(app, form);
}

}  // namespace kelvorin::custom
