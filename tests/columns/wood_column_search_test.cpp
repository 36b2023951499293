// The sizing search: the smallest passing depth of each breadth of a column
// type, against hand-worked sizes. Capacities below are Fc' x A of each size
// (NDS 2018, K = 0.3653 x 0.822 = 0.3002766, E' = 1,600,000, c 0.8).

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "column_calc_fixture.h"
#include "columns/wood_column_search.h"

namespace kelvorin::testing {
namespace {

using Captions = std::array<std::string, columns::kDepthButtons>;

Captions Search(const ColumnCriteria& column)
{
    columns::ColumnSearch search;
    columns::SearchColumnSizes(column, search);
    return search.captions;
}

ColumnCriteria Loaded(ColumnCriteria column, float p)
{
    column.p = p;
    return column;
}

struct SearchCase {
    const char* name;
    ColumnCriteria column;
    Captions captions;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class ColumnSearchCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ColumnSearchCases, SmallestPassingDepthOfEachBreadth)
{
    EXPECT_EQ(Search(GetParam().column), GetParam().captions);
}

ColumnCriteria BeamAndStringer()
{
    ColumnCriteria column = TimberColumn();
    column.beam_and_stringer = true;
    return column;
}

ColumnCriteria Bolted() { return DimensionColumn(ColumnType::Bolted); }

// 2x and 4x, D1 4 ft (le 48), D2 8 ft (le 96).
ColumnCriteria ShortD1Solid()
{
    ColumnCriteria column = DimensionColumn(ColumnType::Solid2x4x);
    column.d1 = 4;
    return column;
}

INSTANTIATE_TEST_SUITE_P(
    ByType, ColumnSearchCases,
    ::testing::Values(
        // Nailed, DF-L #2, 8 ft both planes, P 25,000 lb. The lower Fc' governs,
        // D1 with Kf 0.6 where it is the lower.
        // (2) 2x: best 2x10 7146 lb. (3) 2x: 2x4 8032, 2x6 12449, 2x8 16159,
        // 2x10 20262: none. (4) 2x: 2x4 12010, 2x6 22498 (D1, 681.8 psi x 33),
        // 2x8 28789: "8" (the greater ratio's plane would pass the 2x6 at
        // 1056 psi x 33 = 34860). (5) 2x: 2x4 15012, 2x6 31796: "6".
        SearchCase{"Nailed", Loaded(DimensionColumn(), 25000), {"", "", "", "8", "6"}},
        // Bolted, Kf 0.75, P 25,000: (2) 2x best 8932; (3) 2x 9007, 15561,
        // 20198, 25328: "10"; (4) 2x 12010, 28123: "6"; (5) 2x 15012, 39745: "6".
        SearchCase{"Bolted", Loaded(Bolted(), 25000), {"", "", "10", "6", "6"}},
        // 2x: le1/b = 32, best 2x10 5955 lb. 4x4: D2 le/d 27.43, Cp2 0.3684,
        // Fc* 1552.5: Fc' 571.9 x 12.25 = 7006 lb; 4x6 20335 lb.
        SearchCase{"SolidAt7000", Loaded(ShortD1Solid(), 7000), {"", "4", "", "", ""}},
        SearchCase{"SolidAt7010", Loaded(ShortD1Solid(), 7010), {"", "6", "", "", ""}},
        // Post and timber, DF-L #1, 10 ft: 6x6 694.16 x 30.25 = 20998;
        // 6x8 and 8x6 694.16 x 41.25 = 28634; 8x8 856.29 x 56.25 = 48166;
        // 10x8 856.29 x 71.25 = 61011.
        SearchCase{"PostAndTimberAt25000", Loaded(TimberColumn(), 25000), {"", "", "8", "6", "8"}},
        SearchCase{"PostAndTimberAt30000", Loaded(TimberColumn(), 30000), {"", "", "", "8", "8"}},
        SearchCase{"PostAndTimberAt20000", Loaded(TimberColumn(), 20000), {"", "", "6", "6", "8"}},
        // Beam and stringer: 6x10 and 10x6 694.16 x 52.25 = 36270; no 8x.
        SearchCase{"BeamAndStringerAt30000", Loaded(BeamAndStringer(), 30000), {"", "", "10", "", "6"}},
        SearchCase{"BeamAndStringerAt40000", Loaded(BeamAndStringer(), 40000), {"", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string{info.param.name}; });

// The slenderness limit, 50, on either plane; exactly 50 passes. A light
// load (100 lb) so that only the limit decides.
// D1 6.25 ft: le1 75 in, 75 / 1.5 = 50: the 2x4 passes.
// D1 6.3 ft: 75.6 / 1.5 = 50.4: the 2x breadth ends; 4x: 75.6 / 3.5 = 21.6.
TEST(ColumnSearchSlenderness, ExactlyFiftyPassesInPlaneD1)
{
    ColumnCriteria column = Loaded(DimensionColumn(ColumnType::Solid2x4x), 100);
    column.d2 = 0;
    column.d1 = 6.25f;
    EXPECT_EQ(Search(column), (Captions{"4", "4", "", "", ""}));
    column.d1 = 6.3f;
    EXPECT_EQ(Search(column), (Captions{"", "4", "", "", ""}));
}

// A depth over the limit is passed over and the next deeper depth of the
// breadth tried; the first passing depth is captioned. 100 lb, D1 braced.
// D2 15 ft: le2 180; 180 / 3.5 = 51.4 is over the limit, 180 / 5.5 = 32.7
// within it: the 2x6 and 4x6 pass (Fc' x A far above 100 lb): "6" for both.
// D2 typed as 14.583334 ft: le2 = 175.0000076 in double, 175.0 as the Single
// it is stored in: le/d = 50 exactly, the 2x4 passes (Fc' = 187 psi x 5.25 in^2
// = 982 lb). 14.58334 ft: le2 175.00008, le/d 50.00002: the 2x4 is over, the
// 2x6 (175 / 5.5 = 31.8) passes.
TEST(ColumnSearchSlenderness, PlaneD2OverTheLimitTriesTheNextDepth)
{
    ColumnCriteria column = Loaded(DimensionColumn(ColumnType::Solid2x4x), 100);
    column.d1 = 0;
    column.d2 = 15;
    EXPECT_EQ(Search(column), (Captions{"6", "6", "", "", ""}));
    column.d2 = 14.583334f;
    EXPECT_EQ(Search(column), (Captions{"4", "4", "", "", ""}));
    column.d2 = 14.58334f;
    EXPECT_EQ(Search(column), (Captions{"6", "6", "", "", ""}));
}

// Nailed built-up, DF-L #2 (Fc 1350, E 1.6), 5,000 lb, 16 ft in plane D2,
// plane D1 fully braced (sheathed: le1 0, Kf 1), Ke 1, Cd 1, NDS 2018.
// Every 2x4 is over the limit: le2/d = 192 / 3.5 = 54.9. The 2x6 is within
// it: le2/d = 192 / 5.5 = 34.91, CF 1.10, Fc* = 1350 x 1.10 = 1485 psi,
// FcE = 0.3002766 x 1,600,000 / 34.91^2 = 480,442.6 / 1218.64 = 394.24 psi,
// a = 394.24 / 1485 = 0.26548, (1 + a) / 1.6 = 0.79093,
// Cp = 0.79093 - sqrt(0.62557 - 0.26548 / 0.8) = 0.79093 - 0.54195 = 0.24898,
// Fc' = 0.24898 x 1485 = 369.7 psi. (2) 2x6: A = 3.0 x 5.5 = 16.5, fc =
// 5000 / 16.5 = 303.0 psi <= 369.7: "6"; the wider breadths, same Fc', more
// area: "6" each.
TEST(ColumnSearchSlenderness, NailedColumnBracedInD1FindsTheTwoBySix)
{
    ColumnCriteria column = Loaded(DimensionColumn(), 5000);
    column.d1 = 0;
    column.d2 = 16;
    column.d1_fully_braced = true;
    columns::ColumnSearch search;
    columns::SearchColumnSizes(column, search);
    EXPECT_EQ(search.captions, (Captions{"", "6", "6", "6", "6"}));
    EXPECT_FALSE(search.NonePasses());
}

// A breadth whose every depth is over the limit stays blank, and the search
// goes on to the next breadth. 100 lb.
// 2x and 4x, D1 8 ft, D2 8 ft: le1 / 1.5 = 96 / 1.5 = 64 at every depth of
// the 2x; the 4x4 has 96 / 3.5 = 27.4 in both planes: "4".
// Nailed, D1 braced, D2 40 ft: le2 480, 480 / 9.25 = 51.9 at the deepest
// depth: every breadth blank, nothing passes.
TEST(ColumnSearchSlenderness, ABreadthWithEveryDepthOverTheLimitStaysBlank)
{
    ColumnCriteria solid = Loaded(DimensionColumn(ColumnType::Solid2x4x), 100);
    EXPECT_EQ(Search(solid), (Captions{"", "4", "", "", ""}));

    ColumnCriteria nailed = Loaded(DimensionColumn(), 100);
    nailed.d1 = 0;
    nailed.d2 = 40;
    columns::ColumnSearch search;
    columns::SearchColumnSizes(nailed, search);
    EXPECT_EQ(search.captions, (Captions{"", "", "", "", ""}));
    EXPECT_TRUE(search.NonePasses());
}

// Fc' = fc passes. No buckling (Ke 0), Fc 1000: the 2x4 has Fc' = Fc* =
// 1000 x 1.15 = 1150 psi, A 5.25: P 6037.5 gives fc = 1150 exactly: "4".
// P 6037.6: fc 1150.02 fails; the 2x6, Fc* 1100, fc 731.8: "6".
TEST(ColumnSearchStress, FcPrimeEqualToFcPasses)
{
    ColumnCriteria column = DimensionColumn(ColumnType::Solid2x4x);
    column.fc = 1000;
    column.ke = 0;
    column.p = 6037.5f;
    EXPECT_EQ(Search(column)[0], "4");
    column.p = 6037.6f;
    EXPECT_EQ(Search(column)[0], "6");
}

// The type's buttons and whether none of them has a caption.
TEST(ColumnSearchButtons, OnlyTheTypesButtonsCount)
{
    columns::ColumnSearch search;
    columns::SearchColumnSizes(Loaded(BeamAndStringer(), 40000), search);
    EXPECT_EQ(search.buttons, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(search.NonePasses());
    columns::ColumnSearch nailed;
    columns::SearchColumnSizes(Loaded(DimensionColumn(), 25000), nailed);
    EXPECT_EQ(nailed.buttons, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(nailed.NonePasses());
}

}  // namespace
}  // namespace kelvorin::testing
