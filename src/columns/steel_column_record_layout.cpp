/*
 * Holds the fixed design table of Form23's labels and hands it out as a span; DesignForm23 creates
 * one label per entry in table order. Each entry gives a name, a design caption, left, top and
 * width, an alignment and a look. The entries are grouped as the header, the selection and
 * conditions lines, the data rows and the check table. The data rows hold caption, value and unit
 * in three groups across the page. The check table has columns for kl/r, ksi and area, and rows
 * for Actual, Critical, Status and Ratio. Labels whose design caption is their own name, and the
 * empty header and selection labels from Label1 to Label5 and Label10, get their text from
 * SteelColumnRecordCaptions. Label6 to Label8 are never given text by that fill.
 */
#include "columns/steel_column_record_layout.h"

#include <array>

namespace kelvorin::columns {
namespace {

using forms::Alignment;
// The one-letter alignment names keep each table entry on a single line.
constexpr Alignment L = Alignment::Left;
constexpr Alignment R = Alignment::Right;
constexpr Alignment C = Alignment::Center;
// Three looks are used: plain values and captions, bold for the first heading line and the
// selection, and a heading style for the group titles at the left margin.
constexpr LabelLook kPlain = LabelLook::Regular;
constexpr LabelLook kBold = LabelLook::Bold;
constexpr LabelLook kHeading = LabelLook::Heading;

// Left, top, width in twips; every label is 252 high. A caption or unit
// the design gives no width reaches the next cell of its row.
constexpr auto kLabels = std::to_array<RecordLabel>({
    // header
    {"Label1", "", 180, 180, 8760, C, kBold},
    {"Label2", "", 180, 420, 8760, C, kPlain},
    {"Label3", "", 168, 1380, 4092, L, kPlain},
    {"Label4", "", 4428, 1380, 4512, L, kPlain},
    {"Label5", "", 168, 1680, 4092, L, kPlain},
    {"Label6", "", 4428, 1680, 1692, L, kPlain},
    {"Label7", "", 6288, 1680, 1332, L, kPlain},
    {"Label8", "", 7692, 1680, 1188, R, kPlain},
    // selection and conditions
    {"Label9", "Selection", 168, 2040, 1500, L, kHeading},
    {"Label10", "", 1956, 2040, 6924, L, kBold},
    {"Label11", "Conditions", 168, 2400, 1500, L, kHeading},
    {"Label59", "Label59", 1848, 2400, 7092, L, kPlain},
    {"Label12", "Label12", 1848, 2700, 7092, L, kPlain},
    // data rows: caption, value, unit in three groups
    {"Label13", "Data", 168, 3120, 1500, L, kHeading},
    {"Label14", "Reaction", 1908, 3120, 1155, L, kPlain},
    {"Label15", "Label15", 3108, 3120, 672, R, kPlain},
    {"Label21", "lbs", 3828, 3120, 615, L, kPlain},
    {"Label26", "Column Net Area", 4488, 3120, 1575, L, kPlain},
    {"Label29", "Label29", 6108, 3120, 672, R, kPlain},
    {"Label62", "in\xC2\xB2", 6828, 3120, 735, L, kPlain},
    {"Label63", "Fa", 7608, 3120, 435, L, kPlain},
    {"Label71", "Label71", 8088, 3120, 672, R, kPlain},
    {"Label16", "Actual Height", 1908, 3360, 1155, L, kPlain},
    {"Label17", "Label17", 3108, 3360, 672, R, kPlain},
    {"Label22", "ft", 3828, 3360, 615, L, kPlain},
    {"Label28", "Fy  Min Yield Stress", 4488, 3348, 1575, L, kPlain},
    {"Label60", "Label60", 6108, 3360, 672, R, kPlain},
    {"Label64", "psi", 6828, 3360, 735, L, kPlain},
    {"Label72", "Cc", 7608, 3360, 435, L, kPlain},
    {"Label75", "Label75", 8088, 3360, 672, R, kPlain},
    {"Label18", "Unbraced d1", 1908, 3600, 1155, L, kPlain},
    {"Label19", "Label19", 3108, 3600, 672, R, kPlain},
    {"Label24", "ft", 3828, 3600, 615, L, kPlain},
    {"Label31", "Weight p/lineal foot", 4488, 3600, 1575, L, kPlain},
    {"Label61", "Label61", 6108, 3600, 672, R, kPlain},
    {"Label65", "lbs", 6840, 3600, 723, L, kPlain},
    {"Label73", "r", 7668, 3600, 375, L, kPlain},
    {"Label76", "Label76", 8088, 3600, 672, R, kPlain},
    {"Label20", "Effective Ht  D1", 1908, 3840, 1155, L, kPlain},
    {"Label23", "Label23", 3108, 3840, 672, R, kPlain},
    {"Label25", "ft", 3828, 3840, 615, L, kPlain},
    {"Label27", "K  (Buckling Mode)", 4488, 3840, 1575, L, kPlain},
    {"Label30", "Label30", 6108, 3840, 672, R, kPlain},
    {"Label74", "E x mil", 7608, 3840, 555, L, kPlain},
    {"Label77", "Label77", 8208, 3840, 552, R, kPlain},
    // check table
    {"Label32", "Attributes", 168, 4680, 1500, L, kHeading},
    {"Label35", "kl/r", 2628, 4440, 672, C, kPlain},
    {"Label37", "ksi", 3468, 4440, 732, C, kPlain},
    {"Label44", "Area (in\xC2\xB2)", 4368, 4440, 732, C, kPlain},
    {"Label33", "Actual", 1908, 4740, 612, C, kPlain},
    {"Label36", "Label36", 2628, 4740, 672, C, kPlain},
    {"Label50", "Label50", 3468, 4740, 732, C, kPlain},
    {"Label81", "Label81", 4368, 4740, 732, C, kPlain},
    {"Label34", "Critical", 1908, 4980, 612, C, kPlain},
    {"Label39", "Label39", 2628, 4980, 672, C, kPlain},
    {"Label38", "Label38", 3468, 4980, 732, C, kPlain},
    {"Label82", "Label82", 4368, 4980, 732, C, kPlain},
    {"Label42", "Status", 1908, 5220, 612, C, kPlain},
    {"Label40", "Label40", 2628, 5220, 672, C, kPlain},
    {"Label51", "Label51", 3468, 5220, 732, C, kPlain},
    {"Label83", "Label83", 4368, 5220, 732, C, kPlain},
    {"Label43", "Ratio", 1908, 5460, 612, C, kPlain},
    {"Label41", "Label41", 2628, 5460, 672, C, kPlain},
    {"Label52", "Label52", 3468, 5460, 732, C, kPlain},
    {"Label84", "Label84", 4368, 5460, 732, C, kPlain},
});

}  // namespace

// The span views the static array, so it stays valid for the life of the program and needs no
// copy.
std::span<const RecordLabel> SteelColumnRecordLabels() { return kLabels; }

}  // namespace kelvorin::columns
