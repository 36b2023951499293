/*
 * Holds the fixed design of Form28's labels and turns each row into a control. kLabels lists every
 * label block by block: header, title with selection and conditions, data, loads, factors, result
 * grid and value grid. Label names don't follow the layout: the name says nothing of a label's
 * place. StudRecordLabels hands the table out as a span, and the form designer calls
 * AddStudRecordLabel for each row. A value label starts empty and is filled by the record's
 * rebuild. Design captions such as "--", "1.0", "50" or "0.439" are written over on rebuild as
 * well. Label140, the IBC note, gets its visibility from the rebuild.
 */
#include "studs/stud_record_layout.h"

#include <array>
#include <string>

namespace kelvorin::studs {
namespace {

using forms::Alignment;
// Short aliases keep each table row on one line.
constexpr Alignment L = Alignment::Left;
constexpr Alignment R = Alignment::Right;
constexpr Alignment C = Alignment::Center;
// Style bits 2 and 4 together, value 6: a heading is italic and underlined, never bold.
constexpr unsigned kHeading = kItalic | kUnderline;

// Left, top, width in twips, block by block; every label is 255 high but
// the selection box Label12.
constexpr auto kLabels = std::to_array<StudRecordLabel>({
    // header
    {"Label1", "", 240, 60, 8655, C, kBold},
    {"Label2", "", 240, 300, 8655, C, kPlain},
    {"Label4", "", 240, 840, 4275, L, kPlain},
    {"Label5", "", 4620, 840, 4275, L, kPlain},
    {"Label6", "", 240, 1080, 4275, L, kPlain},
    {"Label7", "", 4620, 1080, 1935, L, kPlain},
    {"Label8", "", 6600, 1080, 1755, L, kPlain},
    // title, selection and conditions
    {"Label14", "Combined Axial and Bending on Wind Loaded Solid Sawn Dimensional Wood Stud Wall", 210, 1380, 8625, R,
     kBold},
    {"Label12", "", 1260, 1620, 7635, L, kBold | kBorder},
    {"Label10", "Selection", 300, 1680, 975, L, kHeading},
    {"Label13", "", 1500, 1695, 4515, L, kBold},
    {"Label49", "", 6120, 1695, 2655, C, kItalic},
    {"Label15", "Conditions", 300, 2100, 975, L, kHeading},
    {"Label11", "", 1320, 2100, 7635, L, kPlain},
    {"Label18", "Assumed full lateral bracing of narrow dimension (breadth) by sheathing or blocking.", 1320, 2400,
     7635, L, kPlain},
    {"Label140", "Wall shall comply with IBC 2306.2.1 and IBC 1609.6 for special Repetitive Fb increase.", 1320, 2700,
     7635, L, kPlain},
    // data block
    {"Label16", "Data", 600, 3060, 615, L, kItalic},
    {"Label23", "Stud wall Ht =", 240, 3480, 1395, R, kPlain},
    {"Label24", "", 1665, 3480, 495, R, kPlain},
    {"Label25", "ft", 2220, 3480, 375, L, kPlain},
    {"Label59", "Unbraced D =", 240, 3780, 1395, R, kPlain},
    {"Label60", "", 1665, 3780, 495, R, kPlain},
    {"Label61", "In.", 2220, 3780, 375, L, kPlain},
    {"Label68", "Eff. Length Le  =", 240, 4080, 1395, R, kPlain},
    {"Label69", "", 1665, 4080, 495, R, kPlain},
    {"Label54", "In.", 2220, 4080, 375, L, kPlain},
    {"Label62", "Stud Area =", 240, 4380, 1395, R, kPlain},
    {"Label63", "", 1665, 4380, 495, R, kPlain},
    {"Label77", "In \xC2\xB2", 2220, 4380, 375, L, kPlain},
    {"Label64", "Sec Modulus =", 240, 4680, 1395, R, kPlain},
    {"Label65", "", 1665, 4680, 495, R, kPlain},
    {"Label132", "In \xC2\xB3 ", 2220, 4680, 375, L, kPlain},
    {"Label82", "Wind Moment =", 240, 4980, 1395, R, kPlain},
    {"Label83", "", 1665, 4980, 495, R, kPlain},
    {"Label84", "ft/lbs", 2220, 4980, 435, L, kPlain},
    // loads block: axial rows
    {"Label20", "Loads", 3180, 3060, 915, C, kItalic},
    {"Label26", "Load per Stud", 6480, 3060, 1095, C, kItalic},
    {"Label19", "Axial Load: Uniform", 2820, 3420, 1695, R, kPlain},
    {"Label21", "", 4680, 3420, 735, C, kPlain},
    {"Label22", "PLF", 5520, 3420, 495, L, kPlain},
    {"Label53", "", 6420, 3420, 735, C, kPlain},
    {"Label38", "Lbs", 7200, 3420, 375, L, kPlain},
    {"Label55", "Axial Load: Point", 2820, 3720, 1695, R, kPlain},
    {"Label57", "", 4680, 3720, 735, C, kPlain},
    {"Label58", "LBS", 5520, 3720, 495, L, kPlain},
    {"Label80", "", 6420, 3720, 735, C, kPlain},
    {"Label81", "Lbs", 7200, 3720, 375, L, kPlain},
    {"Label141", "R=", 6060, 4020, 315, R, kPlain},
    {"Label145", "", 6420, 4020, 735, C, kPlain},
    {"Label146", "Lbs", 7200, 4020, 375, L, kPlain},
    // loads block: wind rows
    {"Label27", "Distance upward:", 3240, 4140, 1515, R, kPlain},
    {"Label37", "Beg", 4920, 4140, 495, C, kPlain},
    {"Label40", "End", 5460, 4140, 495, C, kPlain},
    {"Label28", "Wind A Unif", 2820, 4380, 1035, R, kPlain},
    {"Label31", "", 3900, 4380, 495, C, kPlain},
    {"Label50", "PSF", 4440, 4380, 435, L, kPlain},
    {"Label43", "", 4920, 4380, 495, C, kPlain},
    {"Label131", "", 5460, 4380, 495, C, kPlain},
    {"Label142", "A=", 6060, 4380, 315, R, kPlain},
    {"Label34", "", 6420, 4380, 735, C, kPlain},
    {"Label39", "PLF", 7200, 4380, 375, L, kPlain},
    {"Label29", "Wind B Unif", 2820, 4680, 1035, R, kPlain},
    {"Label32", "", 3900, 4680, 495, C, kPlain},
    {"Label51", "PSF", 4440, 4680, 435, L, kPlain},
    {"Label44", "", 4920, 4680, 495, C, kPlain},
    {"Label47", "", 5460, 4680, 495, C, kPlain},
    {"Label143", "B=", 6060, 4680, 315, R, kPlain},
    {"Label35", "", 6420, 4680, 735, C, kPlain},
    {"Label41", "PLF", 7200, 4680, 375, L, kPlain},
    {"Label30", "Wind C Unif", 2820, 4980, 1035, R, kPlain},
    {"Label33", "", 3900, 4980, 495, C, kPlain},
    {"Label52", "PSF", 4440, 4980, 435, L, kPlain},
    {"Label45", "", 4920, 4980, 495, C, kPlain},
    {"Label48", "", 5460, 4980, 495, C, kPlain},
    {"Label144", "C=", 6060, 4980, 315, R, kPlain},
    {"Label36", "", 6420, 4980, 735, C, kPlain},
    {"Label42", "PLF", 7200, 4980, 375, L, kPlain},
    // factors block
    {"Label139", "Factors", 7800, 3060, 975, C, kItalic},
    {"Label66", "Ke =", 7740, 3300, 495, R, kPlain},
    {"Label67", "1.000", 8280, 3300, 555, L, kPlain},
    {"Label73", "c =", 7740, 3600, 495, R, kPlain},
    {"Label74", "0.800", 8280, 3600, 555, L, kPlain},
    {"Label56", "Rb =", 7740, 3900, 495, R, kPlain},
    {"Label79", "", 8280, 3900, 555, L, kPlain},
    {"Label71", "Kce =", 7740, 4200, 495, R, kPlain},
    {"Label72", "0.300", 8280, 4200, 555, L, kPlain},
    {"Label78", "Kbe =", 7740, 4500, 495, R, kPlain},
    {"Label136", "0.439", 8280, 4500, 555, L, kPlain},
    {"Label75", "Fce =", 7740, 4800, 495, R, kPlain},
    {"Label76", "", 8280, 4800, 555, L, kPlain},
    {"Label137", "Fbe =", 7740, 5100, 495, R, kPlain},
    {"Label138", "", 8280, 5100, 675, L, kPlain},
    // result grid
    {"Label17", "Attributes", 240, 5580, 795, L, kHeading},
    {"Label46", "Le/d", 1200, 5580, 795, C, kPlain},
    {"Label85", "Axial psi", 2100, 5580, 795, C, kPlain},
    {"Label86", "Bend psi", 2940, 5580, 915, C, kPlain},
    {"Label87", "Interaction", 3840, 5580, 915, C, kPlain},
    {"Label88", "Actual", 300, 5880, 795, C, kPlain},
    {"Label92", "", 1200, 5880, 795, C, kPlain},
    {"Label93", "", 2100, 5880, 795, C, kPlain},
    {"Label94", "", 3000, 5880, 795, C, kPlain},
    {"Label95", "", 3900, 5880, 795, C, kPlain},
    {"Label89", "Critical", 300, 6180, 795, C, kPlain},
    {"Label96", "50", 1200, 6180, 795, C, kPlain},
    {"Label97", "", 2100, 6180, 795, C, kPlain},
    {"Label98", "", 3000, 6180, 795, C, kPlain},
    {"Label99", "1.00", 3900, 6180, 795, C, kPlain},
    {"Label90", "Status", 300, 6480, 795, C, kPlain},
    {"Label100", "", 1200, 6480, 795, C, kPlain},
    {"Label101", "", 2100, 6480, 795, C, kPlain},
    {"Label102", "", 3000, 6480, 795, C, kPlain},
    {"Label103", "", 3900, 6480, 795, C, kPlain},
    {"Label91", "Ratio", 300, 6780, 795, C, kPlain},
    {"Label104", "", 1200, 6780, 795, C, kPlain},
    {"Label105", "", 2100, 6780, 795, C, kPlain},
    {"Label106", "", 3000, 6780, 795, C, kPlain},
    {"Label107", "", 3900, 6780, 795, C, kPlain},
    // value grid
    {"Label147", "Values", 5220, 5580, 795, L, kHeading},
    {"Label113", "Fb psi", 6360, 5580, 795, C, kPlain},
    {"Label114", "Fc II psi", 7140, 5580, 795, C, kPlain},
    {"Label115", "E psi x mil", 8040, 5580, 795, C, kPlain},
    {"Label108", "Base Values", 5040, 5880, 1155, R, kPlain},
    {"Label116", "", 6360, 5880, 795, C, kPlain},
    {"Label117", "", 7200, 5880, 795, C, kPlain},
    {"Label118", "", 8040, 5880, 795, C, kPlain},
    {"Label109", "Base Adjusted", 5040, 6120, 1155, R, kPlain},
    {"Label119", "", 6360, 6120, 795, C, kPlain},
    {"Label120", "", 7200, 6120, 795, C, kPlain},
    {"Label121", "", 8040, 6120, 795, C, kPlain},
    {"Label110", "Size Factor CF", 4800, 6540, 1395, R, kPlain},
    {"Label122", "", 6360, 6540, 795, C, kPlain},
    {"Label123", "", 7200, 6540, 795, C, kPlain},
    {"Label124", "--", 8040, 6540, 795, C, kPlain},
    {"Label111", "Duration Cd", 4860, 6780, 1335, R, kPlain},
    {"Label125", "", 6360, 6780, 795, C, kPlain},
    {"Label126", "", 7200, 6780, 795, C, kPlain},
    {"Label127", "--", 8040, 6780, 795, C, kPlain},
    {"Label112", "Stability CL, Cp", 4860, 7020, 1335, R, kPlain},
    {"Label128", "1.0", 6360, 7020, 795, C, kPlain},
    {"Label129", "", 7200, 7020, 795, C, kPlain},
    {"Label130", "--", 8040, 7020, 795, C, kPlain},
    {"Label70", "Repetitive Cr", 4800, 7260, 1395, R, kPlain},
    {"Label133", "", 6360, 7260, 795, C, kPlain},
    {"Label134", "--", 7200, 7260, 795, C, kPlain},
    {"Label135", "--", 8040, 7260, 795, C, kPlain},
});

}  // namespace

// A view of the static table: valid for the whole program and never copied.
std::span<const StudRecordLabel> StudRecordLabels() { return kLabels; }

void AddStudRecordLabel(forms::Form& form, const StudRecordLabel& design)
{
    // The control's name is copied into a std::string because the table holds string_views.
    forms::Control& label = form.Add(forms::ControlKind::Label, std::string(design.name));
    label.SetCaption(std::string(design.caption));
    // Chosen by name. Label12 at top 1620 with height 375 reaches 1995, enclosing Label13 and
    // Label49 at 1695 (ending at 1950). Every other label is 255 high.
    const float height = design.name == "Label12" ? kForm28BoxHeight : kForm28LabelHeight;
    label.Move(design.left, design.top, design.width, height);
    label.SetAlignment(design.alignment);
    forms::Font font;
    // Each style bit is tested on its own. For kHeading (6), italic and underline are true and
    // bold is false.
    font.bold = (design.style & kBold) != 0;
    font.italic = (design.style & kItalic) != 0;
    font.underline = (design.style & kUnderline) != 0;
    label.SetFont(font);
    // Label12 is the only label in the table with kBorder, and so the only one with a border.
    if ((design.style & kBorder) != 0) label.SetBorderStyle(1);
    // Every label is transparent, so none paints its own background over the white form.
    label.SetTransparent(true);
}

}  // namespace kelvorin::studs
