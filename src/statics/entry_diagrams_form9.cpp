// Form9, the load entry diagram: an overhanging beam on R1 and R2 with the
// measurements of its loads: distances and partial-load starts and ends from
// R1 on the backspan and from R2 on the overhang.

#include "statics/entry_diagrams.h"
#include "statics/load_diagram_controls.h"

namespace kelvorin::statics {
namespace {

using namespace diagram;
using forms::Color;
using forms::Control;
using forms::Form;

constexpr Color kRed{255, 0, 0};
// R1 and R2 are the x of the red reference lines. The supports are placed 180 to their left, so
// each apex, at 180 in its picture, sits on its line.
constexpr float kR1 = 960;
constexpr float kR2 = 5100;
// This is the top of the self-weight panel; the overhang point-load arrow's picture ends here so
// its tip rests on the beam.
constexpr float kBeamTop = 2124;
constexpr float kBeamRight = 7680;

// A dimension line from a reference line to x, with ticks at both ends.
void AddDimension(Form& form, const std::string& name, float from, float to, float y)
{
    // Only the far end gets a tick; the from end lies on the red reference line at R1 or R2.
    AddLine(form, name, from, y, to, y);
    AddLine(form, name + "End", to, y - 60, to, y + 60);
}

Control& AddBoldPanel(Form& form, const char* name, const char* caption, Box box)
{
    Control& panel = form.Add(forms::ControlKind::Panel, name);
    panel.SetCaption(caption);
    panel.SetFontBold(true);
    panel.Move(box.left, box.top, box.width, box.height);
    return panel;
}

// A downward arrow whose tip touches the bottom of its picture.
void AddArrow(Form& form, const char* name, float left, float top, float height)
{
    Control& picture = form.Add(forms::ControlKind::Picture, name);
    picture.SetBackColor(forms::kWhite);
    picture.Move(left, top, 240, height);
    // The tip is kept 15 twips above the picture's bottom edge, and the two head strokes rise 120
    // from it, 90 to either side of the shaft at 120.
    const float tip = height - 15;
    AddLine(form, std::string(name) + "Shaft", 120, 0, 120, tip, &picture).SetBorderWidth(2);
    AddLine(form, std::string(name) + "Left", 30, tip - 120, 120, tip, &picture).SetBorderWidth(2);
    AddLine(form, std::string(name) + "Right", 210, tip - 120, 120, tip, &picture).SetBorderWidth(2);
}

// A support triangle with its apex at the top middle of its picture.
void AddSupportPicture(Form& form, const char* name, float left, float top)
{
    Control& picture = form.Add(forms::ControlKind::Picture, name);
    picture.SetBackColor(forms::kWhite);
    picture.Move(left, top, 360, 240);
    // The apex is at (180, 15) and the base runs along y 225 from 30 to 330, inside the 360 by 240
    // picture.
    AddLine(form, std::string(name) + "Left", 180, 15, 30, 225, &picture);
    AddLine(form, std::string(name) + "Base", 30, 225, 330, 225, &picture);
    AddLine(form, std::string(name) + "Right", 330, 225, 180, 15, &picture);
}

void DesignHeadings(Form& form)
{
    AddBoxedLabel(form, "Label19", "Enter backspan loads in WHITE boxes...", {1044, 180, 3900, 255}, forms::kWhite);
    Control& blue = AddBoxedLabel(form, "Label20", "O.H. loads in BLUE boxes", {5148, 180, 2532, 255}, forms::kDarkBlue);
    blue.SetForeColor(forms::kWhite);
    // The red zeros stand at 840 and 4980, 120 left of R1 and R2, so each 240-wide label is
    // centred on its reference line.
    for (auto [name, left] : {std::pair{"Label9", 840.0f}, std::pair{"Label11", 4980.0f}}) {
        AddLabel(form, name, "0", {left, 456, 240, 195}).SetForeColor(kRed);
    }
    // The reference lines run down to 2436, the top of the support pictures.
    AddLine(form, "R1Reference", kR1, 660, kR1, 2436).SetForeColor(kRed);
    AddLine(form, "R2Reference", kR2, 660, kR2, 2436).SetForeColor(kRed);
}

void DesignMeasurements(Form& form)
{
    AddLabel(form, "Label8", "Distance to a Point Load", {1500, 636, 2400, 195});
    // Each dimension row has its own y: 852 for point distances, 1080 for ends and 1320 for
    // starts. Backspan rows start at R1 and overhang rows at R2.
    AddDimension(form, "PointDistance", kR1, 4368, 852);
    AddLabel(form, "Label14", "Distance to a Point Load", {5280, 636, 2400, 195});
    // The point distances end at 4368 and 7356, the shafts of the two arrows, each at its
    // picture's left plus 120.
    AddDimension(form, "OverhangDistance", kR2, 7356, 852);
    AddLabel(form, "Label6", "End", {2580, 876, 480, 195});
    // The end and start at 3732 and 2232 are the edges of the backspan Partial Uniform panel,
    // which begins at 2232 and is 1500 wide.
    AddDimension(form, "PartialEnd", kR1, 3732, 1080);
    AddLabel(form, "Label5", "Start", {1380, 1116, 480, 195});
    AddDimension(form, "PartialStart", kR1, 2232, 1320);
    AddLabel(form, "Label13", "End", {5940, 876, 480, 195});
    // Likewise, 5760 and 7230 bound the blue overhang Partial Uniform panel.
    AddDimension(form, "OverhangEnd", kR2, 7230, 1080);
    AddLabel(form, "Label12", "Start", {5160, 1116, 480, 195});
    AddDimension(form, "OverhangStart", kR2, 5760, 1320);
}

void DesignBeam(Form& form)
{
    AddBoldPanel(form, "Panel3D4", "Partial Uniform", {2232, 1476, 1500, 300});
    // The uniform panel reaches 24 twips past R1 and R2, from 936 to 5124, so it covers the
    // backspan only.
    AddBoldPanel(form, "Panel3D5", "Uniform Load", {936, 1800, kR2 - 936 + 24, 300});
    Control& overhang = AddBoldPanel(form, "Panel3D3", "Partial Uniform", {5760, 1800, 1470, 300});
    overhang.SetBackColor(forms::kDarkBlue);
    overhang.SetForeColor(forms::kWhite);
    // The self-weight panel runs from the same left edge to the beam's right end, over span and
    // overhang alike.
    AddBoldPanel(form, "Panel3D1", "Beam Self-weight", {936, kBeamTop, kBeamRight - 936, 300});
    // Each arrow's height is chosen so its picture ends at the top of the panel it loads: 1800 for
    // the uniform panel and kBeamTop for the beam.
    AddArrow(form, "Picture3", 4248, 1368, 1800 - 1368);
    AddArrow(form, "Picture4", 7236, 1656, kBeamTop - 1656);
    AddSupportPicture(form, "Picture1", 780, 2436);
    AddSupportPicture(form, "Picture2", 4920, 2436);
    AddLabel(form, "Label16", "SPAN", {2040, 2436, 1200, 195});
    AddLabel(form, "Label10", "OVERHANG", {5760, 2436, 1200, 195});
    AddLabel(form, "Label18", "(Backspan of overhanging beams)", {1620, 2676, 2760, 195});
    AddLabel(form, "Label3", "R 1", {780, 2880, 480, 195});
    AddLabel(form, "Label2", "R 2", {4860, 2880, 480, 195});
    AddLabel(form, "Label1", "Reaction 1", {540, 3120, 1200, 195});
    AddLabel(form, "Label4", "Reaction 2", {4560, 3120, 1200, 195});
}

void DesignNotes(Form& form)
{
    AddLabel(form, "Label7",
             "SPAN is the distance from R1 to R2 plus a minimum of 1-1/2 inches at each end or 1/2 the minimum "
             "required bearing area.",
             {540, 3510, 2460, 1020})
        .SetWordWrap(true);
    AddLabel(form, "Label17",
             "Enter Overhang data in blue boxes only. Overhang Length is determined by the largest distance or end "
             "value entered.  A Uniform load on the overhang should be entered as a Partial Uniform Load, Start "
             "distance = 0 (at R2), End distance = end of overhang.",
             {3180, 3510, 4740, 1020})
        .SetWordWrap(true);
    // A rule across the form separates the span notes from the unbalanced-loads note.
    AddLine(form, "Line1", 480, 4680, 7920, 4680);
    AddLabel(form, "Label15",
             "UNBALANCED LOADS:  An overhanging member should be analysed for unbalanced loads when it supports a "
             "floor load, or a roof live load of less than 20 psf.  After sizing the member with the full live and "
             "dead loads, test it with the live load removed from the overhang, which gives the largest backspan "
             "moment and deflections; then test it with the live load removed from the backspan, which shows any "
             "uplift at R1.  The 'Unbalance buttons' below the point load boxes make these subtractions, and the "
             "'Restore loads' button puts the entered loads back after the test.",
             {480, 4920, 7440, 1320})
        .SetWordWrap(true);
}

}  // namespace

void DesignForm9(state::App& /*app*/, Form& form)
{
    form.SetCaption(" Kelvorin       Load Entry Diagram");
    form.SetBorder(forms::FormBorder::Sizable);
    form.SetBackColor(forms::kWhite);
    DesignHeadings(form);
    DesignMeasurements(form);
    DesignBeam(form);
    DesignNotes(form);
    // Close unloads the form it was built on, which the handler captures by reference.
    AddButton(form, "Command1", "Close", {3120, 6480, 1515, 435}).on_click = [&form](Control&) { form.Unload(); };
    form.SetClientSize(8595, 7365);
    // No place of its own: it opens in the middle of the screen, whatever
    // the centring setting.
}

}  // namespace kelvorin::statics
