// The texts of Form18's quick tips, line by line: an empty line stands for
// two carriage returns in a row. Blanks at either end of a line are part of
// the text.

#include <array>
#include <string_view>

#include "columns/column_quick_tips.h"

namespace kelvorin::columns {
namespace {

// Beside the E base value box, on the row of the Fc and E boxes.
constexpr std::array<std::string_view, 3> kTip1{
    "Wood column Fc and E values may be edited.  Please enter the species and grade to reflect your custom values.  Steel columns are preset to the correct Fy and E and may not be changed.",
    "",
    "Note: When sizing wood columns, be sure you have selected the proper column type and value group at right.",
};

// Beside the label "Actual Column height".
constexpr std::array<std::string_view, 3> kTip2{
    "Actual Column Height (also known as 'length'):",
    "",
    "Enter the total continuous height of the column in feet (plus decimal fractions, if any).",
};

// Beside the wet use check box.
constexpr std::array<std::string_view, 3> kTip3{
    "Wet Use Factor  Cm",
    "",
    "For wood column use under conditions that increase the wood moisture content above 19% for visually graded sawn lumber.  Generally, if wood is not inside a covered structure, it may be prone to a high moisture content, but his depends upon the climate in your locale and the opinion of your building official. This option does not apply to steel.",
};

// Beside the label "Ke  Buckling Mode".
constexpr std::array<std::string_view, 7> kTip4{
    "Buckling Length Coefficient, 'Ke' (or 'K' for steel)",
    "",
    "See Table G-1 of the NDS, your local building code, or steel manual for a diagram and explanation of the types of end connections.",
    "",
    " The <> button to the right allows you to quickly cycle through recommended design values.",
    "",
    "Most residential end conditions are top and bottom rotation free, translation fixed, with a Ke value ('K' for steel) of 1.0",
};

// Beside the label "Cd  Duration of load".
constexpr std::array<std::string_view, 16> kTip5{
    "Wood Duration of Load Factor  Cd",
    "",
    "is an adjustment that allows increases to the Fb and Fv due to the fact that wood is able to carry much greater loads for short durations than for long durations of loading.",
    "",
    "FACTORS",
    "",
    "0.90  Permanent",
    "1.00  Normal Load (10 yrs)",
    "1.15  Snow Load (2 months)",
    "1.25  Seven Day (no snow)",
    "1.33 Wind and Earthquake",
    "2.0  Impact",
    "",
    "NOTE: Increases are NOT cumulative",
    "",
    "Consult YOUR local building code for appropriate factors",
};

// Beside the value group option "Post and Timber".
constexpr std::array<std::string_view, 3> kTip6{
    "Post & Timber Values",
    "",
    "These values apply only to solid sawn 6x, 8x, and 10xs. They are square in cross section, not exceeding 2 inches difference in dimension.  The sizes available are 6x6, 6x8, 8x8, 8x10, and 10x10.",
};

// Beside the value group option "Beam and Stringer".
constexpr std::array<std::string_view, 3> kTip7{
    "Beam & Stringer Values",
    "",
    "These values apply only to solid sawn 6xs, and 10xs. They are rectangular in cross section, exceeding 2 inches difference in dimension. Hence the only size available is 6x10 (and 10x6). ",
};

// Beside the value group option "Dimension Lumber".
constexpr std::array<std::string_view, 3> kTip8{
    "Dimension Lumber Values",
    "",
    "These values are NDS In Grade Base Values and are applicable to 2x and 4x solid sawn columns and to 2x built-up columns. Face dimensions range from 4x to 10x.",
};

// Beside the column type option "Solid Sawn 6x+".
constexpr std::array<std::string_view, 3> kTip9{
    "6x, 8x, and 10x Columns",
    "",
    "These are solid sawn members that require 5x or greater Post & Timber or Beam & Stringer values.",
};

// Beside the column type option "Solid Sawn 2x or 4x".
constexpr std::array<std::string_view, 5> kTip10{
    "2x and 4x Solid Sawn Columns",
    "",
    "These members require 2x to 4x by 4x or greater Dimension lumber values.",
    "",
    "Note:  Use NDS® In Grade base values. If you edit the Fc and E values to use STUD grade, remember the maximum column height is 10 feet.",
};

// Beside the column type option "Nailed Built-up 2xs".
constexpr std::array<std::string_view, 17> kTip11{
    "Built-up Nailed Columns  NDS® 15.3.1",
    "",
    "The following provisions apply to nailed columns with 2 to 5 lams in which:",
    "",
    "a. Each lam has a rectangular cross section and at least 1-1/2 in. thick.",
    "b. All lams have the same face width. ",
    "c. Faces are in contact and full column length.",
    "",
    "NDS 15.3.3",
    "1. Adjacent nails are driven from opposite sides of the column and all nails penetrate 3/4+ of the thickness of last lam.",
    "2. 15D <= end distance <= 18D",
    "3. 20D <= spacing between adj. nails in a row <= 6t min.",
    "4. 10D <= spacing between rows of nails <= 20D.",
    "5. 5D <= edge distance <= 20D",
    "6. 2+ longitudinal rows of nails are provided when d > 3t min.",
    "7. Stagger nails.",
    "D = nail diam., d = depth (face width of each lam), t min = thickness of thinnest lam.",
};

// Beside the column type option "Bolted Built-up 2xs".
constexpr std::array<std::string_view, 18> kTip12{
    "Built-up Bolted Columns  NDS® 15.3.1",
    "",
    "The following provisions apply to bolted columns with 2 to 5 lams in which:",
    "",
    "a. Each lam has a rectangular cross section and at least 1-1/2 in. thick.",
    "b. All lams have the same face width. ",
    "c. Faces are in contact and full column length.",
    "",
    "NDS 15.3.4.1",
    "1. A metal washer is between wood and the bolt head or nut.",
    "2. Nuts are tightened for full lam face contact.",
    "3. Softwd: 7D <= end distance <= 8.4D, Hardwd: 5D <= end distance <= 6D.",
    "4. 4D <= spacing between adj bolts in a row <= 6t min.",
    "5. 1.5D <= space between rows <= 10D.",
    "6. 1.5D <= edge distance <= 10D.",
    "7. Stagger Bolts.",
    "8. If d > 3t min provide 2+ longitudinal rows of bolts.",
    "D = bolt diam., d = depth (face width of each lam), t min = thickness of thinnest lam.",
};

// Beside the label "Unbraced height L1".
constexpr std::array<std::string_view, 9> kTip13{
    "Unbraced Height (sometimes called unbraced length):",
    "",
    "is the longest distance in plane D1 or in plane D2, between points of lateral support.  Lateral support might be provided by bracing connections or sheathing.",
    "",
    "If plane D1 or D2 is connected to sheathing for its full height, enter a ZERO for the unbraced height.",
    "",
    "The greatest (controlling) height is multiplied by the Buckling Mode to derive the effective column height known as 'le'.",
    "",
    "Steel column selections in Kelvorin are all symetrical round or square.  Enter the longest unbraced height (length) under plane D1. An entry for D2 is not required.",
};

constexpr std::array kTips{
    ColumnQuickTip{"Command3D1", kTip1},
    ColumnQuickTip{"Command3D2", kTip2},
    ColumnQuickTip{"Command3D3", kTip3},
    ColumnQuickTip{"Command3D4", kTip4},
    ColumnQuickTip{"Command3D5", kTip5},
    ColumnQuickTip{"Command3D6", kTip6},
    ColumnQuickTip{"Command3D7", kTip7},
    ColumnQuickTip{"Command3D8", kTip8},
    ColumnQuickTip{"Command3D9", kTip9},
    ColumnQuickTip{"Command3D10", kTip10},
    ColumnQuickTip{"Command3D11", kTip11},
    ColumnQuickTip{"Command3D12", kTip12},
    ColumnQuickTip{"Command3D13", kTip13},
};

}  // namespace

std::span<const ColumnQuickTip> ColumnQuickTipTable() { return kTips; }

}  // namespace kelvorin::columns
