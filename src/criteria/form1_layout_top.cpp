// The top of the criteria form (identification, span, unbraced lengths,
// material list) and its bottom (commands, status line, the hidden groups).

#include <array>

#include "criteria/form1_colors.h"
#include "criteria/form1_controls.h"
#include "criteria/form1_layout.h"

namespace kelvorin::criteria::design {
namespace {

using forms::ControlKind;

// The identification row is at 120, the captions of the span row at 540, and its boxes at 780.
constexpr float kTopRow = 120;
constexpr float kCaptionRow = 540;
constexpr float kBoxRow = 780;

forms::Control& RightAligned(forms::Control& label)
{
    label.SetAlignment(forms::Alignment::Right);
    return label;
}

}  // namespace

void DesignIdentification(forms::Form& form)
{
    // Each label is 45 below its box top and right-aligned, so its text ends just short of the
    // box.
    RightAligned(AddLabel(form, "ProjLabel", "Project", {120, kTopRow + 45, 600, kLabelHeight}));
    // The identification boxes take at most 35, 25 and 30 characters.
    AddTextBox(form, "Proj", 35, {780, kTopRow, 3900, kBoxHeight});
    RightAligned(AddLabel(form, "IDLabel", "ID", {4800, kTopRow + 45, 300, kLabelHeight}));
    AddTextBox(form, "ID", 25, {5160, kTopRow, 2160, kBoxHeight});
    RightAligned(AddLabel(form, "ItemLabel", "Item", {7440, kTopRow + 45, 480, kLabelHeight}));
    AddTextBox(form, "Descrip", 30, {7980, kTopRow, 3060, kBoxHeight});
}

void DesignSpanRow(forms::Form& form)
{
    AddLabel(form, "SpanLabel", "Span Length in ft", {120, kCaptionRow, 1680, kLabelHeight});
    AddNumberBox(form, "Span", -1, 5, {120, kBoxRow, 900, kBoxHeight});
    AddTipButton(form, "Command3D5", 1080, kBoxRow + 30);

    // The span box stands at 5,280; overhanging moves it to 5,040 so that
    // the overhang's blue box at 5,640 stands beside it.
    forms::Control& caption =
        AddLabel(form, "UBLlabel", "Unbraced Length in ft", {4320, kCaptionRow, 2520, kLabelHeight});
    caption.SetAlignment(forms::Alignment::Center);
    // The 555-wide box at 5280 would reach 5835, past the overhang box at 5640. That overlap is
    // why the comment above has it moved.
    AddNumberBox(form, "UBLtext", -1, 5, {5280, kBoxRow, 555, kBoxHeight});
    forms::Control& overhang = AddNumberBox(form, "CantUBLtext", -1, 5, {5640, kBoxRow, 555, kBoxHeight});
    overhang.SetBackColor(kOverhangNavy);
    overhang.SetForeColor(kBoxWhite);
    overhang.SetVisible(false);  // shown for overhanging beams only
    AddTipButton(form, "UBL3DHelp", 6300, kBoxRow + 30);

    // The ingrade check starts checked, with a value of 1.
    forms::Control& ingrade = AddCheck(form, "INGRADE", "Ingrade switch", {7200, kBoxRow + 15, 1560, 270});
    ingrade.SetValue(std::int16_t{1});

    // The material group list is a drop-down list. No items are added here.
    forms::Control& group = form.Add(ControlKind::ComboBox, "Combo1");
    group.SetStyle(forms::ComboStyle::DropDownList);
    group.SetToolTip("Select Steel, SCL's, Custom or Wood Species Groups here.");
    group.Move(9000, kBoxRow, 4200, kBoxHeight);
}

void DesignCommands(forms::Form& form)
{
    // The two buttons span 9000 to 11040 and 11160 to 13200. The calculate button below them spans
    // the whole 9000 to 13200.
    AddButton(form, "ViewDiagrmbutton", "Load Diagram", {9000, 5460, 2040, 420})
        .SetToolTip("Click to view a diagram of loads entered.");
    AddButton(form, "NoteButton", " Add Notes", {11160, 5460, 2040, 420})
        .SetToolTip("Click to add custom notes about loads for the printout. ");
    forms::Control& calculate = AddButton(form, "CmdOK", "OK Calculate", {9000, 6060, 4200, 840});
    calculate.SetFontBold(true);
    calculate.SetFontSize(12);

    // The status line runs across the form's foot, from 120 to 13200 and from 7020 to 7320.
    forms::Control& status = form.Add(ControlKind::Panel, "SavePanel");
    status.SetAlignment(forms::Alignment::Left);
    status.Move(120, 7020, 13080, 300);
}

void DesignSpeciesGroups(forms::Form& form)
{
    // The material switch the rest of the program tests; never seen.
    forms::Control& frame = AddFrame(form, "SpecieGroup", "SPECIE GROUPS", {120, 7440, 6000, 1500});
    // The frame's top of 7440 equals the client height, so the frame lies below the client area
    // and is also hidden.
    frame.SetVisible(false);
    constexpr std::array<const char*, 10> kCaptions = {
        "Hem Fir / DF-Larch", "DF South / DF North", "SPF/ SPF South", "Cedar / Western Woods", "Eastern Species",
        "Southern Pine",      "Oak",                 "LVL's",          "Custom Beam Values",    "Steel"};
    // There are two columns of five: groups 0 to 4 at left 120 and groups 5 to 9 at left 3060.
    // Each top is 240 + (i % 5) × 240; for example, i = 7, LVL's, gives 720. Steel is element 9 of
    // the group array.
    for (std::int16_t i = 0; i < 10; ++i) {
        const float left = i < 5 ? 120.0f : 3060.0f;
        const float top = 240.0f + static_cast<float>(i % 5) * 240.0f;
        AddOption(form, "group", kCaptions[static_cast<std::size_t>(i)], {left, top, 2820, 240}, &frame, i);
    }
    // Element 0, Hem Fir / DF-Larch, is the group selected at start.
    form.Ctl("group", 0).SetValue(true);
}

}  // namespace kelvorin::criteria::design
