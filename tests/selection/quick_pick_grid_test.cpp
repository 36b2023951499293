// The grid's preliminary depths from bending alone, against depths worked
// out by hand from d = sqrt(72 M / t x f) and the ladders.

#include <gtest/gtest.h>

#include "wood/custom_breadth_buttons.h"
#include "wood/quick_pick_grid.h"

namespace kelvorin::testing {
namespace {

using wood::BuildQuickPickGrid;
using wood::PreliminaryCaption;
using wood::QuickPickInputs;

// Hem Fir: dimension Fb 850, 1000, 900, 1000 (HF #2, HF #1, DF-L #2,
// DF-L #1); timbers 575, 675, 750, 900 (hand values, not the table's);
// glued-laminated 1600 and 2400.
QuickPickInputs HemFir(float moment)
{
    QuickPickInputs in;
    in.design_moment = moment;
    in.fb = {850, 575, 1000, 675, 900, 750, 1000, 900, 1600, 2400};
    return in;
}

std::string Caption(const wood::QuickPickGrid& grid, int cell) { return PreliminaryCaption(cell, grid.depth[cell]); }

TEST(QuickPickGridTest, TheWorkedExampleOfAFourThousandFootPoundBeam)
{
    const wood::QuickPickGrid grid = BuildQuickPickGrid(HemFir(4000));
    // 2x: t = 1275, d at every depth at or above its limit (14.26 at 14).
    EXPECT_EQ(Caption(grid, 0), "");
    // (2) 2x: t = 2550, d(12) = 10.63 < 11.25 after d(10) = 11.15.
    EXPECT_EQ(Caption(grid, 1), "12");
    // (3) 2x: t = 3825, d(10) = 9.10 < 9.25; (4) 2x: d(10) = 7.88.
    EXPECT_EQ(Caption(grid, 2), "10");
    EXPECT_EQ(Caption(grid, 3), "10");
    // 3-1/8x 16F: t = 5000, d = 7.59: 7.5 fails, 9 carries, one more lamination.
    EXPECT_EQ(Caption(grid, 24), "10-1/2");
    EXPECT_FALSE(grid.AnyFault());
}

TEST(QuickPickGridTest, TimberAndFourByLadders)
{
    const wood::QuickPickGrid grid = BuildQuickPickGrid(HemFir(4000));
    // 4x HF #2: t = 850 x 3.5 = 2975; 72 x 4000 / 2975 = 96.81;
    // d(8) = sqrt(96.81 x 1.3) = 11.22 >= 7.25, d(10) = sqrt(96.81 x 1.2)
    // = 10.78 >= 9.25, d(12) = sqrt(96.81 x 1.1) = 10.32 < 11.25.
    EXPECT_EQ(Caption(grid, 16), "12");
    // 6x HF #2: t = 575 x 5.5 = 3162.5; d = sqrt(91.07) = 9.54: 10 fails
    // (9.54 >= 9.5), 12 carries.
    EXPECT_EQ(Caption(grid, 20), "12");
    // 8x DF-L #1: t = 900 x 7.5 = 6750; d = sqrt(42.67) = 6.53 < 7.5 at 8.
    EXPECT_EQ(Caption(grid, 37), "8");
    // 10x DF-L #1: t = 8550; d = 5.80, below the 10x minimum of 7.5.
    EXPECT_EQ(Caption(grid, 41), "");
}

TEST(QuickPickGridTest, NoMomentProposesNothing)
{
    const wood::QuickPickGrid grid = BuildQuickPickGrid(HemFir(0));
    for (int cell = 0; cell < wood::kQuickPickCells; ++cell) EXPECT_EQ(grid.depth[cell], 0.0f) << cell;
    EXPECT_FALSE(grid.AnyFault());
}

TEST(QuickPickGridTest, ARequiredDepthAtItsLimitFailsAndAtTheMinimumIsEnough)
{
    // The minimum: 8x, t = 7.5 Ft; d = 5.5 exactly when 72 M = 30.25 t:
    // Ft 960 (t = 7200) and M = 3025.
    QuickPickInputs in = HemFir(0);
    in.fb[1] = 960;
    in.design_moment = 3025;
    wood::QuickPickGrid grid = BuildQuickPickGrid(in);
    EXPECT_EQ(*wood::RequiredDepth(3025, grid.capacity[34], 1.0f), 5.5);
    EXPECT_EQ(grid.depth[34], 8.0f);  // at the minimum is enough, and below 7.5
    // 6x: t = 960 x 5.5 = 5280; 72 x 3025 / 5280 = 41.25, d = 6.42: 8.
    EXPECT_EQ(grid.depth[20], 8.0f);

    // A required depth exactly at a depth's limit fails it: 10x, t = 9.5 Ft,
    // d(10) = 9.5 when 72 M = 90.25 t: Ft 1152 gives t = 10944 and M =
    // 13718, exactly; so 10 fails and 12 is proposed.
    in.fb[1] = 1152;
    in.design_moment = 13718;
    grid = BuildQuickPickGrid(in);
    EXPECT_EQ(*wood::RequiredDepth(13718, grid.capacity[38], 1.0f), 9.5);
    EXPECT_EQ(grid.depth[38], 12.0f);
}

TEST(QuickPickGridTest, FactorsReachOnlyTheirCells)
{
    QuickPickInputs dry = HemFir(6000);
    QuickPickInputs wet = dry;
    wet.wet = 0.85f;
    wet.cd = 1.25f;
    wet.cr = 1.15f;
    const wood::QuickPickGrid a = BuildQuickPickGrid(dry);
    const wood::QuickPickGrid b = BuildQuickPickGrid(wet);
    EXPECT_FLOAT_EQ(b.capacity[1], a.capacity[1] * 0.85f * 1.25f * 1.15f);  // 2x: all three
    EXPECT_FLOAT_EQ(b.capacity[16], a.capacity[16] * 0.85f * 1.15f);        // 4x: no duration
    EXPECT_FLOAT_EQ(b.capacity[24], a.capacity[24] * 0.85f);                // glued-laminated: wet only
    for (int cell : {20, 23, 34, 41}) EXPECT_EQ(b.capacity[cell], a.capacity[cell]) << cell;  // timbers
}

TEST(QuickPickGridTest, GluedLaminatedLadders)
{
    // Western, 3-1/8x, Fb 1600 (t = 5000): d(h) = sqrt(0.0144 M f).
    // M = 200,000: 72 M / t = 2880; at 52.5 (factor 0.73) d = 45.85 < 52.5,
    // at 51 (0.74) d = 46.17 < 51 ... the first passing depth is where
    // sqrt(2880 f) < h; worked out at 45 (f 0.77): sqrt(2217.6) = 47.09 >=
    // 45; 46.5 (0.76): sqrt(2188.8) = 46.78 >= 46.5; 48 (0.75): 46.48 < 48.
    QuickPickInputs in = HemFir(200000);
    wood::QuickPickGrid grid = BuildQuickPickGrid(in);
    EXPECT_EQ(Caption(grid, 24), "49-1/2");
    // M = 260,000: 72 M / t = 3744; 52.5 (0.73): 52.28 < 52.5 passes after
    // 51 (0.74): 52.64 >= 51: proposes 54.
    in.design_moment = 260000;
    grid = BuildQuickPickGrid(in);
    EXPECT_EQ(Caption(grid, 24), "54");
    // M = 290,000: 72 M / t = 4176; 54 (0.72): 54.83 fails, 55.5 (0.72)
    // carries: still 54.
    in.design_moment = 290000;
    grid = BuildQuickPickGrid(in);
    EXPECT_EQ(Caption(grid, 24), "54");
    // M = 300,000: 4320 x 0.72 = 3110.4, d = 55.77 fails 55.5: empty.
    in.design_moment = 300000;
    grid = BuildQuickPickGrid(in);
    EXPECT_EQ(Caption(grid, 24), "");

    // Southern Pine, 3-1/8x, Fb 1600: M = 4000 gives d = 7.59: 7.5 fails,
    // 9.625 carries, one lamination more: 11.
    QuickPickInputs sp = HemFir(4000);
    sp.southern_pine_breadths = true;
    sp.southern_pine_ladder = true;
    grid = BuildQuickPickGrid(sp);
    EXPECT_EQ(Caption(grid, 24), "11");
    // M = 5000: d = 8.49 < 9.625: "11" again; M = 6000: d = 9.30 < 9.625.
    // M = 7000: d = 10.04: 9.625 fails, 11 carries: "12-3/8".
    sp.design_moment = 7000;
    grid = BuildQuickPickGrid(sp);
    EXPECT_EQ(Caption(grid, 24), "12-3/8");
    // 10-1/2x, Fb 1600: t = 16800 at breadth 10.5.
    EXPECT_FLOAT_EQ(grid.capacity[28], 16800);
    // The Southern Pine ladder ends at 31.625: M = 90,000, d^2 = 1296 x f;
    // at 30.25 (0.88) d = 33.77 fails, 31.625 (0.88) fails: empty.
    sp.design_moment = 90000;
    grid = BuildQuickPickGrid(sp);
    EXPECT_EQ(Caption(grid, 24), "");
}

TEST(QuickPickGridTest, AZeroCapacityOrNegativeMomentIsAFaultNotASize)
{
    QuickPickInputs in = HemFir(4000);
    in.fb[8] = 0;  // no 16F value
    wood::QuickPickGrid grid = BuildQuickPickGrid(in);
    EXPECT_TRUE(grid.AnyFault());
    for (int cell = 24; cell < 29; ++cell) {
        EXPECT_TRUE(grid.faulty[cell]);
        EXPECT_EQ(grid.depth[cell], 0.0f);
    }
    EXPECT_FALSE(grid.faulty[29]);
    grid = BuildQuickPickGrid(HemFir(-10));
    for (int cell = 0; cell < wood::kQuickPickCells; ++cell) EXPECT_TRUE(grid.faulty[cell]) << cell;
}

TEST(QuickPickGridTest, CaptionsOfDepths)
{
    EXPECT_EQ(PreliminaryCaption(1, 12), "12");
    EXPECT_EQ(PreliminaryCaption(1, 0), "");
    EXPECT_EQ(PreliminaryCaption(24, 10.5f), "10-1/2");
    EXPECT_EQ(PreliminaryCaption(30, 9.625f), "9-5/8");
    EXPECT_EQ(PreliminaryCaption(33, 30.25f), "30-1/4");
    EXPECT_EQ(PreliminaryCaption(25, 12.375f), "12-3/8");
    EXPECT_EQ(PreliminaryCaption(26, 13.75f), "13-3/4");
    EXPECT_EQ(PreliminaryCaption(27, 54), "54");
}

// The header chain: x = sqrt(72 M / (F0 b CM)). With F0 = 576 and b =
// 3.5, P = 2016 and 72 M / P = M / 28: M = 847 gives x = 5.5, M = 1575
// x = 7.5, M = 4032 x = 12, each exactly.
TEST(HeaderChainTest, BoundariesAreExact)
{
    struct Case {
        float moment;
        const char* caption;
    };
    const Case cases[] = {
        {846, ""}, {847, "9"}, {1574, "9"}, {1575, "10-1/2"}, {4031, "13-1/2"}, {4032, "15"},
        // 13.5 at 0.99: x^2 = 184.09: M = 5154.5; 5154 just below.
        {5154, "15"}, {5155, "16-1/2"},
        // 15 at 0.98: x^2 = 229.59, M = 6428.6; 16.5 at 0.97: x^2 = 280.67, M = 7858.8;
        // 18 at 0.96: x^2 = 337.5, M = 9450.
        {6428, "16-1/2"}, {6429, "18"}, {7858, "18"}, {7859, ""}, {20000, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wood::HeaderDepthCaption(c.moment, 576, 1.0f, 3.5), c.caption) << c.moment;
    }
    // The wider header: 5.5 in. carries more, so it can stay empty below 5.5.
    EXPECT_EQ(wood::HeaderDepthCaption(847, 576, 1.0f, 5.5), "");
}

TEST(HeaderChainTest, GluedLaminatedButtonsTakeOnlyLaminationDepths)
{
    EXPECT_EQ(wood::GlulamButtonCaption(9.625f, true), "9-5/8");
    EXPECT_EQ(wood::GlulamButtonCaption(9.625f, false), "");
    EXPECT_EQ(wood::GlulamButtonCaption(10.5f, false), "10-1/2");
    EXPECT_EQ(wood::GlulamButtonCaption(54, false), "54");
    EXPECT_EQ(wood::GlulamButtonCaption(0, false), "");
    EXPECT_EQ(wood::GlulamButtonCaption(22, true), "22");
}

}  // namespace
}  // namespace kelvorin::testing
