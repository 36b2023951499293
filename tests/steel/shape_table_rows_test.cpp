// The rows each fill writes into the steel shape table: the telling rows
// cell for cell as published, the rules every row of a family keeps, and
// the row counts and orders.
//
// Hand rules used below:
// - a wide-flange name ends in its weight; Sx = 2 Ix / d holds within 1.5 %
//   (fillets and rounding); the depth text is d to the nearest eighth, whole
//   inches and a reduced fraction; k is a multiple of 1/16.
// - a tube d x b x t with outside corner radius 2t and inside radius t:
//   A = 2t (d + b - 2t) - 3 (4 - pi) t^2, weight = 490 A / 144 (0.01 lb/ft);
//   Ix = [b d^3 - (b - 2t)(d - 2t)^3] / 12 - 4 J(2t, d/2) + 4 J(t, d/2 - t),
//   J(r, e) = (1 - pi/4) r^2 e^2 - (10 - 3 pi) r^3 e / 6 + (1 - 5 pi/16) r^4,
//   to three figures; Sx = 2 Ix / d from the unrounded Ix, three figures.
//   "T 4x 4x 1/4": A 3.589, 12.21 lb/ft, Ix 8.215 -> 8.22, Sx 4.108 -> 4.11.
// - a plate of width w and total thickness T: Ix = T w^3 / 12 and
//   Sx = T w^2 / 6 to 0.01, halves up. "PL 5x 3/4": Sx = 0.75 * 25 / 6 =
//   3.125 -> 3.13. "PL 11x 1": Ix = 1331 / 12 = 110.9167 -> 110.92,
//   Sx = 121 / 6 = 20.1667 -> 20.17.

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "steel/shape_table.h"

namespace kelvorin::testing {
namespace {

using state::SteelCell;
using state::SteelShapeTable;

// The whole table with every family written once.
const SteelShapeTable& FullTable()
{
    // Built on the first call and kept in a function-local static for every test below. No loader
    // is named for double plates, yet rows 378 to 431 are checked below, so one of these seven
    // writes them.
    static const auto table = [] {
        auto t = std::make_unique<SteelShapeTable>();
        steel::LoadWShapesLight(*t);
        steel::LoadWShapesHeavy(*t);
        steel::LoadSShapes(*t);
        steel::LoadChannelShapes(*t);
        steel::LoadChannelMCShapes(*t);
        steel::LoadTubeShapes(*t);
        steel::LoadPlateShapes(*t);
        return t;
    }();
    return *table;
}

const SteelCell& At(int row, int column) { return FullTable().cells.at(row).at(column); }
std::string Name(int row) { return std::string(At(row, state::kShapeName).text); }
// A cell that is not a number fails the test without stopping it. Its number field is still
// returned, so the caller's own checks run.
double Number(int row, int column)
{
    const SteelCell& cell = At(row, column);
    EXPECT_EQ(cell.kind, SteelCell::Kind::Number) << "row " << row << " column " << column;
    return cell.number;
}

struct E {};  // an empty cell

// A cell as the table should hold it: empty, a text or a number.
struct ExpectedCell {
    // The constructors are implicit so a braced list can mix texts, numbers and kE. The int
    // overload gives the literal 0 an exact match; without it, 0 would be ambiguous between double
    // and const char*, since 0 is also a null pointer constant.
    ExpectedCell(E) {}
    ExpectedCell(int value) : kind(SteelCell::Kind::Number), number(value) {}
    ExpectedCell(double value) : kind(SteelCell::Kind::Number), number(value) {}
    ExpectedCell(const char* value) : kind(SteelCell::Kind::Text), text(value) {}
    // With these defaults, a number leaves text empty and a text leaves number 0, so ExpectCell
    // demands the same of the table's cells.
    SteelCell::Kind kind = SteelCell::Kind::Empty;
    std::string text;
    double number = 0;
};

void ExpectCell(const SteelCell& cell, const ExpectedCell& expected, int row, int column)
{
    SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
    // ASSERT ends this call on a kind mismatch, so text and number are compared only once the
    // kinds agree. Both comparisons are exact, so 5.9 must be stored as exactly that double.
    ASSERT_EQ(cell.kind, expected.kind);
    EXPECT_EQ(cell.text, expected.text);
    EXPECT_EQ(cell.number, expected.number);
}

struct TellingRow {
    std::string label;
    int row;
    std::vector<ExpectedCell> cells;  // columns 0 to 13
};

class TellingRows : public ::testing::TestWithParam<TellingRow> {};

TEST_P(TellingRows, HoldThePublishedCells)
{
    const TellingRow& expected = GetParam();
    // Guards each case against a cell list that is short or long, which would read past cells or
    // skip columns.
    ASSERT_EQ(expected.cells.size(), 14u);
    for (int column = 0; column < 14; ++column) {
        ExpectCell(At(expected.row, column), expected.cells[column], expected.row, column);
    }
}

const E kE{};

// Channels hold 0 in columns 8 and 12. Tubes and plates hold 0 in 8, 9, 12 and 13, and plates
// leave 10 and 11 empty. For a tube, column 3 and column 11 are twice the wall and column 10 is
// the wall: "T 4x 2x 3/16" holds 0.375, 0.1875 and 0.375. A double plate's column 3 is the total
// thickness: "(2) PL 3x 1/4" holds 0.5 beside the text "1/4". The placeholder and the unnamed row
// 419 are empty except for the listed zeros.
INSTANTIATE_TEST_SUITE_P(
    SteelShapes, TellingRows,
    ::testing::Values(
        TellingRow{"W6x9", 0, {"W 6x 9", 5.9, "5-7/8", 0.17, "4", 9, 16.4, 5.56, 4.2, 6.7, 0.215, 0.5625, 3.5, 4.8}},
        TellingRow{"W8x10", 1, {"W 8x 10", 7.89, "7-7/8", 0.17, "4", 10, 30.8, 7.81, 4.2, 4.7, 0.205, 0.625, 3.4, 3.7}},
        TellingRow{"W6x12", 2, {"W 6x 12", 6.03, "6", 0.23, "4", 12, 22.1, 7.31, 4.2, 8.6, 0.28, 0.625, 3.6, 6.2}},
        TellingRow{"W12x30", 32, {"W 12x 30", 12.34, "12-3/8", 0.26, "6-1/2", 30, 238, 38.6, 6.9, 10.8, 0.44, 0.9375, 5.8, 7.8}},
        TellingRow{"W36x230", 152, {"W 36x 230", 35.9, "35-7/8", 0.76, "16-1/2", 230, 15000, 837, 17.4, 26.8, 1.26, 2.375, 14.8, 19.3}},
        TellingRow{"W4x13", 153, {"W 4x 13", 4.16, "4-1/8", 0.28, "4", 13, 11.3, 5.46, 4.3, 15.6, 0.345, 0.6875, 3.6, 11.2}},
        TellingRow{"S3x5_7", 154, {"S 3x 5.7", 3, "3", 0.17, "2-3/8", 5.7, 2.52, 1.68, 2.5, 9.4, 0.26, 0.69, 2.1, 6.7}},
        TellingRow{"S20x86", 178, {"S 20x 86", 20.3, "20-1/4", 0.66, "7", 86, 1580, 155, 7.5, 14.8, 0.92, 1.75, 6.3, 10.6}},
        TellingRow{"S24x121", 184, {"S 24x 121", 24.5, "24-1/2", 0.8, "8", 121, 3160, 258, 8.5, 16.6, 1.09, 2, 7.2, 11.9}},
        TellingRow{"C7x9_8", 197, {"C 7x 9.8", 7, "7", 0.21, "2-1/8", 9.8, 21.3, 6.08, 0, 5.1, 0.366, 0.88, 0, 3.6}},
        TellingRow{"C15x33_9", 213, {"C 15x 33.9", 15, "15", 0.4, "3-3/8", 33.9, 315, 42, 0, 6.8, 0.65, 1.44, 0, 4.9}},
        TellingRow{"MC8x18_7", 444, {"MC 8x 18.7", 8, "8", 0.353, "3", 18.7, 52.4, 13.1, 0, 8.6, 0.5, 1.125, 0, 6.2}},
        TellingRow{"MC18x58", 467, {"MC 18x 58", 18, "18", 0.7, "4-1/4", 58, 675, 75, 0, 6.7, 0.625, 1.4375, 0, 4.9}},
        TellingRow{"T4x2x3_16", 214, {"T 4x 2x 3/16", 4, "4", 0.375, "2", 6.87, 3.87, 1.93, 0, 0, 0.1875, 0.375, 0, 0}},
        TellingRow{"T4x4x1_2", 224, {"T 4x 4x 1/2", 4, "4", 1, "4", 21.63, 12.3, 6.13, 0, 0, 0.5, 1, 0, 0}},
        TellingRow{"T8x6x1_4", 255, {"T 8x 6x 1/4", 8, "8", 0.5, "6", 22.42, 60.1, 15, 0, 0, 0.25, 0.5, 0, 0}},
        TellingRow{"Placeholder", 266, {"xx", kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, 0, 0}},
        TellingRow{"T12x4x5_8", 285, {"T 12x 4x 5/8", 12, "12", 1.25, "4", 59.32, 257, 42.8, 0, 0, 0.625, 1.25, 0, 0}},
        TellingRow{"T20x8x5_16", 318, {"T 20x 8x 5/16", 20, "20", 0.625, "8", 57.36, 838, 83.8, 0, 0, 0.3125, 0.625, 0, 0}},
        TellingRow{"T20x12x1_2", 323, {"T 20x 12x 1/2", 20, "20", 1, "12", 103.3, 1650, 165, 0, 0, 0.5, 1, 0, 0}},
        TellingRow{"PL3x1_4", 324, {"PL 3x 1/4", 3, "3", 0.25, "1/4", 5.10, 0.56, 0.38, 0, 0, kE, kE, 0, 0}},
        TellingRow{"PL3x1", 329, {"PL 3x 1", 3, "3", 1, "1", 12.75, 2.25, 1.5, 0, 0, kE, kE, 0, 0}},
        TellingRow{"PL11x1", 353, {"PL 11x 1", 11, "11", 1, "1", 45.60, 110.92, 20.17, 0, 0, kE, kE, 0, 0}},
        TellingRow{"PL13_5x1", 359, {"PL 13-1/2x 1", 13.5, "13-1/2", 1, "1", 55.74, 205.03, 30.38, 0, 0, kE, kE, 0, 0}},
        TellingRow{"DblPL3x1_4", 378, {"(2) PL 3x 1/4", 3, "3", 0.5, "1/4", 8.93, 1.13, 0.75, 0, 0, kE, kE, 0, 0}},
        TellingRow{"DblPL3x1", 383, {"(2) PL 3x 1", 3, "3", 2, "1", 24.23, 4.5, 3, 0, 0, kE, kE, 0, 0}},
        TellingRow{"DblPL9x5_8", 399, {"(2) PL 9x 5/8", 9, "9", 1.25, "5/8", 48.37, 75.94, 16.88, 0, 0, kE, kE, 0, 0}},
        TellingRow{"DblPL13_5x1", 412, {"(2) PL 13-1/2x 1", 13.5, "13-1/2", 2, "1", 106.57, 410.06, 60.75, 0, 0, kE, kE, 0, 0}},
        TellingRow{"NoDoublePlate", 419, {kE, kE, kE, kE, kE, kE, kE, kE, 0, 0, kE, kE, 0, 0}},
        TellingRow{"DblPL19_5x1", 431, {"(2) PL 19-1/2x 1", 19.5, "19-1/2", 2, "1", 158.21, 1235.81, 126.75, 0, 0, kE, kE, 0, 0}}),
    [](const auto& info) { return info.param.label; });

// Whole inches and a reduced fraction of eighths: 12.375 -> "12-3/8".
std::string EighthsText(long eighths)
{
    // Splits the eighths into whole inches and a remainder, then halves numerator and denominator
    // while the numerator is even. 99 gives 12 and 3, so "12-3/8". 4 gives 0 and 4, reduced to
    // "1/2" with no whole part. 48 gives "6".
    const long whole = eighths / 8;
    long num = eighths % 8;
    long den = 8;
    while (num != 0 && num % 2 == 0) {
        num /= 2;
        den /= 2;
    }
    if (num == 0) return std::to_string(whole);
    return (whole != 0 ? std::to_string(whole) + "-" : "") + std::to_string(num) + "/" + std::to_string(den);
}

// Parses the text after the last blank: "W 12x 30" gives 30 and "S 3x 5.7" gives 5.7. With no
// blank, npos + 1 wraps to 0 and the whole name is parsed.
double NumberAfterLastBlank(const std::string& name) { return std::stod(name.substr(name.rfind(' ') + 1)); }

TEST(WideFlangeRows, KeepTheRulesOfTheirDimensions)
{
    std::set<std::string> names;
    // Rows 0 to 153 are the whole wide-flange range.
    for (int row = 0; row <= 153; ++row) {
        SCOPED_TRACE(Name(row));
        ASSERT_EQ(At(row, 0).kind, SteelCell::Kind::Text);
        EXPECT_EQ(Name(row).rfind("W ", 0), 0u);
        names.insert(Name(row));
        for (int column : {2, 4}) EXPECT_EQ(At(row, column).kind, SteelCell::Kind::Text);
        for (int column : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) EXPECT_GT(Number(row, column), 0);

        EXPECT_EQ(Number(row, 5), NumberAfterLastBlank(Name(row)));
        const double d = Number(row, 1);
        // For "W 12x 30", 2 x 238 / 12.34 = 38.57 against 38.6, well inside 1.5 % of 38.6 (0.58).
        EXPECT_NEAR(Number(row, 7), 2 * Number(row, 6) / d, 0.015 * Number(row, 7));
        // A d of 12.34 gives 98.72 eighths, rounded to 99, so "12-3/8". W 6x 9's 5.9 gives 47.2,
        // rounded to 47, so "5-7/8".
        EXPECT_EQ(At(row, 2).text, EighthsText(std::lround(d * 8)));
        const double sixteenths = Number(row, 11) * 16;
        // A k of 0.9375 gives exactly 15 sixteenths; a k off the sixteenth grid leaves a fraction
        // and fails.
        EXPECT_EQ(sixteenths, std::round(sixteenths));
    }
    // 154 distinct names for 154 rows means no name repeats.
    EXPECT_EQ(names.size(), 154u);
}

TEST(RolledShapeRows, HoldTheirNamesWeightsAndChannelsNoLc)
{
    struct Family { int first, last; const char* letters; bool channel; };
    // Channels (C and MC) hold 0 in columns 8 and 12, while S beams hold a positive value there.
    // Names in each family must be distinct and end in their weight.
    for (const Family family : {Family{154, 184, "S ", false}, Family{185, 213, "C ", true},
                                Family{432, 467, "MC ", true}}) {
        std::set<std::string> names;
        for (int row = family.first; row <= family.last; ++row) {
            SCOPED_TRACE(Name(row));
            EXPECT_EQ(Name(row).rfind(family.letters, 0), 0u);
            names.insert(Name(row));
            EXPECT_EQ(Number(row, 5), NumberAfterLastBlank(Name(row)));
            if (family.channel) {
                EXPECT_EQ(Number(row, 8), 0);
                EXPECT_EQ(Number(row, 12), 0);
            } else {
                EXPECT_GT(Number(row, 8), 0);
                EXPECT_GT(Number(row, 12), 0);
            }
        }
        EXPECT_EQ(names.size(), static_cast<std::size_t>(family.last - family.first + 1));
    }
    // Nominal depth, but for the four deep S beams.
    struct Depth { int row; double d; const char* text; };
    // Rows 178, 179, 183 and 184 take the actual depth, while 176 and 182 between them keep the
    // nominal 20 and 24.
    for (const auto& [row, depth, text] : {Depth{176, 20, "20"}, Depth{178, 20.3, "20-1/4"},
                                            Depth{179, 20.3, "20-1/4"}, Depth{182, 24, "24"},
                                            Depth{183, 24.5, "24-1/2"}, Depth{184, 24.5, "24-1/2"}}) {
        EXPECT_EQ(Number(row, 1), depth) << row;
        EXPECT_EQ(At(row, 2).text, text) << row;
    }
}

// Rows 438 and 439 put 16.3 before 15.3, so the order cannot be by weight alone.
TEST(MiscChannelRows, GoByFlangeWidthBeforeWeight)
{
    const std::vector<std::string> six_inch{"MC 6x 6.5", "MC 6x 7", "MC 6x 12", "MC 6x 15.1",
                                            "MC 6x 16.3", "MC 6x 15.3", "MC 6x 18"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Name(434 + i), six_inch[i]);
    EXPECT_EQ(Name(443), "MC 8x 8.5");
    EXPECT_EQ(Name(432), "MC 3x 7.1");
}

struct Wall { double t; std::string text; };
// Maps a tube's wall text to inches. A text not listed here leaves t at 0, and the ASSERT_GT below
// stops that row.
const std::vector<Wall> kWalls{{0.1875, "3/16"}, {0.25, "1/4"}, {0.3125, "5/16"},
                               {0.375, "3/8"}, {0.5, "1/2"}, {0.625, "5/8"}};

double Corner(double r, double e)
{
    const double pi = std::numbers::pi;
    return (1 - pi / 4) * r * r * e * e - (10 - 3 * pi) * r * r * r * e / 6 + (1 - 5 * pi / 16) * std::pow(r, 4);
}

// Half a unit in the last of three significant figures.
double HalfOfThirdFigure(double value) { return 0.5 * std::pow(10.0, std::floor(std::log10(value)) - 2); }

TEST(TubeRows, FollowTheSectionRuleAndTheirNames)
{
    int tubes = 0;
    // Rows 214 to 323 are 110 rows. The placeholder at 266 is skipped after its zero checks,
    // leaving 109 tubes.
    for (int row = 214; row <= 323; ++row) {
        EXPECT_EQ(Number(row, 12), 0);
        EXPECT_EQ(Number(row, 13), 0);
        if (row == 266) continue;
        ++tubes;
        const std::string name = Name(row);
        SCOPED_TRACE(name);
        double d = 0, b = 0;
        char wall_text[8] = {};
        // %7s reads the wall text into the eight-byte buffer, leaving room for the terminator. All
        // three fields must parse or the row stops.
        ASSERT_EQ(std::sscanf(name.c_str(), "T %lfx %lfx %7s", &d, &b, wall_text), 3);
        double t = 0;
        for (const Wall& wall : kWalls) if (wall.text == wall_text) t = wall.t;
        ASSERT_GT(t, 0);
        EXPECT_EQ(Number(row, 1), d);
        // The cast truncates, so a depth or width that is not a whole number of inches would fail
        // these texts.
        EXPECT_EQ(At(row, 2).text, std::to_string(static_cast<int>(d)));
        EXPECT_EQ(At(row, 4).text, std::to_string(static_cast<int>(b)));
        // 3/16 gives 0.375 here and 0.1875 in column 10.
        EXPECT_EQ(Number(row, 3), 2 * t);
        EXPECT_EQ(Number(row, 10), t);
        EXPECT_EQ(Number(row, 11), 2 * t);
        EXPECT_EQ(Number(row, 8), 0);
        EXPECT_EQ(Number(row, 9), 0);

        const double area = 2 * t * (d + b - 2 * t) - 3 * (4 - std::numbers::pi) * t * t;
        const double ix = (b * d * d * d - (b - 2 * t) * std::pow(d - 2 * t, 3)) / 12
                          - 4 * Corner(2 * t, d / 2) + 4 * Corner(t, d / 2 - t);
        // 0.005 lb/ft is half the 0.01 step that weights are rounded to.
        EXPECT_NEAR(Number(row, 5), area * 490 / 144, 0.005);
        // For Ix 8.215, log10 is 0.91, which floors to 0, giving a tolerance of 0.005. An Ix of
        // 838 floors to 2, giving 0.5.
        EXPECT_NEAR(Number(row, 6), ix, HalfOfThirdFigure(ix));
        EXPECT_NEAR(Number(row, 7), 2 * ix / d, HalfOfThirdFigure(2 * ix / d));
    }
    EXPECT_EQ(tubes, 109);
    // The placeholder stands between two 10x 4 tubes.
    EXPECT_EQ(Name(265), "T 10x 4x 1/4");
    EXPECT_EQ(Name(267), "T 10x 4x 5/16");
}

TEST(PlateRows, StandInWidthThicknessOrderWithSectionsOfTheSteelAlone)
{
    // The rows and their places.
    struct Place { int row; const char* name; };
    // Double plates start at 378, right after the last single plate at 377. The 15-1/2 doubles end
    // at 418, before the empty row 419.
    for (const auto& [row, name] : {Place{324, "PL 3x 1/4"}, Place{325, "PL 3x 3/8"}, Place{330, "PL 5x 1/4"},
                                     Place{377, "PL 19-1/2x 1"}, Place{378, "(2) PL 3x 1/4"},
                                     Place{408, "(2) PL 13-1/2x 1/4"}, Place{411, "(2) PL 13-1/2x 5/8"},
                                     Place{412, "(2) PL 13-1/2x 1"}, Place{413, "(2) PL 15-1/2x 1/4"},
                                     Place{418, "(2) PL 15-1/2x 1"}, Place{420, "(2) PL 17-1/2x 1/4"}}) {
        EXPECT_EQ(Name(row), name) << row;
    }
    // Ix, Sx to two decimals, halves up, and the three Ix a hundredth above.
    struct Section { int row; double ix, sx; };
    // Rows 371 and 422 share Ix and Sx because a single plate 1 thick and a double of two
    // half-inch plates have the same total thickness of 1 and the same width of 17-1/2.
    for (const auto& [row, ix, sx] : {Section{334, 7.81, 3.13}, Section{368, 223.31, 25.52},
                                         Section{371, 446.62, 51.04}, Section{373, 231.72, 23.77},
                                         Section{422, 446.62, 51.04}, Section{347, 60.75, 13.5},
                                         Section{398, 60.75, 13.5}}) {
        SCOPED_TRACE(Name(row));
        EXPECT_EQ(Number(row, 6), ix);
        EXPECT_EQ(Number(row, 7), sx);
    }
    EXPECT_EQ(Name(371), "PL 17-1/2x 1");
    EXPECT_EQ(Name(422), "(2) PL 17-1/2x 1/2");
    EXPECT_EQ(Name(373), "PL 19-1/2x 3/8");
    for (int row = 324; row <= 431; ++row) {
        SCOPED_TRACE(row);
        for (int column : {8, 9, 12, 13}) EXPECT_EQ(Number(row, column), 0);
        for (int column : {10, 11}) EXPECT_EQ(At(row, column).kind, SteelCell::Kind::Empty);
        // Row 419 still passes the zero and empty checks above, but it has no width or thickness
        // to compute from.
        if (row == 419) continue;
        const double w = Number(row, 1);
        const double total = Number(row, 3);
        // These are the three rows whose Ix sits a hundredth above the formula. PL 19-1/2x 3/8
        // gives 0.375 x 7414.875 / 12 = 231.715, which rounds to 231.71 against the table's
        // 231.72.
        const double exception = (row == 371 || row == 422 || row == 373) ? 0.01 : 0;
        // The extra 1e-9 keeps a value that lands exactly on a half from failing through floating
        // error. PL 5x 3/4's Sx of 3.125 is stored as 3.13, exactly 0.005 away.
        EXPECT_NEAR(Number(row, 6), total * w * w * w / 12 + exception, 0.005 + 1e-9);
        EXPECT_NEAR(Number(row, 7), total * w * w / 6, 0.005 + 1e-9);
    }
}

}  // namespace
}  // namespace kelvorin::testing
