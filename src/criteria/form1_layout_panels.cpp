// The two span-type panels of the criteria form: hips and valleys, over the
// point and partial loads, and multiple spans, over the partial loads (the
// uniform load at its left is the one it takes).

#include <string>

#include "criteria/form1_colors.h"
#include "criteria/form1_controls.h"
#include "criteria/form1_layout.h"

namespace kelvorin::criteria::design {
namespace {

// The plan view of the hip or valley: R1 at the lower left, R2 at the upper
// right, the beam on the diagonal, two lines from R1 to the middles of the
// top and right edges.
constexpr float kPlanWidth = 2400;
// The plan view is 2400 by 2040 twips.
constexpr float kPlanHeight = 2040;

// Draws into the panel's own coordinates, where y grows downward. So (0, h) is the lower left
// corner, R1, and (w, 0) is the upper right corner, R2.
void DesignPlanView(forms::Form& form, forms::Control& panel)
{
    constexpr float w = kPlanWidth;
    constexpr float h = kPlanHeight;
    // The beam runs from (0, 2040) to (2400, 0) and is drawn 3 wide.
    AddLine(form, "PlanBeam", 0, h, w, 0, &panel).SetBorderWidth(3);
    // The two thin lines run from R1 to (1200, 0) and to (2400, 1020).
    AddLine(form, "PlanTopHalf", 0, h, w / 2, 0, &panel);
    AddLine(form, "PlanRightHalf", 0, h, w, h / 2, &panel);
    // One check box in each triangle, at its centroid: 0 above the beam,
    // 1 below it, 2 at the top left, 3 at the lower right.
    struct Spot {
        float x;
        float y;
    };
    // Each spot is the mean of its triangle's three corners. For example, spot 0's triangle is (0,
    // 2040), (1200, 0), (2400, 0), which gives (1200, 680). Spot 3's triangle is (0, 2040), (2400,
    // 1020), (2400, 2040), which gives (1600, 1700).
    constexpr Spot kSpots[4] = {{w / 2, h / 3}, {w * 2 / 3, h / 2}, {w / 6, h / 3}, {w * 2 / 3, h * 5 / 6}};
    for (std::int16_t i = 0; i < 4; ++i) {
        const Spot spot = kSpots[i];
        // Each check is 240 square with no caption, centred on its spot by subtracting 120. Spot 0
        // puts the box at (1080, 560), as element i of the Areas array.
        AddCheck(form, "Areas", "", {spot.x - 120, spot.y - 120, 240, 240}, &panel, i);
    }
}

void DesignMultiSpanPicture(forms::Form& form, forms::Control& frame)
{
    // The beam runs from 360 to 3720 at height 1770 inside the frame.
    constexpr float beamY = 1770;
    constexpr float left = 360;
    constexpr float right = 3720;
    forms::Control& load = AddLabel(form, "Label52", "Uniform Load", {left, 1500, right - left, kLabelHeight}, &frame);
    load.SetAlignment(forms::Alignment::Center);
    // The label is made opaque, yellow and bordered so it reads as a load band. It spans the
    // beam's length and ends at 1725, 45 above the beam.
    load.SetTransparent(false);
    load.SetBackColor(kLiveLoadYellow);
    load.SetBorderStyle(1);
    AddLine(form, "MultiBeam", left, beamY, right, beamY, &frame).SetBorderWidth(3);

    // A support: a triangle under the beam, its label below.
    auto support = [&](const char* a, const char* b, const char* c, float x) {
        AddLine(form, a, x, beamY, x - 105, beamY + 180, &frame);
        AddLine(form, b, x - 105, beamY + 180, x + 105, beamY + 180, &frame);
        AddLine(form, c, x + 105, beamY + 180, x, beamY, &frame);
    };
    // Each label is 480 wide, centred on x, and sits at 1980, 30 below the base of the triangle.
    auto supportLabel = [&](const char* name, const char* caption, float x) {
        AddLabel(form, name, caption, {x - 240, beamY + 210, 480, kLabelHeight}, &frame)
            .SetAlignment(forms::Alignment::Center);
    };
    // With a length of 3360, these come to third = 1480, middle = 2040 and twoThirds = 2600.
    const float third = left + (right - left) / 3;
    const float middle = left + (right - left) / 2;
    const float twoThirds = left + (right - left) * 2 / 3;
    // Five supports are drawn, at 360, 1480, 2040, 2600 and 3720.
    support("MultiR1Left", "MultiR1Base", "MultiR1Right", left);
    supportLabel("Label53", "R1", left);
    support("Line40", "Line41", "Line42", middle);
    supportLabel("Label59", "R2", middle);
    support("Line34", "Line35", "Line36", third);
    supportLabel("Label57", "R2", third);
    support("Line37", "Line38", "Line39", twoThirds);
    supportLabel("Label55", "R3", twoThirds);
    support("MultiEndLeft", "MultiEndBase", "MultiEndRight", right);
    supportLabel("Label54", "R3", right);
    // The supports at the thirds, with their labels, start hidden. At start the picture shows
    // supports at 360, 2040 and 3720, which matches Two Spans being selected.
    for (const char* name : {"Line34", "Line35", "Line36", "Label57", "Line37", "Line38", "Line39", "Label55"}) {
        form.Ctl(name).SetVisible(false);
    }
    // The note sits at 2235, below the support labels.
    AddLabel(form, "Label58", "Note: R1 = R3", {left, beamY + 465, right - left, kLabelHeight}, &frame)
        .SetAlignment(forms::Alignment::Center);
}

}  // namespace

void DesignHipsPanel(forms::Form& form)
{
    // The frame covers both the point loads frame (1260 to 4200) and the partial loads frame (4320
    // to 6900) at left 4800. It starts hidden.
    forms::Control& frame =
        AddFrame(form, "IncFrame", "Uniformly Increasing Load from R1 to R2", {4800, 1260, 4080, 5640});
    frame.SetVisible(false);
    AddTipButton(form, "Command3D12", 3720, 0, &frame, kDiagramTip);
    AddLabel(form, "Label28",
             "1. Enter tributary lengths in feet and select all of        the areas that will contribute load to "
             "the beam.",
             {120, 270, 3840, 675}, &frame)
        .SetWordWrap(true);

    // The span auto-calc works from the two lengths, so it stands beside them.
    AddNumberBox(form, "Trib1", -1, 5, {1080, 1020, 720, kBoxHeight}, &frame);
    AddLabel(form, "Trib1Unit", "ft", {1860, 1065, 240, kLabelHeight}, &frame);
    AddCheck(form, "CalctheSpan", "Span Auto-Calc", {2160, 1035, 1560, 270}, &frame);
    AddTipButton(form, "Command3D13", 3720, 1050, &frame);
    AddLabel(form, "Label27", "Plan View of Hip or Valley", {240, 1380, 2400, kLabelHeight}, &frame)
        .SetAlignment(forms::Alignment::Center);
    // The plan panel spans 360 to 2760 across and 1680 to 3720 down inside the frame.
    constexpr float planTop = 1680;
    forms::Control& plan = form.Add(forms::ControlKind::Panel, "Panel3D1");
    plan.SetContainer(&frame);
    plan.Move(360, planTop, kPlanWidth, kPlanHeight);
    DesignPlanView(form, plan);
    // R1 stands left of the plan's lower left corner, at top 3600. R2 stands right of its upper
    // right corner, at 2820 across and 1560 down.
    AddLabel(form, "PlanR1", "R1", {60, planTop + kPlanHeight - 120, 300, kLabelHeight}, &frame);
    AddLabel(form, "PlanR2", "R2", {360 + kPlanWidth + 60, planTop - 120, 300, kLabelHeight}, &frame);
    // Trib2 is centred vertically on the plan's right edge: 1680 + 1020 − 150 = 2550. Its unit
    // label sits 45 lower, at 2595.
    AddNumberBox(form, "Trib2", -1, 5, {2880, planTop + kPlanHeight / 2 - kBoxHeight / 2, 720, kBoxHeight}, &frame);
    AddLabel(form, "Trib2Unit", "ft", {3660, planTop + kPlanHeight / 2 - 105, 240, kLabelHeight}, &frame);

    // Step 2 starts at 3840, 120 below the bottom of the plan.
    AddLabel(form, "Label22", "2. Enter the PSF load on the roof.", {120, 3840, 3840, kLabelHeight}, &frame);
    AddLabel(form, "IncLiveHead", "LL Only", {240, 4080, 900, kLabelHeight}, &frame)
        .SetAlignment(forms::Alignment::Center);
    AddLabel(form, "IncTotalHead", "LL + DL", {1200, 4080, 900, kLabelHeight}, &frame)
        .SetAlignment(forms::Alignment::Center);
    AddNumberBox(form, "IncLL", -1, 5, {240, 4320, 900, kBoxHeight}, &frame).SetBackColor(kLiveLoadYellow);
    AddNumberBox(form, "IncTL", -1, 5, {1200, 4320, 900, kBoxHeight}, &frame);
    AddLabel(form, "IncUnit", "psf", {2160, 4365, 360, kLabelHeight}, &frame);
    AddLabel(form, "Label20", "3. Optional: add a normal uniform load.", {120, 4740, 3840, kLabelHeight}, &frame);
    AddNumberBox(form, "IncUnifLL", -1, 6, {240, 5010, 900, kBoxHeight}, &frame).SetBackColor(kLiveLoadYellow);
    AddNumberBox(form, "IncUnifTL", -1, 6, {1200, 5010, 900, kBoxHeight}, &frame);
    AddLabel(form, "IncUnifUnit", "plf", {2160, 5055, 360, kLabelHeight}, &frame);
    // Beside the uniform load boxes, clear of the label above them.
    forms::Control& ok = AddButton(form, "IncCalcButton", "OK", {2760, 4980, 1140, 420}, &frame);
    ok.SetFontBold(true);
}

void DesignMultiSpanPanel(forms::Form& form)
{
    // The panel has the same place and size as the partial loads frame, which it covers when
    // shown.
    forms::Control& frame =
        AddFrame(form, "MultiFrame", "Continuous Beam with Multiple Spans", {4800, 4320, 4080, 2580});
    frame.SetVisible(false);
    AddLabel(form, "Label51",
             "All spans are EQUAL in length with a continuous uniform load. Enter load magnitude at  'Uniform Load' "
             "at left. Enter ONE SPAN length under 'BeamSpan in feet' above.",
             {120, 240, 3840, 900}, &frame)
        .SetWordWrap(true);
    AddOption(form, "TwoSpan", "Two Spans", {120, 1170, 1260, 255}, &frame);
    AddOption(form, "ThreeSpan", "Three Spans", {1440, 1170, 1380, 255}, &frame);
    AddButton(form, "CancelMultiSpan", "Cancel", {2880, 1140, 780, 300}, &frame);
    AddTipButton(form, "Command3D31", 3720, 1170, &frame);
    // Two Spans starts selected, which matches the supports left visible in the picture.
    form.Ctl("TwoSpan").SetValue(true);
    DesignMultiSpanPicture(form, frame);
}

}  // namespace kelvorin::criteria::design
