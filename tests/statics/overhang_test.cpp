// Overhanging beams: the overhang slots are measured from R2 and lift R1.

#include <cmath>

#include <gtest/gtest.h>

#include "statics_run.h"

namespace kelvorin::testing {
namespace {

using statics::BeamInput;
using statics::SpanType;

TEST(Overhang, TipLoadLiftsR1AndTheOverhangMomentGoverns)
{
    // 10 ft backspan, 1000 lb 2 ft beyond R2 (slot F): R1 = -2000 / 10.
    BeamInput input = Beam(SpanType::Overhang, 10);
    input.boxes.points[4] = {1000, 0, 2};
    const StaticsRun run = Analyse(input);

    EXPECT_FLOAT_EQ(run.results.r1_total, -200);
    EXPECT_FLOAT_EQ(run.results.r2_total, 1200);
    EXPECT_FLOAT_EQ(run.results.overhang_moment, 2000);
    // Every moment from station 1 on is negative and falling.
    EXPECT_EQ(run.results.max_moment, 0);
    EXPECT_EQ(run.results.max_moment_at, 0);
    EXPECT_FLOAT_EQ(run.results.last_negative_moment_x, 9.95f);
    EXPECT_FLOAT_EQ(run.results.design_moment, 2000);
    EXPECT_NEAR(run.M(199), -200 * 9.95, 1e-3);
    // The overhang slots take no part in the station table.
    EXPECT_EQ(run.Cell(200, state::StationTable::kPointShear + 4), 0);
}

TEST(Overhang, BackspanAndOverhangLoadsTogether)
{
    // 12 ft: 1200 lb at 4 ft on the backspan; 150 plf from 1 to 3 ft past
    // R2 (slot K): 300 lb at 2 ft, 600 ft-lb. R1 = (1200 x 8 - 600) / 12.
    BeamInput input = Beam(SpanType::Overhang, 12);
    input.boxes.points[0] = {1200, 0, 4};
    input.boxes.partials[3] = {150, 0, 1, 3};
    const StaticsRun run = Analyse(input);

    EXPECT_FLOAT_EQ(run.loads.total_load, 1500);
    EXPECT_FLOAT_EQ(run.results.r1_total, 750);
    EXPECT_FLOAT_EQ(run.results.r2_total, 750);
    EXPECT_FLOAT_EQ(run.results.overhang_moment, 600);
    // The load sits between stations 66 (3.96 ft) and 67 (4.02 ft): the
    // table's largest moment is 750 x 4.02 - 1200 x 0.02, not 3000.
    EXPECT_NEAR(run.results.max_moment, 2991, 2e-3);
    EXPECT_FLOAT_EQ(run.results.max_moment_at, 4.02f);
    EXPECT_FLOAT_EQ(run.results.design_moment, run.results.max_moment);
    // 4800 - 450 x is negative beyond 10.667 ft, up to station 199.
    EXPECT_FLOAT_EQ(run.results.last_negative_moment_x, 11.94f);
    EXPECT_EQ(run.loads.partial_load_starts, (std::array<float, 5>{0, 0, 0, 1, 0}));
}

TEST(Overhang, BackspanPartialLoadAndOverhangLoadsWithTheOverhangGoverning)
{
    // 12 ft backspan: 50 plf, 200 plf over 3..7 ft (slot J); past R2 600 lb
    // at 3 ft (slot G) and 100 plf over 1..4 ft (slot L).
    BeamInput input = Beam(SpanType::Overhang, 12, 50);
    input.boxes.partials[2] = {200, 0, 3, 7};
    input.boxes.points[5] = {600, 0, 3};
    input.boxes.partials[4] = {100, 0, 1, 4};
    const StaticsRun run = Analyse(input);

    // About R2: 50 x 12 x 6 + 800 x 7 - 600 x 3 - 300 x 2.5 = 6650 ft-lb.
    const double r1 = 6650.0 / 12;
    EXPECT_FLOAT_EQ(run.loads.total_load, 600 + 800 + 600 + 300);
    EXPECT_NEAR(run.results.r1_total, r1, 1e-3);
    EXPECT_NEAR(run.results.r2_total, 2300 - r1, 1e-3);
    EXPECT_FLOAT_EQ(run.results.overhang_moment, 1800 + 750);
    // At R2 the backspan moment is that of the overhang loads.
    EXPECT_NEAR(run.M(200), -2550, 1e-2);
    EXPECT_NEAR(run.M(100), r1 * 6 - (25 * 36 + 100 * 9), 1e-2);
    // Zero shear at 3 + (r1 - 150) / 250 = 4.617 ft, between stations 76
    // (4.56) and 77 (4.62); 77 is the top of the last rising step.
    const auto moment_at = [r1](double x) { return r1 * x - 25 * x * x - 100 * (x - 3) * (x - 3); };
    EXPECT_NEAR(run.results.max_moment, moment_at(4.62), 1e-2);
    EXPECT_FLOAT_EQ(run.results.max_moment_at, 4.62f);
    EXPECT_FLOAT_EQ(run.results.design_moment, 2550);
    // Beyond the load the moment r1 x - 25 x^2 - 800 (x - 5) turns negative
    // at 8.65 ft and stays so up to R2.
    EXPECT_FLOAT_EQ(run.results.last_negative_moment_x, 11.94f);
}

TEST(Overhang, LiveReactionsFollowTheSameMoments)
{
    BeamInput input = Beam(SpanType::Overhang, 10, 100, 60);
    input.boxes.points[5] = {400, 250, 3};
    input.boxes.partials[4] = {50, 20, 0, 2};
    const StaticsRun run = Analyse(input);
    // Live: (60 x 10 x 5 - 250 x 3 - 20 x 2 x 1) / 10.
    EXPECT_FLOAT_EQ(run.results.r1_live, (3000 - 750 - 40) / 10.0f);
    EXPECT_FLOAT_EQ(run.results.r2_live, 600 + 250 + 40 - 221);
    EXPECT_FLOAT_EQ(run.results.overhang_moment, 400 * 3 + 100 * 1);
}

TEST(Overhang, NoNegativeMomentBeforeR2ClearsAnEarlierPosition)
{
    StaticsRun run;
    BeamInput tip_load = Beam(SpanType::Overhang, 10);
    tip_load.boxes.points[4] = {1000, 0, 2};
    AnalyseInto(tip_load, run);
    ASSERT_NE(run.results.last_negative_moment_x, 0);

    // 100 plf and 10 lb at 0.5 ft past R2: R1 = 499.5, and the moment at
    // 9.95 ft is still 499.5 x 9.95 - 50 x 9.95^2 = 19.9 > 0.
    BeamInput light = Beam(SpanType::Overhang, 10, 100);
    light.boxes.points[4] = {10, 0, 0.5};
    run.results.max_moment = run.results.design_moment = run.results.overhang_moment = 0;
    AnalyseInto(light, run);
    EXPECT_EQ(run.results.last_negative_moment_x, 0);
    EXPECT_NEAR(run.M(199), 19.9, 1e-3);
    EXPECT_FLOAT_EQ(run.results.max_moment, 1247.5);  // at 5 ft, larger than the overhang's 5
    EXPECT_FLOAT_EQ(run.results.design_moment, 1247.5);
}

}  // namespace
}  // namespace kelvorin::testing
