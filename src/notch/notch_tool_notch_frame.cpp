// The " Notch Attributes " frame (notch type, dn and e with their statuses,
// the dn tool, the notch diagrams, "OK Calculate") and the " Report " frame
// with the result labels and "Print".

#include "notch/notch_tool_design.h"
#include "notch/notch_tool_parts.h"

namespace kelvorin::notch::design {
namespace {

using forms::Alignment;
using forms::ControlKind;

constexpr float kRightLeft = 5400;
// The right column starts at 5400 and is 11520 - 5400 - 120 = 6000 twips wide.
constexpr float kRightWidth = kToolClientWidth - kRightLeft - 120;
constexpr float kNotchFrameHeight = 4320;
// Status labels sit at 2640, right of the dn and e rows' boxes, which end at 1920.
constexpr float kStatusLeft = 2640;

// The three diagrams stand on one place; the notch type shows one of them.
void DesignDiagrams(forms::Form& form, forms::Control* frame)
{
    // The diagrams span 3360 to 5880 of the 6000-wide frame and end at 3390, just above "OK
    // Calculate" at 3690.
    constexpr forms::Box place{3360, 240, 2520, 3150};
    for (const char* name : {"ImageTensionNotch", "ImageCompressionNotch", "ImageTaperedNotch"}) {
        forms::Control& image = form.AddPlaced(ControlKind::Image, name, "", place, frame);
        // All three start hidden; they are made visible elsewhere.
        image.SetVisible(false);
    }
}

// One result: its caption at the left (right-aligned), the value, the unit.
void ResultRow(forms::Form& form, forms::Control* frame, float left, float top, const char* captionName,
               const char* caption, const char* value, const char* unitName, const char* unit)
{
    // With left = 60, the caption spans 60 to 1500, the value 1560 to 2340 and the unit 2400 to
    // 3000. That ends before the right column at 3060.
    constexpr float captionWidth = 1440, valueWidth = 780;
    Caption(form, captionName, caption, {left, top, captionWidth, kLabelHeight}, frame)
        .SetAlignment(Alignment::Right);
    forms::Control& result =
        Caption(form, value, value, {left + captionWidth + 60, top, valueWidth, kLabelHeight}, frame);
    result.SetFontBold(true);
    // A null unitName adds no unit label, and unit is then unused.
    if (unitName != nullptr)
        Caption(form, unitName, unit, {left + captionWidth + valueWidth + 120, top, 600, kLabelHeight}, frame);
}

}  // namespace

void DesignNotchFrame(forms::Form& form)
{
    // The frame's top, 960, lines up with the member frame.
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame2", " Notch Attributes ",
                                           {kRightLeft, 960, kRightWidth, kNotchFrameHeight});
    Caption(form, "NotchTypeLabel", "Select Notch Type", {120, 360, 3000, kLabelHeight}, &frame);
    DropDownList(form, "NotchListBox", {120, 600, 3000, kListHeight}, &frame);

    Caption(form, "RequiredLabel", "Required Entries:", {120, 990, 3000, kLabelHeight}, &frame);
    AddEntryRow(form, {"dnButton", "dn=", "dnTextbox", 6, "DnUnitLabel", "in."}, 120, 1230, &frame);
    // The bold status labels start empty.
    Caption(form, "DNadequateLabel", "", {kStatusLeft, 1260, 960, kLabelHeight}, &frame).SetFontBold(true);
    Caption(form, "DnMinimum", "", {120, 1560, 3180, kLabelHeight}, &frame);
    AddEntryRow(form, {"eButton", "e=", "eTextbox", 6, "eInchlabel", "in."}, 120, 1860, &frame);
    Caption(form, "eAdequateLabel", "", {kStatusLeft, 1890, 960, kLabelHeight}, &frame).SetFontBold(true);

    Caption(form, "Label14", "Complete Entries to find dn:", {120, 2340, 3000, kLabelHeight}, &frame);
    AddEntryRow(form, {"rdButton", "rd=", "rdTextbox", 6, "rdInchlabel", "in."}, 120, 2580, &frame);
    AddEntryRow(form, {"tButton", "t=", "tTextbox", 6, "tInchlabel", "in."}, 120, 2970, &frame);
    AddEntryRow(form, {"rpButton", "rp=", "rpTextbox", 8, nullptr, nullptr}, 120, 3360, &frame);
    // The button sits beside the rp box, 60 past its end, in the rp row.
    form.AddPlaced(ControlKind::Button, "RPtoDegreeCmd", "to 12 Pitch <>", {1980, 3360, 1320, kEntryHeight}, &frame);

    DesignDiagrams(form, &frame);
    // The button's bottom is 3690 + 420 = 4110, inside the frame's height of 4320.
    form.AddPlaced(ControlKind::Button, "OKcalcCmd", "OK Calculate", {3360, 3690, 2520, 420}, &frame)
        .SetFontBold(true);
}

void DesignReportFrame(forms::Form& form)
{
    // top = 960 + 4320 + 120 = 5400. The height is 7200 - 5400 - 120 = 1680.
    constexpr float top = 960 + kNotchFrameHeight + 120;
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3", " Report ",
                                           {kRightLeft, top, kRightWidth, kToolClientHeight - top - 120});
    // The second column starts at 3060, just past the first column's units, which end at 3000.
    constexpr float left = 60, right = 3060;
    ResultRow(form, &frame, left, 330, "AdjFvTitleLabel", "Adjusted Fv' =", "AdjFvLabel", "AdjFvPsiLabel", "psi");
    ResultRow(form, &frame, left, 630, "CritLabel", "Allowable fv =", "CriticalfvLabel", "CritPsiLabel", "psi");
    ResultRow(form, &frame, left, 930, "RatioTitleLabel", "Ratio fv / Fv' =", "RatioFvLabel", "RatioUnitLabel",
              "%");
    ResultRow(form, &frame, left, 1230, "StatusTitleLabel", "Notch Status =", "ShearStatusLabel", nullptr, nullptr);
    // The statuses are sentences ("FAILS!  Fv ratio greater than 100%").
    form.Ctl("ShearStatusLabel").SetWidth(3060);
    // Widened to 3060, the status runs from 1560 to 4620. No right-column row stands at its
    // height, and Print begins at 4680, just past it.
    ResultRow(form, &frame, right, 330, "AnTitleLabel", "Area @ dn, An =", "AnLabel", "AnUnitLabel",
              "sq. in.");
    ResultRow(form, &frame, right, 630, "MinSpanTitleLabel", "Minimum Span =", "MinSpanLabel",
              "MinSpanUnitLabel", "ft.");
    ResultRow(form, &frame, right, 930, "AngleTitleLabel", "Tapered Angle =", "AngleLabel", "AngleUnitLabel",
              "deg.");
    // Print spans 4680 to 5820 of the 6000-wide frame.
    form.AddPlaced(ControlKind::Button, "PrintCmd", "Print", {4680, 1170, 1140, 345}, &frame);
}

}  // namespace kelvorin::notch::design
