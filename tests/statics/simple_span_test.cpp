// Simple spans: totals, reactions, the station table and the largest
// moment, against the closed forms worked by hand.

#include <gtest/gtest.h>

#include "statics_run.h"
#include "statics/station_table.h"

namespace kelvorin::testing {
namespace {

using state::StationTable;
using statics::BeamInput;
using statics::SpanType;

BeamInput WithPoint(BeamInput input, int slot, double total, double at, double live = 0)
{
    input.boxes.points[slot] = {total, live, at};
    return input;
}

BeamInput WithPartial(BeamInput input, int slot, double total, double start, double end, double live = 0)
{
    input.boxes.partials[slot] = {total, live, start, end};
    return input;
}

struct SimpleCase {
    const char* what;
    BeamInput input;
    double total_load, r1, r2, max_moment, max_moment_at;
};

TEST(SimpleSpan, ReactionsAndLargestMomentMatchTheClosedForms)
{
    const BeamInput uniform = Beam(SpanType::Simple, 10, 100);
    const SimpleCase cases[] = {
        // w L / 2 each side; w L^2 / 8 at mid-span.
        {"uniform", uniform, 1000, 500, 500, 1250, 5},
        // P (L - a) / L and P a (L - a) / L at the load (station 60).
        {"point", WithPoint(Beam(SpanType::Simple, 10), 2, 1000, 3), 1000, 700, 300, 2100, 3},
        // 200 plf over 2..6: 800 lb at 4 ft; shear zero at 2 + 480 / 200.
        {"partial", WithPartial(Beam(SpanType::Simple, 10), 4, 200, 2, 6), 800, 480, 320,
         480 * 4.4 - 200 * 2.4 * 2.4 / 2, 4.4},
        // 12 ft: 50 plf, 600 lb at 4 ft, 100 plf over 6..10, and a point
        // load of 0 with a position. R1 = 300 + 400 + 400 x 4 / 12. The
        // shear changes sign at 4.667 ft, between stations 77 and 78
        // (4.62 and 4.68 ft); station 78 is the higher.
        {"combined",
         WithPoint(WithPartial(WithPoint(Beam(SpanType::Simple, 12, 50), 0, 600, 4), 1, 100, 6, 10), 3, 0, 5), 1600,
         2500.0 / 3, 1600 - 2500.0 / 3, 2500.0 / 3 * 4.68 - 25 * 4.68 * 4.68 - 600 * 0.68, 4.68},
    };
    for (const SimpleCase& c : cases) {
        const StaticsRun run = Analyse(c.input);
        EXPECT_FLOAT_EQ(run.loads.total_load, c.total_load) << c.what;
        EXPECT_NEAR(run.results.r1_total, c.r1, 1e-3) << c.what;
        EXPECT_NEAR(run.results.r2_total, c.r2, 1e-3) << c.what;
        EXPECT_NEAR(run.results.max_moment, c.max_moment, 2e-3) << c.what;
        EXPECT_NEAR(run.results.max_moment_at, c.max_moment_at, 1e-5) << c.what;
        EXPECT_EQ(run.results.design_moment, run.results.max_moment) << c.what;
        EXPECT_EQ(run.results.overhang_moment, 0) << c.what;
        EXPECT_EQ(run.results.last_negative_moment_x, 0) << c.what;
        // The shear at the supports is the reaction.
        EXPECT_NEAR(run.V(0), c.r1, 1e-3) << c.what;
        EXPECT_NEAR(run.V(200), -c.r2, 2e-3) << c.what;
    }
}

TEST(SimpleSpan, TotalsAndLiveReactionsCountEverySlot)
{
    BeamInput input = Beam(SpanType::Simple, 20, 40, 30);
    input = WithPoint(input, 0, 300, 5, 100);
    input = WithPoint(input, 5, 500, 15, 400);
    input = WithPartial(input, 0, 60, 0, 10, 20);
    input = WithPartial(input, 4, 80, 12.5, 20, 50);
    const StaticsRun run = Analyse(input);

    EXPECT_FLOAT_EQ(run.loads.point_load_total, 800);
    EXPECT_FLOAT_EQ(run.loads.point_live_load_total, 500);
    EXPECT_FLOAT_EQ(run.loads.partial_load_total, 600 + 600);
    EXPECT_FLOAT_EQ(run.loads.partial_live_load_total, 200 + 375);
    EXPECT_FLOAT_EQ(run.loads.total_load, 800 + 800 + 1200);
    EXPECT_FLOAT_EQ(run.loads.live_load_total, 600 + 500 + 575);
    // Live R1 about R2: 30 x 20 x 10 + 100 x 15 + 400 x 5 + 200 x 15 + 375 x 3.75.
    EXPECT_NEAR(run.results.r1_live, (6000 + 1500 + 2000 + 3000 + 1406.25) / 20, 1e-3);
    EXPECT_NEAR(run.results.r1_live + run.results.r2_live, run.loads.live_load_total, 1e-3);
    EXPECT_NEAR(run.results.r1_total + run.results.r2_total, run.loads.total_load, 1e-3);
    EXPECT_EQ(run.loads.partial_load_starts, (std::array<float, 5>{0, 0, 0, 0, 12.5f}));
}

TEST(SimpleSpan, PointLoadCountsOnlyStrictlyBeyondItsPosition)
{
    const StaticsRun run = Analyse(WithPoint(WithPoint(Beam(SpanType::Simple, 10), 1, 1000, 3), 2, 0, 5));
    const int moment1 = StationTable::kPointMoment + 1;
    const int shear1 = StationTable::kPointShear + 1;
    EXPECT_EQ(run.X(60), 3.0f);
    EXPECT_EQ(run.Cell(60, moment1), 0);  // at the load
    EXPECT_EQ(run.Cell(60, shear1), 0);
    EXPECT_NEAR(run.Cell(61, moment1), 50, 1e-3);  // 0.05 ft x 1000 lb
    EXPECT_EQ(run.Cell(61, shear1), 1000);
    EXPECT_NEAR(run.Cell(200, moment1), 7000, 1e-3);
    // A load of 0 with a position adds nothing anywhere.
    for (int i = 0; i <= 200; ++i) {
        EXPECT_EQ(run.Cell(i, StationTable::kPointMoment + 2), 0);
        EXPECT_EQ(run.Cell(i, StationTable::kPointShear + 2), 0);
    }
}

TEST(SimpleSpan, PartialLoadGrowsFromItsStartAndIsWholeBeyondItsEnd)
{
    const StaticsRun run = Analyse(WithPartial(Beam(SpanType::Simple, 10), 2, 200, 2, 6));
    const int moment = StationTable::kPartialMoment + 2;
    const int shear = StationTable::kPartialShear + 2;
    EXPECT_EQ(run.Cell(40, moment), 0);  // at the start
    EXPECT_EQ(run.Cell(40, shear), 0);
    EXPECT_NEAR(run.Cell(41, moment), 200 * 0.05 * 0.05 / 2, 1e-5);
    EXPECT_NEAR(run.Cell(41, shear), 10, 1e-4);
    // At the end both forms give q (e - b)^2 / 2.
    EXPECT_NEAR(run.Cell(120, moment), 1600, 1e-3);
    EXPECT_NEAR(run.Cell(120, shear), 800, 1e-3);
    // Beyond: the whole load at its centroid, 4 ft.
    EXPECT_NEAR(run.Cell(200, moment), 800 * 6, 1e-3);
    EXPECT_NEAR(run.Cell(200, shear), 800, 1e-3);
}

TEST(SimpleSpan, PositionsAreOneTwoHundredthOfTheSpanAsSingles)
{
    const StaticsRun run = Analyse(Beam(SpanType::Simple, 13.7, 10));
    for (int i : {0, 1, 77, 199, 200}) EXPECT_EQ(run.X(i), static_cast<float>(13.7 / 200 * i)) << i;
}

TEST(LargestMoment, IsTheTopOfTheLastRisingStepNotThePlainMaximum)
{
    StationTable table;
    const float moments[] = {50, 0, 5, 10, 8, 9, 7, 7, 3};  // station 0 is never compared
    for (int i = 0; i <= 200; ++i) {
        table.cells[i][StationTable::kPosition] = 0.5f * i;
        table.cells[i][StationTable::kMoment] = i < 9 ? moments[i] : 3 - i;
    }
    const statics::MomentPeak peak = statics::FindMaxMoment(table);
    EXPECT_EQ(peak.moment, 9);
    EXPECT_EQ(peak.at, 2.5f);

    // Equal moments are no rise; a curve that never rises leaves 0 at 0.
    for (auto& row : table.cells) row[StationTable::kMoment] = -1;
    table.cells[0][StationTable::kMoment] = -5;
    const statics::MomentPeak none = statics::FindMaxMoment(table);
    EXPECT_EQ(none.moment, 0);
    EXPECT_EQ(none.at, 0);
}

}  // namespace
}  // namespace kelvorin::testing
