#include "custom/custom_values_form.h"

#include "custom/custom_entries.h"
#include "custom/custom_values_commands.h"
#include "custom/custom_values_file_controls.h"

#include <array>
#include <string>

#include "custom/scl_products.h"
#include "shell/form_centring.h"

namespace kelvorin::custom {
namespace {

using forms::ControlKind;

using forms::Box;

void DesignBreadthGroup(forms::Form& form)
{
    forms::Control& frame =
        form.AddPlaced(ControlKind::Frame, "Frame3D2", "Select a Custom Breadth Group", {720, 240, 9075, 1395}, nullptr);
    const std::array<const char*, 5> names{"Wid2x", "Wid4x", "Wid6x", "WidGLB", "WidGLBHDR"};
    const std::array<const char*, 5> captions{"2x Dimension lumber (and built-up)", "4x Dimension lumber",
                                              "5x+ Timbers (rectangular and round) ", "Glu-Lam Beams",
                                              "Glu-Lam Headers"};
    const std::array<Box, 5> boxes{{{240, 270, 3300, 255},
                                    {240, 540, 3300, 255},
                                    {240, 810, 3300, 255},
                                    {3660, 270, 2400, 255},
                                    {3660, 540, 2400, 255}}};
    for (std::size_t i = 0; i < names.size(); ++i)
        form.AddPlaced(ControlKind::Option, names[i], captions[i], boxes[i], &frame);
    form.AddPlaced(ControlKind::CheckBox, "SPG", " Use So. Pine 1-3/8\" laminations", {3660, 810, 2520, 255}, &frame)
        .SetVisible(false);
    form.AddPlaced(ControlKind::CheckBox, "MELCheckbox", "MEL Lumber", {240, 1080, 1500, 255}, &frame);
    form.AddPlaced(ControlKind::CheckBox, "MSRCheckbox", "MSR Lumber", {1860, 1080, 1500, 255}, &frame);

    forms::Control& shape = form.AddPlaced(ControlKind::Frame, "FormFrame", "Timber Shape", {6240, 180, 2640, 1095}, &frame);
    form.AddPlaced(ControlKind::Option, "Rectoption", "Rectangular", {120, 270, 1260, 255}, &shape).SetValue(true);
    form.AddPlaced(ControlKind::Option, "Roundoption", "Round", {1440, 270, 1080, 255}, &shape);
    form.AddPlaced(ControlKind::Label, "Label6", "Net Diameter, inches :", {120, 660, 1800, 225}, &shape);
    forms::Control& diameter = form.AddPlaced(ControlKind::TextBox, "Diam", "", {1920, 600, 600, 315}, &shape);
    diameter.SetMaxLength(6);
    diameter.SetToolTip("Enter approximate diameter in inches and decimal fraction, if any.");
    shape.SetVisible(false);
    form.Ctl("Wid2x").SetValue(true);
}

void DesignValueBoxes(forms::Form& form)
{
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3D1", "Values", {720, 1800, 9075, 1755}, nullptr);
    form.AddPlaced(ControlKind::Label, "Label5", "Enter or load base values in psi.  Click on the 'Calculate' button.",
        {240, 270, 6000, 225}, &frame);
    const std::array<const char*, 4> labels{"Label1", "Label2", "Label3", "Label4"};
    const std::array<const char*, 4> captions{"Fb", "Fv", "Fc ", "E x 10"};
    const std::array<const char*, 4> examples{"Label10", "Label11", "Label12", "Label13"};
    const std::array<const char*, 4> example_values{"2250", "190", "650", "1.8"};
    const std::array<std::int32_t, 4> lengths{5, 3, 4, 4};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const float left = 1200.0f + 1080 * i;
        form.AddPlaced(ControlKind::Label, labels[i], captions[i], {left, 600, 900, 225}, &frame);
        form.AddPlaced(ControlKind::TextBox, ("Text" + std::to_string(i + 1)).c_str(), "", {left, 840, 900, 315}, &frame)
            .SetMaxLength(lengths[i]);
        form.AddPlaced(ControlKind::Label, examples[i], example_values[i], {left + 60, 1260, 840, 225}, &frame);
    }
    // Fc with the perpendicular sign, E x 10 with its exponent.
    forms::Control& perpendicular = form.AddPlaced(ControlKind::Label, "Label8", "^", {3600, 600, 180, 225}, &frame);
    perpendicular.SetFontName("Symbol");
    forms::Control& exponent = form.AddPlaced(ControlKind::Label, "Label27", "6", {4920, 540, 180, 225}, &frame);
    exponent.SetFontSize(6.75f);
    form.AddPlaced(ControlKind::Label, "Label9", "Example:", {240, 1260, 900, 225}, &frame);
    form.AddPlaced(ControlKind::CheckBox, "CustomIngradeSP",
        "Using So. Pine values (Cf is included in the NDS Fb for each depth and must match final depth)",
        {240, 1500, 8640, 225}, &frame);
    form.AddPlaced(ControlKind::Button, "CmdEnterValues", "OK Calc", {6600, 780, 1320, 435}, &frame);
}

void DesignSizeRows(forms::Form& form, forms::Control& frame)
{
    struct Row {
        const char* label;
        const char* caption;
        const char* button;
    };
    const std::array<Row, 8> sawn{{{"Label22", "2x", "Button2x"},
                                   {"Label23", "(2) 2x", "Button22x"},
                                   {"Label24", "(3) 2x", "Button32x"},
                                   {"Label25", "(4) 2x", "Button42x"},
                                   {"Label26", "4x", "Button4x"},
                                   {"Label7", "6x", "Button6x"},
                                   {"Label21", "8x", "button8x"},
                                   {"Label28", "10x", "button10x"}}};
    for (std::size_t i = 0; i < sawn.size(); ++i) {
        const float left = 240.0f + 1080 * i;
        form.AddPlaced(ControlKind::Label, sawn[i].label, sawn[i].caption, {left, 1500, 960, 225}, &frame)
            .SetAlignment(forms::Alignment::Center);
        form.AddPlaced(ControlKind::Button, sawn[i].button, "", {left, 1740, 960, 300}, &frame);
    }
    const std::array<const char*, 5> glulam{"3-1/8x", "5-1/8x", "6-3/4x", "8-3/4x", "10-3/4x"};
    for (std::int16_t i = 0; i < 5; ++i) {
        const float left = 240.0f + 1080 * i;
        form.AddPlaced(ControlKind::Label, "LabG", glulam[i], {left, 2100, 960, 225}, &frame, i)
            .SetAlignment(forms::Alignment::Center);
        form.AddPlaced(ControlKind::Button, "ButG", "", {left, 2340, 960, 300}, &frame, i);
    }
    const std::array<Row, 2> headers{{{"Label14", "3-1/2x", "but32"}, {"Label31", "5-1/2x", "But52"}}};
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const float left = 5640.0f + 1080 * i;
        form.AddPlaced(ControlKind::Label, headers[i].label, headers[i].caption, {left, 2100, 960, 225}, &frame)
            .SetAlignment(forms::Alignment::Center);
        form.AddPlaced(ControlKind::Button, headers[i].button, "", {left, 2340, 960, 300}, &frame);
    }
}

void DesignBeamSize(forms::Form& form)
{
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3D3", "Beam Size", {720, 3840, 9075, 2760}, nullptr);
    form.AddPlaced(ControlKind::Label, "Label20",
        "Click on a button below, or type in any valid Kelvorin breadth and depth.  Select 'OK' to test it.",
        {240, 270, 8600, 225}, &frame);
    form.AddPlaced(ControlKind::Label, "Label17", "Species and Grade", {240, 540, 3600, 225}, &frame);
    form.AddPlaced(ControlKind::TextBox, "Text5", "", {240, 780, 3600, 315}, &frame).SetMaxLength(40);
    form.AddPlaced(ControlKind::Label, "Label18", "Breadth", {3960, 540, 1200, 225}, &frame);
    form.AddPlaced(ControlKind::TextBox, "Text6", "", {3960, 780, 1200, 315}, &frame).SetMaxLength(11);
    form.AddPlaced(ControlKind::Label, "Label19", "Depth", {5280, 540, 900, 225}, &frame);
    form.AddPlaced(ControlKind::TextBox, "Text7", "", {5280, 780, 900, 315}, &frame).SetMaxLength(6);
    form.AddPlaced(ControlKind::Button, "CmdTest", "OK Test", {6480, 720, 1320, 435}, &frame);
    form.AddPlaced(ControlKind::Label, "Label16", "", {240, 1170, 8600, 225}, &frame).SetForeColor(forms::kDarkRed);
    DesignSizeRows(form, frame);
}

// The SCL product list, in the SCL frame that shows with the SCL group.
void FillProductList(forms::Form& form)
{
    forms::Control& list = form.Ctl("Combo1");
    for (const char* product : kSclProducts) list.AddItem(product);
}

}  // namespace

void DesignForm2(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin     Custom Values Form 2");
    DesignBreadthGroup(form);
    DesignValueBoxes(form);
    DesignBeamSize(form);
    DesignForm2FileControls(app, form);
    FillProductList(form);
    form.SetClientSize(10515, 6840);
    InstallCustomValuesCommands(app, form);
    InstallCustomEntries(app, form);
    // Placed when it loads and again each time it is shown.
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
}

}  // namespace kelvorin::custom
