/*
 * Holds Form19's label design as compile-time tables and hands them out as read-only spans. Each
 * entry gives a label's name, its design caption, its left, top and width in twips, its alignment
 * and its look, and all labels share one height. A second table names the labels whose captions a
 * rebuild replaces with a column's values. Both arrays have static storage, so the spans the two
 * accessors return stay valid for the whole run. Rows are grouped as the page reads: header,
 * selection and conditions, data rows, check table, design factors and notes.
 */
#include "columns/wood_column_record_layout.h"

#include <array>

namespace kelvorin::columns {
namespace {

using forms::Alignment;
// One-letter aliases keep each table row on a single line; L, R and C stand only for the three
// alignments.
constexpr Alignment L = Alignment::Left;
constexpr Alignment R = Alignment::Right;
constexpr Alignment C = Alignment::Center;
// The three looks a label takes: regular for most captions, bold for emphasised values and
// headings of the check, and heading for the section titles down the left edge.
constexpr LabelLook kPlain = LabelLook::Regular;
constexpr LabelLook kBold = LabelLook::Bold;
constexpr LabelLook kHeading = LabelLook::Heading;

// Left, top, width in twips; every label is 255 high. Where the design
// gives a caption no width, it reaches the next cell of its row.
constexpr auto kLabels = std::to_array<RecordLabel>({
    // header
    {"Label1", "", 240, 120, 8655, C, kBold},
    {"Label2", "", 240, 480, 8655, C, kPlain},
    {"Label3", "", 165, 1080, 4155, L, kPlain},
    {"Label4", "", 4365, 1080, 4515, L, kPlain},
    {"Label5", "", 165, 1380, 4155, L, kPlain},
    {"Label6", "", 4365, 1380, 1695, L, kPlain},
    {"Label7", "", 6225, 1380, 1335, L, kPlain},
    {"Label8", "", 7680, 1380, 1200, R, kPlain},
    // selection and conditions
    {"Label9", "Selection", 165, 1740, 1215, L, kHeading},
    {"Label10", "", 1770, 1740, 6990, L, kBold},
    {"Label11", "Conditions", 165, 2100, 1215, L, kHeading},
    {"Label59", "Label59", 1665, 2100, 7215, L, kPlain},
    {"Label12", "Label12", 1665, 2400, 7215, L, kPlain},
    // data rows: caption, value, unit in three groups
    {"Label13", "Data", 165, 2820, 1215, L, kHeading},
    {"Label14", "Load", 1845, 2820, 1155, L, kPlain},
    {"Label15", "Label15", 3045, 2820, 675, R, kPlain},
    {"Label21", "#", 3765, 2820, 555, L, kPlain},
    {"Label26", "Column Area", 4605, 2820, 1395, L, kPlain},
    {"Label29", "Label29", 6045, 2820, 675, R, kPlain},
    {"Label62", "in\xC2\xB2", 6765, 2820, 555, L, kPlain},
    {"Label63", "Kf", 7545, 2820, 435, L, kPlain},
    {"Label71", "Label71", 8025, 2820, 675, R, kPlain},
    {"Label16", "Actual Height", 1845, 3060, 1155, L, kPlain},
    {"Label17", "Label17", 3045, 3060, 675, R, kPlain},
    {"Label22", "ft", 3765, 3060, 555, L, kPlain},
    {"Label28", "le d1 Effective Ht", 4605, 3060, 1395, L, kPlain},
    {"Label60", "Label60", 6045, 3060, 675, R, kPlain},
    {"Label64", "in", 6765, 3060, 555, L, kPlain},
    {"Label72", "c", 7545, 3060, 435, L, kPlain},
    {"Label75", "Label75", 8025, 3060, 675, R, kPlain},
    {"Label18", "Unbraced L1", 1845, 3300, 1155, L, kPlain},
    {"Label19", "Label19", 3045, 3300, 675, R, kPlain},
    {"Label24", "ft", 3765, 3300, 555, L, kPlain},
    {"Label31", "le d2 Effective Ht", 4605, 3300, 1395, L, kPlain},
    {"Label61", "Label61", 6045, 3300, 675, R, kPlain},
    {"Label65", "in", 6765, 3300, 555, L, kPlain},
    {"Label73", "KcE", 7545, 3300, 435, L, kPlain},
    {"Label76", "Label76", 8025, 3300, 675, R, kPlain},
    {"Label20", "Unbraced L2", 1845, 3540, 1155, L, kPlain},
    {"Label23", "Label23", 3045, 3540, 675, R, kPlain},
    {"Label25", "ft", 3765, 3540, 555, L, kPlain},
    {"Label27", "Ke Buckling Mode", 4605, 3540, 1395, L, kPlain},
    {"Label30", "Label30", 6045, 3540, 675, R, kPlain},
    {"Label74", "FcE", 7545, 3540, 435, L, kPlain},
    {"Label77", "Label77", 8025, 3540, 675, R, kPlain},
    // check table
    {"Label32", "Attributes and Values", 165, 4020, 1935, L, kHeading},
    {"Label85", "Controlling d is", 2205, 4020, 1335, R, kBold},
    {"Label86", "", 3645, 4020, 1095, L, kBold},
    {"Label35", "le/d", 2565, 4440, 675, C, kPlain},
    {"Label37", "psi", 3405, 4440, 735, C, kPlain},
    {"Label44", "Area (in\xC2\xB2)", 4305, 4440, 735, C, kPlain},
    {"Label33", "Actual", 1845, 4740, 675, C, kPlain},
    {"Label36", "Label36", 2565, 4740, 675, C, kPlain},
    {"Label38", "Label38", 3405, 4740, 735, C, kPlain},
    {"Label81", "Label81", 4305, 4740, 735, C, kPlain},
    {"Label34", "Critical", 1845, 4980, 675, C, kPlain},
    {"Label39", "50", 2565, 4980, 675, C, kPlain},
    {"Label50", "Label50", 3405, 4980, 735, C, kPlain},
    {"Label82", "Label82", 4305, 4980, 735, C, kPlain},
    {"Label42", "Status", 1845, 5220, 675, C, kPlain},
    {"Label40", "Label40", 2565, 5220, 675, C, kPlain},
    {"Label51", "Label51", 3405, 5220, 735, C, kPlain},
    {"Label83", "Label83", 4305, 5220, 735, C, kPlain},
    {"Label43", "Ratio", 1845, 5460, 675, C, kPlain},
    {"Label41", "Label41", 2565, 5460, 675, C, kPlain},
    {"Label52", "Label52", 3405, 5460, 735, C, kPlain},
    {"Label84", "Label84", 4305, 5460, 735, C, kPlain},
    // design values and factors
    {"Label46", "Fc || (psi)", 7020, 3900, 915, C, kPlain},
    {"Label47", "E (psi x mil)", 7920, 3885, 915, C, kPlain},
    {"Label45", "Reference Values", 5505, 4200, 1455, C, kPlain},
    {"Label48", "Label48", 7005, 4200, 915, C, kPlain},
    {"Label49", "Label49", 7980, 4200, 795, C, kPlain},
    {"Label53", "Adjusted Values", 5505, 4425, 1455, C, kPlain},
    {"Label54", "Label54", 7005, 4440, 915, C, kPlain},
    {"Label55", "Label55", 7980, 4440, 795, C, kPlain},
    {"Label56", "CF Size Factor", 5505, 4740, 1455, C, kPlain},
    {"Label67", "Label67", 7005, 4740, 915, C, kPlain},
    {"Label57", "Cd Duration", 5505, 4980, 1455, C, kPlain},
    {"Label68", "Label68", 7005, 4980, 915, C, kPlain},
    {"Label58", "Cm Wet Use", 5505, 5220, 1455, C, kPlain},
    {"Label69", "Label69", 7005, 5220, 915, C, kPlain},
    {"Label70", "Label70", 7995, 5220, 795, C, kPlain},
    {"Label79", "Cp Stability", 5505, 5430, 1455, C, kPlain},
    {"Label80", "Label80", 7005, 5460, 915, C, kPlain},
    // notes
    {"Label66", "", 135, 5850, 8790, C, kPlain},
    {"SheathNote", "", 135, 6165, 8790, L, kBold},
    {"Sheathnote2", "", 135, 6465, 8790, L, kBold},
});

// These 39 names are every label whose design caption repeats its own name, plus Label10, Label86,
// Label66 and the two sheathing notes, whose design captions are blank. The header cells Label1 to
// Label8 are also blank but are left out. Label39 is left out because its caption "50" is fixed.
// Every name here is also a name in kLabels. Placement follows from that table: Label15 starts at
// 3045 and is 675 wide, so it ends at 3720, 45 twips short of its unit label Label21 at 3765.
constexpr auto kValueLabels = std::to_array<std::string_view>({
    "Label10", "Label59", "Label12", "Label15", "Label17", "Label19", "Label23", "Label29", "Label30",
    "Label60", "Label61", "Label71", "Label75", "Label76", "Label77", "Label86", "Label36", "Label38",
    "Label81", "Label50", "Label82", "Label40", "Label51", "Label83", "Label41", "Label52", "Label84",
    "Label48", "Label49", "Label54", "Label55", "Label67", "Label68", "Label69", "Label70", "Label80",
    "Label66", "SheathNote", "Sheathnote2",
});

}  // namespace

// The span views the static array directly, so callers see the rows in table order and cannot
// change them.
std::span<const RecordLabel> WoodColumnRecordLabels() { return kLabels; }

// Same as above, for the 39 value names; the order matches no print order and matters only as a
// list.
std::span<const std::string_view> WoodColumnValueLabels() { return kValueLabels; }

}  // namespace kelvorin::columns
