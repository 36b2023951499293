// The heading across the top of the tool and the "Member Attributes" frame:
// V, b and d with the member sketch, member type, species, Fv, edition, the
// adjustment factors and the standard sizes button.

#include "notch/notch_tool_design.h"
#include "notch/notch_tool_parts.h"

namespace kelvorin::notch::design {
namespace {

using forms::ControlKind;

constexpr float kMemberFrameWidth = 5160;
// The width shared by controls that span the frame, leaving 120 twips at each side.
constexpr float kFullWidth = kMemberFrameWidth - 240;

// The sketch beside V, b and d: a rectangle for sawn and glu-lam members,
// a circle with its diameter for a round one (shown by the member type).
void DesignMemberSketch(forms::Form& form, forms::Control* frame)
{
    // The circle fills the 1080 square. The rectangle is 360 narrower and inset by 180, so it
    // spans 3480 to 4200, centred inside the circle's 3300 to 4380.
    constexpr float left = 3300, top = 300, size = 1080;
    forms::Control& rectangle =
        form.AddPlaced(ControlKind::Shape, "RecShape", "", {left + 180, top, size - 360, size}, frame);
    rectangle.SetShape(forms::ShapeKind::Rectangle);
    rectangle.SetBorderWidth(2);
    // B sits under the rectangle, at 300 + 1080 + 30 = 1410.
    Caption(form, "bLabel", "B", {left + 420, top + size + 30, 240, kLabelHeight}, frame)
        .SetAlignment(forms::Alignment::Center);
    // D stands at 4260, just right of the rectangle's edge at 4200, level with its middle.
    Caption(form, "dLabel", "D", {left + size - 120, top + size / 2 - 110, 240, kLabelHeight}, frame);

    forms::Control& circle = form.AddPlaced(ControlKind::Shape, "Rdshape", "", {left, top, size, size}, frame);
    circle.SetShape(forms::ShapeKind::Circle);
    circle.SetBorderWidth(2);
    // The line gets an empty box and is placed by its ends: a horizontal diameter at 840, running
    // from 3300 to 4380.
    forms::Control& diameter = form.AddPlaced(ControlKind::Line, "diamline", "", {}, frame);
    diameter.SetLineEnds(left, top + size / 2, left + size, top + size / 2);
    Caption(form, "diamlabel", "D", {left + size / 2 - 120, top + size / 2 - 255, 240, kLabelHeight}, frame)
        .SetAlignment(forms::Alignment::Center);
}

}  // namespace

void DesignHeadingFrame(forms::Form& form)
{
    // The heading spans the client width less 120 at each side, 11280 twips.
    forms::Control& frame =
        form.AddPlaced(ControlKind::Frame, "Frame1General", "", {120, 60, kToolClientWidth - 240, 780});
    struct Field {
        const char* label;
        const char* caption;
        const char* box;
        std::int32_t max_length;
        float width;
    };
    const Field fields[] = {{"ProjectLabel", "Project Name", "ProjectNameTV", 30, 2880},
                            {"DescriptionLabel", "Description", "DescriptionTV", 35, 3240},
                            {"LocationLabel", "Location", "LocationTV", 35, 3240},
                            {"DateLabel", "Date", "DateTV", 10, 1200}};
    // The fields run left to right with 120-twip gaps: 120 to 3000, 3120 to 6360, 6480 to 9720 and
    // 9840 to 11040, all inside the 11280 frame.
    float left = 120;
    for (const Field& field : fields) {
        Caption(form, field.label, field.caption, {left, 150, field.width, kLabelHeight}, &frame);
        EntryBox(form, field.box, {left, 390, field.width, kEntryHeight}, field.max_length, &frame);
        left += field.width + 120;
    }
}

void DesignMemberFrame(forms::Form& form)
{
    // The frame ends at 960 + 6120 = 7080, 120 above the client area's bottom of 7200.
    forms::Control& frame =
        form.AddPlaced(ControlKind::Frame, "Frame1", "Member Attributes", {120, 960, kMemberFrameWidth, 6120});
    // The rows stand 420 twips apart, each at `left` 120, so their boxes start at 840.
    AddEntryRow(form, {"Vbutton", "V=", "MaxVtextbox", 8, "VUnitLabel", "lbs."}, 120, 300, &frame);
    AddEntryRow(form, {"Bbutton", "b=", "breadthtextbox", 8, "BUnitLabel", "in."}, 120, 720, &frame);
    AddEntryRow(form, {"Dbutton", "d=", "depthtextbox", 8, "DUnitLabel", "in."}, 120, 1140, &frame);
    DesignMemberSketch(form, &frame);

    Caption(form, "MemberTypeLabel", "Select Member Type / Shape", {120, 1740, kFullWidth, kLabelHeight}, &frame);
    DropDownList(form, "MemberListBox", {120, 1980, kFullWidth, kListHeight}, &frame);
    Caption(form, "SpecieLabel", "Select Specie or enter Custom", {120, 2460, kFullWidth, kLabelHeight}, &frame);
    // A drop-down combo takes typed text, so a custom species can be entered, unlike the drop-down
    // lists.
    form.AddPlaced(ControlKind::ComboBox, "SpecieCombo", "SpecieCombo", {120, 2700, kFullWidth, kListHeight}, &frame)
        .SetStyle(forms::ComboStyle::DropDownCombo);

    AddEntryRow(form, {"Fvbutton", "Fv=", "Fvtextbox", 6, "Label21", "psi"}, 120, 3180, &frame);
    HelpButton(form, "NDSbutton", "NDS=", 120, 3600, &frame);
    // The edition list sits at 840, the left of the rows' entry boxes.
    DropDownList(form, "NDSyearList", {840, 3600, kEntryWidth, kListHeight}, &frame);

    Caption(form, "FactorsLabel", "Select Adjustment Factors", {120, 4080, kFullWidth, kLabelHeight}, &frame);
    HelpButton(form, "Cmbutton", "Cm=", 120, 4320, &frame);
    form.AddPlaced(ControlKind::CheckBox, "WetUseCheckbox", "Wet Use Factor = 1.0", {840, 4320, 3960, 285}, &frame);
    HelpButton(form, "Chbutton", "Ch=", 120, 4740, &frame);
    form.AddPlaced(ControlKind::CheckBox, "NoSplitCheckbox", "Shear Factor = 1.0", {840, 4740, 3960, 285}, &frame);
    HelpButton(form, "Cdbutton", "Cd=", 120, 5160, &frame);
    DropDownList(form, "DurListbox", {840, 5160, kEntryWidth, kListHeight}, &frame);
    // DurLabel starts blank. It sits 60 past the duration list (840 + 1080 + 60 = 1980) and 45
    // lower, so its text lines up with the list.
    Caption(form, "DurLabel", "", {1980, 5205, 2940, kLabelHeight}, &frame);

    // The button spans the frame's inner width, below the Cd row.
    form.AddPlaced(ControlKind::Button, "StdSizeCmd", "Select Standard Sizes...", {120, 5640, kFullWidth, 375}, &frame);
}

}  // namespace kelvorin::notch::design
