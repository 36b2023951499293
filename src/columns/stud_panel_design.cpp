// The stud panel of Form18: the combined axial and wind check of a wall
// stud. The frame is hidden; its controls carry their starting contents.

#include <string>

#include "columns/column_criteria_design.h"
#include "studs/stud_sizes.h"

namespace kelvorin::columns::design {
namespace {

using forms::Alignment;
using forms::Box;
using forms::Control;
using forms::ControlKind;

// Adds a centred text box to the frame with the given length limit and an optional starting text.
Control& StudBox(forms::Form& form, Control& frame, const char* name, Box box, std::int32_t maxLength,
                 const char* text = "")
{
    Control& entry = form.AddPlaced(ControlKind::TextBox, name, text, box, &frame);
    entry.SetMaxLength(maxLength);
    entry.SetAlignment(Alignment::Center);
    return entry;
}

void Caption(forms::Form& form, Control& frame, const char* name, const char* caption, Box box)
{
    form.AddPlaced(ControlKind::Label, name, caption, box, &frame).SetWordWrap(true);
}

void AxialLoads(forms::Form& form, Control& frame)
{
    Caption(form, frame, "StudLabel1", "Axial Loads", {120, 240, 2400, 225});
    // Caption returns nothing, so the heading is looked up by name afterwards to be made bold; the
    // same holds for the other bold headings.
    form.Ctl("StudLabel1").SetFontBold(true);
    Caption(form, frame, "StudLabel2", "Continuous load along wall, will be adjusted by selected stud spacing.",
            {120, 450, 3000, 420});
    StudBox(form, frame, "AxialPLFtextbox", {120, 870, 900, 285}, 6);
    Caption(form, frame, "StudLabel3", "PLF", {1080, 900, 420, 225});
    Caption(form, frame, "StudLabel4", "Lbs / Lin. Ft.", {1560, 900, 1320, 225});
    Caption(form, frame, "StudLabel5", "Concentrated axial point load.", {120, 1200, 3000, 225});
    StudBox(form, frame, "AxialPointTextbox", {120, 1410, 900, 285}, 7);
    Caption(form, frame, "StudLabel6", "P", {1080, 1440, 420, 225});
    Caption(form, frame, "StudLabel7", "Lbs", {1560, 1440, 600, 225});
    Caption(form, frame, "StudLabel8", "Axial Duration of Load", {120, 1770, 1860, 225});
    // The button comes before its box in the tab order.
    form.AddPlaced(ControlKind::Button, "AxialDurSpinBut", "<>", {2700, 1740, 420, 285}, &frame);
    StudBox(form, frame, "AxialDurTextbox", {2040, 1740, 600, 285}, 4, "1.0");
}

void WindLoads(forms::Form& form, Control& frame)
{
    Caption(form, frame, "StudLabel9", "Wind Loads", {120, 2130, 2400, 225});
    form.Ctl("StudLabel9").SetFontBold(true);
    Caption(form, frame, "StudLabel10", "PSF Load", {480, 2340, 840, 225});
    Caption(form, frame, "StudLabel11", "Beg", {1440, 2340, 720, 225});
    Caption(form, frame, "StudLabel12", "End", {2280, 2340, 720, 225});
    // Each row letter builds four names, such as StudRowA, WindA, BegA and EndA. The rows sit 330
    // apart, at tops 2550, 2880 and 3210.
    const char* rows[] = {"A", "B", "C"};
    float top = 2550;
    for (int i = 0; i < 3; ++i) {
        const std::string row = rows[i];
        Caption(form, frame, ("StudRow" + row).c_str(), rows[i], {120, top + 30, 300, 225});
        StudBox(form, frame, ("Wind" + row).c_str(), {480, top, 840, 285}, 5);
        // Only row A's start is filled, with 0, matching the Beg 0 mark at the foot of the
        // elevation.
        StudBox(form, frame, ("Beg" + row).c_str(), {1440, top, 720, 285}, 5, i == 0 ? "0" : "");
        StudBox(form, frame, ("End" + row).c_str(), {2280, top, 720, 285}, 5);
        top += 330;
    }
    Caption(form, frame, "StudLabel13", "Enter loads in lbs. Location in Ft.", {120, 3540, 3000, 225});
    Caption(form, frame, "StudLabel14", "Loads B and C are optional.", {120, 3750, 3000, 225});
    Caption(form, frame, "StudLabel15", "Wind Duration of Load", {120, 4080, 1860, 225});
    StudBox(form, frame, "DurWindTextbox", {2040, 4050, 600, 285}, 4, "1.6");
}

// One line of the elevation, in the frame's own twips.
void StudLine(forms::Form& form, Control& frame, std::int16_t index, float x1, float y1, float x2, float y2)
{
    // Every line shares the name StudLine and is told apart by its index. Each line is put in the
    // frame before its ends are set.
    Control& line = form.Add(ControlKind::Line, "StudLine", index);
    line.SetContainer(&frame);
    line.SetLineEnds(x1, y1, x2, y2);
}

// The stud standing on its foot: the axial load R arrowed onto its top,
// the height marked beside it, and the three wind bands along it, C at the
// top, each with its start and end marked.
void StudElevation(forms::Form& form, Control& frame)
{
    // The stud is 240 wide and 3150 high from top 900, so its middle is at 4200, its foot at 4050,
    // and each wind band is 1050 high.
    constexpr float kLeft = 4080, kTop = 900, kWidth = 240, kHeight = 3150;
    constexpr float kMiddle = kLeft + kWidth / 2, kFoot = kTop + kHeight, kBand = kHeight / 3;
    Control& stud = form.AddPlaced(ControlKind::Shape, "StudShape", "", {kLeft, kTop, kWidth, kHeight}, &frame);
    stud.SetShape(forms::ShapeKind::Rectangle);
    Caption(form, frame, "StudLabel16", "PLF and/or P", {3480, 210, 1500, 225});
    Caption(form, frame, "StudLabel17", "Axial load R:", {3480, 420, 1500, 225});
    // Line indices count up from 0 over the whole elevation: 0–2 are the arrow, 3–5 the height
    // mark, 6–8 the band tops and 9 the foot.
    std::int16_t line = 0;
    // The shaft runs from 660 down to the stud top. The two heads start 75 either side and 150
    // above, and meet at the top centre.
    StudLine(form, frame, line++, kMiddle, 660, kMiddle, kTop);
    StudLine(form, frame, line++, kMiddle - 75, kTop - 150, kMiddle, kTop);
    StudLine(form, frame, line++, kMiddle + 75, kTop - 150, kMiddle, kTop);
    // The height: a dimension line with its two end ticks.
    constexpr float kMark = kLeft + kWidth + 240;
    // The mark runs at 4560, 240 right of the stud's right edge at 4320, with 180-wide ticks at
    // the top and at the foot.
    StudLine(form, frame, line++, kMark, kTop, kMark, kFoot);
    StudLine(form, frame, line++, kMark - 90, kTop, kMark + 90, kTop);
    StudLine(form, frame, line++, kMark - 90, kFoot, kMark + 90, kFoot);
    // Centred on the stud's height: 900 + 1575 − 110.
    Caption(form, frame, "StudLabel18", "Stud Height", {kMark + 120, kTop + kHeight / 2 - 110, 1080, 225});
    // The bands from the top: each ends above and begins below its arrow.
    const char* arrows[] = {"C ->", "B ->", "A ->"};
    int label = 1;
    for (int band = 0; band < 3; ++band) {
        // Bands start at tops 900, 1950 and 3000, each with a 420-long tick left of the stud.
        const float top = kTop + kBand * static_cast<float>(band);
        StudLine(form, frame, line++, kLeft - 420, top, kLeft, top);
        // Each call of name takes the next number. Band 0 uses StudMark1–3 and band 1 StudMark4–6;
        // band 2 has no Beg and uses StudMark7–8.
        const auto name = [&] { return "StudMark" + std::to_string(label++); };
        Caption(form, frame, name().c_str(), "End", {3480, top + 30, 540, 225});
        Caption(form, frame, name().c_str(), arrows[band], {3480, top + kBand / 2 - 110, 540, 225});
        // The lowest band begins at the foot, which the caption after the loop marks.
        if (band < 2) Caption(form, frame, name().c_str(), "Beg", {3480, top + kBand - 255, 540, 225});
    }
    StudLine(form, frame, line++, kLeft - 420, kFoot, kLeft, kFoot);
    // label is 9 after the loop, so this caption is StudMark9.
    Caption(form, frame, ("StudMark" + std::to_string(label)).c_str(), "Beg 0", {3480, kFoot + 60, 720, 225});
}

void StudCriteria(forms::Form& form, Control& frame)
{
    Caption(form, frame, "StudNote",
            "Use this form for combined axial and bending analysis for studs subject to wind loading. Stud "
            "orientation is assumed to have a fully braced narrow axis and will qualify as repetitive use members in "
            "dry use. Note: \"Stud grade\" values are only applicable to members 10 feet in height or less. Stud "
            "spacing will auto-adjust all loads as necessary.",
            {5640, 240, 4440, 1260});
    Caption(form, frame, "StudLabel23", "Dimension Lumber Criteria", {5640, 1560, 3000, 225});
    form.Ctl("StudLabel23").SetFontBold(true);
    Caption(form, frame, "StudLabel24", "Stud Height in decimal ft.", {5640, 1860, 2280, 225});
    StudBox(form, frame, "WindStudHt", {7980, 1830, 780, 285}, 6);
    Caption(form, frame, "StudLabel25", "Breadth", {5640, 2220, 900, 225});
    // Breadth and depth are drop-down lists; the species combo is left with its default style.
    form.AddPlaced(ControlKind::ComboBox, "BreadthCombo", "", {6600, 2190, 900, 315}, &frame)
        .SetStyle(forms::ComboStyle::DropDownList);
    Caption(form, frame, "StudLabel26", "X", {7560, 2220, 180, 225});
    form.AddPlaced(ControlKind::ComboBox, "DepthCombo", "", {7800, 2190, 900, 315}, &frame)
        .SetStyle(forms::ComboStyle::DropDownList);
    Caption(form, frame, "StudLabel27", "Depth", {8760, 2220, 720, 225});
    Caption(form, frame, "StudLabel28", "OC Spacing", {5640, 2610, 1080, 225});
    StudBox(form, frame, "WindStudSpacing", {6780, 2580, 600, 285}, 3, "16");
    Caption(form, frame, "StudLabel29", "In.", {7440, 2610, 420, 225});
    Caption(form, frame, "StudLabel30", "Edit Species, Grade and Base Values", {5640, 2940, 3600, 225});
    form.AddPlaced(ControlKind::ComboBox, "WindStudCombo", "", {5640, 3165, 4080, 315}, &frame);
    Caption(form, frame, "StudLabel31", "Fb", {5640, 3570, 420, 225});
    StudBox(form, frame, "WindStudFb", {6060, 3540, 720, 285}, 0);
    Caption(form, frame, "StudLabel32", "Fc ll", {6900, 3570, 480, 225});
    StudBox(form, frame, "WindStudFc", {7380, 3540, 720, 285}, 0);
    Caption(form, frame, "StudLabel33", "E x10^6", {8220, 3570, 720, 225});
    StudBox(form, frame, "WindStudE", {8940, 3540, 600, 285}, 0);
    // The repetitive use box starts ticked; the IBC box keeps its default value.
    form.AddPlaced(ControlKind::CheckBox, "RepWindStud", "Apply Repetitive Use Factor Cr", {5640, 3930, 3600, 255},
                   &frame)
        .SetValue(static_cast<std::int16_t>(1));
    form.AddPlaced(ControlKind::CheckBox, "RepIBCCheck", "Complies w/ IBC 2306.2.1 special Cr",
                   {5640, 4230, 3600, 255}, &frame);
}

// The buttons start at top and are 420 high. Called with area.height − 540, they end 120 above the
// frame's bottom edge.
void StudStatus(forms::Form& form, Control& frame, float top)
{
    Caption(form, frame, "StudLabel34", "Status:", {120, top + 60, 720, 225});
    form.AddPlaced(ControlKind::Label, "StudStatusLabel", "", {900, top + 60, 5400, 225}, &frame);
    form.AddPlaced(ControlKind::Button, "StudOKCalcbutton", "OK Calculate", {6480, top, 1500, 420}, &frame);
    form.AddPlaced(ControlKind::Button, "StudReportbutton", "Report", {8100, top, 1500, 420}, &frame);
}

}  // namespace

// Builds the hidden stud panel in area. The frame and its picture cover are added with no
// container, then the sections are placed in the frame's coordinates.
void DesignStudPanel(forms::Form& form, Box area)
{
    Control& frame =
        form.AddPlaced(ControlKind::Frame, "WindFrame", "Combined Axial and Wind Loaded Studs", area, nullptr);
    frame.SetVisible(false);
    // The panel leaves the project, description and identification boxes in
    // view above it; beside them the top of the column's picture would show.
    // A plain cover shows with the panel and hides that.
    constexpr float kCoverLeft = 7380;
    // The cover spans from 7380 to 120 past the frame's right edge, and from the form top down to
    // the frame's top. For an area at left 120 and width 9720 it is 120 + 9720 + 120 − 7380 = 2580
    // wide.
    Control& cover = form.AddPlaced(ControlKind::Panel, "StudPictureCover", "",
                                    {kCoverLeft, 0, area.left + area.width + 120 - kCoverLeft, area.top}, nullptr);
    cover.SetBorderStyle(2);  // a 3-D panel without bevel
    // Starts hidden, like the frame.
    cover.SetVisible(false);
    AxialLoads(form, frame);
    WindLoads(form, frame);
    StudElevation(form, frame);
    StudCriteria(form, frame);
    StudStatus(form, frame, area.height - 540);
    // Runs after every control of the panel, the breadth and depth combos included, has been
    // added.
    studs::FillStudSizeLists(form);
}

}  // namespace kelvorin::columns::design
