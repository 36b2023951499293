// The stud panel of Form18: the combined axial and wind check of a wall
// stud. The frame is hidden; its controls carry their starting contents.

#include "columns/column_criteria_design.h"
#include "studs/stud_sizes.h"

namespace kelvorin::columns::design {
namespace {

using forms::Alignment;
using forms::Box;
using forms::Control;
using forms::ControlKind;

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
    Caption(form, frame, "StudLabel1", "Axial Loads", {120, 270, 2400, 225});
    form.Ctl("StudLabel1").SetFontBold(true);
    Caption(form, frame, "StudLabel2", "Continuous load along wall, will be adjusted by selected stud spacing.",
            {120, 510, 3000, 420});
    StudBox(form, frame, "AxialPLFtextbox", {120, 960, 900, 285}, 6);
    Caption(form, frame, "StudLabel3", "PLF", {1080, 990, 420, 225});
    Caption(form, frame, "StudLabel4", "Lbs / Lin. Ft.", {1560, 990, 1320, 225});
    Caption(form, frame, "StudLabel5", "Concentrated axial point load.", {120, 1320, 3000, 225});
    StudBox(form, frame, "AxialPointTextbox", {120, 1560, 900, 285}, 7);
    Caption(form, frame, "StudLabel6", "P", {1080, 1590, 420, 225});
    Caption(form, frame, "StudLabel7", "Lbs", {1560, 1590, 600, 225});
    Caption(form, frame, "StudLabel8", "Axial Duration of Load", {120, 1950, 1860, 225});
    // The button comes before its box in the tab order.
    form.AddPlaced(ControlKind::Button, "AxialDurSpinBut", "<>", {2700, 1920, 420, 285}, &frame);
    StudBox(form, frame, "AxialDurTextbox", {2040, 1920, 600, 285}, 4, "1.0");
}

void WindLoads(forms::Form& form, Control& frame)
{
    Caption(form, frame, "StudLabel9", "Wind Loads", {120, 2400, 2400, 225});
    form.Ctl("StudLabel9").SetFontBold(true);
    Caption(form, frame, "StudLabel10", "PSF Load", {480, 2640, 840, 225});
    Caption(form, frame, "StudLabel11", "Beg", {1440, 2640, 720, 225});
    Caption(form, frame, "StudLabel12", "End", {2280, 2640, 720, 225});
    const char* rows[] = {"A", "B", "C"};
    float top = 2880;
    for (int i = 0; i < 3; ++i) {
        const std::string row = rows[i];
        Caption(form, frame, ("StudRow" + row).c_str(), rows[i], {120, top + 30, 300, 225});
        StudBox(form, frame, ("Wind" + row).c_str(), {480, top, 840, 285}, 5);
        StudBox(form, frame, ("Beg" + row).c_str(), {1440, top, 720, 285}, 5, i == 0 ? "0" : "");
        StudBox(form, frame, ("End" + row).c_str(), {2280, top, 720, 285}, 5);
        top += 360;
    }
    Caption(form, frame, "StudLabel13", "Enter loads in lbs. Location in Ft.", {120, 3960, 3000, 225});
    Caption(form, frame, "StudLabel14", "Loads B and C are optional.", {120, 4200, 3000, 225});
    Caption(form, frame, "StudLabel15", "Wind Duration of Load", {120, 4530, 1860, 225});
    StudBox(form, frame, "DurWindTextbox", {2040, 4500, 600, 285}, 4, "1.6");
}

void StudElevation(forms::Form& form, Control& frame)
{
    Control& stud = form.AddPlaced(ControlKind::Shape, "StudShape", "", {4080, 1080, 240, 3240}, &frame);
    stud.SetShape(forms::ShapeKind::Rectangle);
    Caption(form, frame, "StudLabel16", "PLF and/or P", {3480, 300, 1500, 225});
    Caption(form, frame, "StudLabel17", "Axial load R:", {3480, 540, 1500, 225});
    Caption(form, frame, "StudLabel18", "Stud Height", {4440, 2580, 1080, 225});
    Caption(form, frame, "StudLabel19", "C ->", {3480, 1440, 540, 225});
    Caption(form, frame, "StudLabel20", "B ->", {3480, 2520, 540, 225});
    Caption(form, frame, "StudLabel21", "A ->", {3480, 3600, 540, 225});
    Caption(form, frame, "StudLabel22", "Beg 0", {3480, 4380, 720, 225});
}

void StudCriteria(forms::Form& form, Control& frame)
{
    Caption(form, frame, "StudNote",
            "Use this form for combined axial and bending analysis for studs subject to wind loading. Stud "
            "orientation is assumed to have a fully braced narrow axis and will qualify as repetitive use members in "
            "dry use. Note: \"Stud grade\" values are only applicable to members 10 feet in height or less. Stud "
            "spacing will auto-adjust all loads as necessary.",
            {5640, 270, 4080, 1320});
    Caption(form, frame, "StudLabel23", "Dimension Lumber Criteria", {5640, 1680, 3000, 225});
    form.Ctl("StudLabel23").SetFontBold(true);
    Caption(form, frame, "StudLabel24", "Stud Height in decimal ft.", {5640, 1980, 2280, 225});
    StudBox(form, frame, "WindStudHt", {7980, 1950, 780, 285}, 6);
    Caption(form, frame, "StudLabel25", "Breadth", {5640, 2340, 900, 225});
    form.AddPlaced(ControlKind::ComboBox, "BreadthCombo", "", {6600, 2310, 900, 315}, &frame)
        .SetStyle(forms::ComboStyle::DropDownList);
    Caption(form, frame, "StudLabel26", "X", {7560, 2340, 180, 225});
    form.AddPlaced(ControlKind::ComboBox, "DepthCombo", "", {7800, 2310, 900, 315}, &frame)
        .SetStyle(forms::ComboStyle::DropDownList);
    Caption(form, frame, "StudLabel27", "Depth", {8760, 2340, 720, 225});
    Caption(form, frame, "StudLabel28", "OC Spacing", {5640, 2760, 1080, 225});
    StudBox(form, frame, "WindStudSpacing", {6780, 2730, 600, 285}, 3, "16");
    Caption(form, frame, "StudLabel29", "In.", {7440, 2760, 420, 225});
    Caption(form, frame, "StudLabel30", "Edit Species, Grade and Base Values", {5640, 3120, 3600, 225});
    form.AddPlaced(ControlKind::ComboBox, "WindStudCombo", "", {5640, 3360, 4080, 315}, &frame);
    Caption(form, frame, "StudLabel31", "Fb", {5640, 3780, 420, 225});
    StudBox(form, frame, "WindStudFb", {6060, 3750, 720, 285}, 0);
    Caption(form, frame, "StudLabel32", "Fc ll", {6900, 3780, 480, 225});
    StudBox(form, frame, "WindStudFc", {7380, 3750, 720, 285}, 0);
    Caption(form, frame, "StudLabel33", "E x10^6", {8220, 3780, 720, 225});
    StudBox(form, frame, "WindStudE", {8940, 3750, 600, 285}, 0);
    form.AddPlaced(ControlKind::CheckBox, "RepWindStud", "Apply Repetitive Use Factor Cr", {5640, 4200, 3600, 255},
                   &frame)
        .SetValue(static_cast<std::int16_t>(1));
    form.AddPlaced(ControlKind::CheckBox, "RepIBCCheck", "Complies w/ IBC 2306.2.1 special Cr",
                   {5640, 4500, 3600, 255}, &frame);
}

void StudStatus(forms::Form& form, Control& frame, float top)
{
    Caption(form, frame, "StudLabel34", "Status:", {120, top + 60, 720, 225});
    form.AddPlaced(ControlKind::Label, "StudStatusLabel", "", {900, top + 60, 5400, 225}, &frame);
    form.AddPlaced(ControlKind::Button, "StudOKCalcbutton", "OK Calculate", {6480, top, 1500, 420}, &frame);
    form.AddPlaced(ControlKind::Button, "StudReportbutton", "Report", {8100, top, 1500, 420}, &frame);
}

}  // namespace

void DesignStudPanel(forms::Form& form, Box area)
{
    Control& frame =
        form.AddPlaced(ControlKind::Frame, "WindFrame", "Combined Axial and Wind Loaded Studs", area, nullptr);
    frame.SetVisible(false);
    AxialLoads(form, frame);
    WindLoads(form, frame);
    StudElevation(form, frame);
    StudCriteria(form, frame);
    StudStatus(form, frame, area.height - 600);
    studs::FillStudSizeLists(form);
}

}  // namespace kelvorin::columns::design
