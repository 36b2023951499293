// The span types and the three load tables of the criteria form, with the
// uniform load's tributary calculator and the partial loads' PSF panel.

#include <string>

#include "criteria/form1_colors.h"
#include "criteria/form1_controls.h"
#include "criteria/form1_layout.h"

namespace kelvorin::criteria::design {
namespace {

// Load table rows inside their frames.
constexpr float kHeadRow = 240;
// Row 0 of a load table starts 480 twips into its frame, and each further row is 330 lower.
constexpr float kFirstRow = 480;
constexpr float kRowPitch = 330;

// Row 2 gives 480 + 2 × 330 = 1140. The sixth point row, row 5, starts at 2130, and its boxes end
// at 2430.
float RowTop(int row) { return kFirstRow + static_cast<float>(row) * kRowPitch; }

// Adds a centred column heading inside a frame. The top defaults to the heading row at 240; the
// uniform load frame passes 225 and 1020 instead.
forms::Control& Heading(forms::Form& form, std::string name, std::string caption, float left, float width,
                        forms::Control* frame, float top = kHeadRow)
{
    forms::Control& label =
        AddLabel(form, std::move(name), std::move(caption), {left, top, width, kLabelHeight}, frame);
    label.SetAlignment(forms::Alignment::Center);
    return label;
}

// Adds a load letter in red bold, centred at left 120. It sits 30 twips below the row top so that
// the shorter label lines up with the 300-high box beside it. The index places it in its control
// array.
forms::Control& Letter(forms::Form& form, std::string name, std::int16_t index, std::string letter, float top,
                       forms::Control* frame)
{
    forms::Control& label = AddLabel(form, std::move(name), std::move(letter), {120, top + 30, 300, kLabelHeight},
                                     frame, index);
    label.SetAlignment(forms::Alignment::Center);
    label.SetForeColor(kLetterRed);
    label.SetFontBold(true);
    return label;
}

// Gives a box the yellow back colour of the live-load-only column. It returns the same box so it
// can wrap an Add call directly.
forms::Control& LiveBox(forms::Control& box)
{
    box.SetBackColor(kLiveLoadYellow);
    return box;
}

}  // namespace

void DesignSpanTypes(forms::Form& form)
{
    // The four option buttons share this frame, and each has a tip button 8 twips lower than the
    // option's top so the two line up.
    forms::Control& frame = AddFrame(form, "Frame3D6", "Load Types", {120, 1260, 4560, 960});
    AddOption(form, "SimpleSpanbutton", "Simple Span", {180, 270, 1740, 255}, &frame);
    AddTipButton(form, "Command3D2", 1920, 278, &frame, kDiagramTip);
    AddOption(form, "OHbutton", "Overhanging (OH)", {180, 570, 1740, 255}, &frame);
    AddTipButton(form, "Command3D1", 1920, 578, &frame, kDiagramTip);
    AddOption(form, "IncButton", "Hips and Valleys", {2400, 270, 1680, 255}, &frame);
    AddTipButton(form, "Command3D10", 4080, 278, &frame, kDiagramTip);
    AddOption(form, "Multibutton", "Multiple Spans", {2400, 570, 1680, 255}, &frame);
    // Unlike the other three, the Multiple Spans tip keeps the default quick-tip text.
    AddTipButton(form, "Command3D30", 4080, 578, &frame);
    // The simple span is selected only after all four options exist.
    form.Ctl("SimpleSpanbutton").SetValue(true);
}

void DesignUniformLoad(forms::Form& form)
{
    forms::Control& frame = AddFrame(form, "Frame3D5", "Uniform Load", {120, 2340, 4560, 1980});
    // A top of 0 puts the tip button on the frame's caption line.
    AddTipButton(form, "Command3D14", 4200, 0, &frame);
    Heading(form, "UnifLiveHead", "LL only", 480, 900, &frame, 225);
    Heading(form, "UnifTotalHead", "LL + DL", 1440, 900, &frame, 225);
    forms::Control& letter = Letter(form, "Label35", -1, "A", 435, &frame);
    letter.SetToolTip("Click Load letter to erase load.");
    // Load A has two boxes of at most 6 characters each: LUNIF for live load only and UNIF for
    // live plus dead load.
    LiveBox(AddNumberBox(form, "LUNIF", -1, 6, {480, 435, 900, kBoxHeight}, &frame));
    AddNumberBox(form, "UNIF", -1, 6, {1440, 435, 900, kBoxHeight}, &frame);
    AddLabel(form, "UnifUnit", "plf", {2400, 480, 360, kLabelHeight}, &frame);
    AddButton(form, "PLFspin", "PLF", {2820, 435, 600, kBoxHeight}, &frame)
        .SetToolTip("Click to cycle thru typical loads set in Options / Defaults.");

    // The tributary calculator: psf times a width gives the plf above.
    forms::Control& title = AddLabel(form, "TribTitle", "Tributary calculator", {480, 810, 1800, kLabelHeight}, &frame);
    title.SetFontBold(true);
    AddTipButton(form, "Command3D19", 2340, 803, &frame);
    Heading(form, "TribLiveHead", "LL only", 480, 900, &frame, 1020);
    Heading(form, "TribTotalHead", "LL + DL", 1440, 900, &frame, 1020);
    // This green "A" is built by hand rather than with Letter, because it takes a different colour
    // and has no array index.
    forms::Control& green = AddLabel(form, "Label36", "A", {120, 1290, 300, kLabelHeight}, &frame);
    green.SetAlignment(forms::Alignment::Center);
    green.SetForeColor(kCalculatorGreen);
    green.SetFontBold(true);
    LiveBox(AddNumberBox(form, "Text1", -1, 6, {480, 1260, 900, kBoxHeight}, &frame));
    AddNumberBox(form, "Text2", -1, 6, {1440, 1260, 900, kBoxHeight}, &frame);
    AddButton(form, "Command1", "PSF", {2400, 1260, 600, kBoxHeight}, &frame)
        .SetToolTip("Click to cycle thru typical loads set in Options / Defaults.");
    AddLabel(form, "TribTimes", "x Tributary", {480, 1635, 900, kLabelHeight}, &frame)
        .SetAlignment(forms::Alignment::Right);
    // The tributary width box sits at 1590, and its labels sit 45 lower at 1635, the same offset
    // the other labels use.
    AddNumberBox(form, "Tribute", -1, 6, {1440, 1590, 900, kBoxHeight}, &frame);
    AddLabel(form, "TribUnit", "in Ft", {2400, 1635, 600, kLabelHeight}, &frame);
    AddButton(form, "Command3D25", "Multiply and Insert", {3060, 1260, 1380, kBoxHeight}, &frame)
        .SetToolTip("Click to insert the total of PSF x Tributary into Uniform Load box above.");
    AddButton(form, "ClearTribButton", "Clear", {3060, 1590, 1380, kBoxHeight}, &frame)
        .SetToolTip("Click to clear the Tributary loads and reset the OK Calc button.");
}

void DesignPointLoads(forms::Form& form)
{
    forms::Control& frame = AddFrame(form, "Frame3D3", "Point Loads", {4800, 1260, 4080, 2940});
    Heading(form, "PointLiveHead", "LL only", 480, 960, &frame);
    Heading(form, "PointTotalHead", "LL + DL", 1500, 960, &frame);
    Heading(form, "Label8", "Distance", 2520, 780, &frame);
    // There are six point-load rows, lettered 'B' + i, which gives B through G. Each row uses
    // index i in the LPT, PT and DIS arrays. Load boxes take 7 characters and distance boxes take
    // 5.
    for (std::int16_t i = 0; i < 6; ++i) {
        const float top = RowTop(i);
        forms::Control& letter = Letter(form, "Labl20", i, std::string(1, static_cast<char>('B' + i)), top, &frame);
        // Only the first letter, B, carries the erase tooltip.
        if (i == 0) letter.SetToolTip("Click Load letter to erase load.");
        LiveBox(AddNumberBox(form, "LPT", i, 7, {480, top, 960, kBoxHeight}, &frame));
        AddNumberBox(form, "PT", i, 7, {1500, top, 960, kBoxHeight}, &frame);
        AddNumberBox(form, "DIS", i, 5, {2520, top, 780, kBoxHeight}, &frame);
    }
    AddLabel(form, "PointDistUnit", "ft", {3360, RowTop(0) + 30, 300, kLabelHeight}, &frame);
    // The unbalance buttons start at 2520, below the last row's boxes, which end at 2430. Both
    // start hidden.
    forms::Control& span = AddButton(form, "UBSpan", "Unbalance Span", {480, 2520, 1500, 330}, &frame);
    span.SetVisible(false);
    forms::Control& overhang = AddButton(form, "UBOH", "Unbalance OH", {2040, 2520, 1500, 330}, &frame);
    overhang.SetVisible(false);
}

void DesignPartialLoads(forms::Form& form)
{
    forms::Control& frame = AddFrame(form, "Frame3D4", "Partial Uniform Loads", {4800, 4320, 4080, 2580});
    AddTipButton(form, "Command3D16", 3720, 0, &frame);
    Heading(form, "PartLiveHead", "LL only", 480, 780, &frame);
    Heading(form, "PartTotalHead", "LL + DL", 1320, 780, &frame);
    AddLabel(form, "PartUnit", "PLF", {2130, kHeadRow, 330, kLabelHeight}, &frame);
    Heading(form, "PartStartHead", "Start", 2490, 660, &frame);
    Heading(form, "PartEndHead", "End", 3210, 660, &frame);
    // There are five partial-load rows lettered H through L. Their Labl21 indices run from 6 to
    // 10, so H is index 6, while the box arrays use 0 to 4.
    for (std::int16_t i = 0; i < 5; ++i) {
        const float top = RowTop(i);
        Letter(form, "Labl21", static_cast<std::int16_t>(i + 6), std::string(1, static_cast<char>('H' + i)), top,
               &frame);
        LiveBox(AddNumberBox(form, "LPAR", i, 6, {480, top, 780, kBoxHeight}, &frame));
        // The first LL + DL box takes 7 characters, and the other four take 6.
        AddNumberBox(form, "PAR", i, i == 0 ? 7 : 6, {1320, top, 780, kBoxHeight}, &frame);
        AddNumberBox(form, "BEGP", i, 5, {2490, top, 660, kBoxHeight}, &frame);
        AddNumberBox(form, "ENDP", i, 5, {3210, top, 660, kBoxHeight}, &frame);
    }
    // The last row starts at RowTop(4) = 1800, and its boxes end at 2100, so this button at 2160
    // sits just below them.
    AddButton(form, "Command3D23", "Calc using PSF", {480, 2160, 1620, 315}, &frame);
}

// The panel has the same top (4320) and height (2580) as the partial loads frame, and its rows use
// the same RowTop. As a result, each PSF row faces the partial load row of the same index.
void DesignPsfPanel(forms::Form& form)
{
    // Opens over the left column, its rows level with the partial loads.
    forms::Control& frame = AddFrame(form, "FramePSF", "Calc PSF for Partial loads ->", {120, 4320, 4560, 2580});
    frame.SetVisible(false);
    AddTipButton(form, "Command3D24", 4200, 0, &frame);
    Heading(form, "PsfLiveHead", "LL only", 360, 780, &frame);
    Heading(form, "PsfTotalHead", "LL + DL", 1200, 780, &frame);
    AddLabel(form, "PsfUnit", "PSF", {2010, kHeadRow, 360, kLabelHeight}, &frame);
    // This heading spans 2400 to 3720, over the TribPSF boxes at 2700.
    Heading(form, "PsfTribHead", "x    Tributary   =", 2400, 1320, &frame);
    AddLabel(form, "PsfTribUnit", "FT", {3780, kHeadRow, 300, kLabelHeight}, &frame);
    for (std::int16_t i = 0; i < 5; ++i) {
        const float top = RowTop(i);
        // Each row has live, total and tributary boxes of 5 characters each, with no letter; the
        // partial load letters beside them serve.
        LiveBox(AddNumberBox(form, "LPSF", i, 5, {360, top, 780, kBoxHeight}, &frame));
        AddNumberBox(form, "PSF", i, 5, {1200, top, 780, kBoxHeight}, &frame);
        AddNumberBox(form, "TribPSF", i, 5, {2700, top, 780, kBoxHeight}, &frame);
    }
    AddButton(form, "Command3D21", "Multiply and Insert", {360, 2160, 1620, 315}, &frame);
    AddButton(form, "Command3D22", "Clear", {2100, 2160, 1020, 315}, &frame);
}

}  // namespace kelvorin::criteria::design
