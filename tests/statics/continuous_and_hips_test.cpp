// Two and three equal spans use their coefficients; hips and valleys
// replace the general reactions with those of the rising load.

#include <cmath>

#include <gtest/gtest.h>

#include "statics_run.h"
#include "statics/design_moment.h"

namespace kelvorin::testing {
namespace {

using statics::BeamInput;
using statics::SpanType;

// r1 and r2 are multiplied by w L and the design moment by w L^2 to get the expected values.
struct EqualSpanCase {
    SpanType type;
    double r1, r2, design_moment;  // per w L and w L^2
};

TEST(EqualSpans, ReactionsAndDesignMomentFromTheCoefficients)
{
    // For 10 ft spans at 100 plf, two spans give R1 = 375, R2 = 1250 and a design moment of 1250;
    // three spans give 400, 1100 and 1000.
    const EqualSpanCase cases[] = {
        {SpanType::TwoSpans, 0.375, 1.25, 0.125},
        {SpanType::ThreeSpans, 0.4, 1.1, 0.1},
    };
    for (const EqualSpanCase& c : cases) {
        // 10 ft spans, 100 plf (40 live); point and partial loads take no part.
        BeamInput input = Beam(c.type, 10, 100, 40);
        // The point and partial loads are filled in only to show that the coefficient cases leave
        // them out.
        input.boxes.points[0] = {500, 0, 5};
        input.boxes.partials[0] = {50, 0, 0, 4};
        const StaticsRun run = Analyse(input);
        // w L is 100 x 10 = 1000 for the total and 40 x 10 = 400 for the live load.
        EXPECT_FLOAT_EQ(run.results.r1_total, c.r1 * 1000);
        EXPECT_FLOAT_EQ(run.results.r2_total, c.r2 * 1000);
        EXPECT_FLOAT_EQ(run.results.r1_live, c.r1 * 400);
        EXPECT_FLOAT_EQ(run.results.r2_live, c.r2 * 400);
        EXPECT_FLOAT_EQ(run.results.design_moment, c.design_moment * 100 * 10 * 10);
        // Only the design moment comes from the coefficients; max_moment, the station table and
        // progress show that no station analysis ran.
        EXPECT_EQ(run.results.max_moment, 0);
        EXPECT_EQ(run.progress, std::vector<int>{10});
        for (const auto& row : run.stations.cells) {
            for (float cell : row) ASSERT_EQ(cell, 0);
        }
    }
}

TEST(EqualSpans, TheStationTableOfAnEarlierRunIsCleared)
{
    StaticsRun run;
    AnalyseInto(Beam(SpanType::Simple, 10, 100), run);
    // A simple span fills the station table; running two spans into the same run must zero it
    // again.
    ASSERT_NE(run.M(100), 0);
    AnalyseInto(Beam(SpanType::TwoSpans, 10, 100), run);
    EXPECT_EQ(run.M(100), 0);
    EXPECT_EQ(run.X(200), 0);
}

// The calculator leaves u = 1.0264 W / L + h in the uniform box.
BeamInput HipBeam(double span, double w, double w_live, double h, double h_live)
{
    // For example, W = 900 on a 15 ft span with h = 0 leaves 1.0264 x 60 = 61.584 plf in the
    // uniform box.
    BeamInput input = Beam(SpanType::HipsAndValleys, span, 1.0264 * w / span + h, 1.0264 * w_live / span + h_live);
    input.increasing_load_w = static_cast<float>(w);
    input.increasing_live_load_w = static_cast<float>(w_live);
    input.inc_uniform = h;
    input.inc_uniform_live = h_live;
    return input;
}

TEST(HipsAndValleys, ReactionsOfTheRisingLoad)
{
    // R1 = h L / 2 + W / 3, R2 = h L / 2 + 2 W / 3.
    const StaticsRun bare = Analyse(HipBeam(15, 900, 600, 0, 0));
    // With h = 0, R1 = W / 3 = 300 and R2 = 2W / 3 = 600; the live load of 600 gives 200 and 400.
    EXPECT_FLOAT_EQ(bare.results.r1_total, 300);
    EXPECT_FLOAT_EQ(bare.results.r2_total, 600);
    EXPECT_FLOAT_EQ(bare.results.r1_live, 200);
    EXPECT_FLOAT_EQ(bare.results.r2_live, 400);

    const StaticsRun topped = Analyse(HipBeam(15, 900, 600, 20, 10));
    // h L / 2 adds 20 x 15 / 2 = 150 to each total reaction and 10 x 15 / 2 = 75 to each live
    // reaction.
    EXPECT_FLOAT_EQ(topped.results.r1_total, 150 + 300);
    EXPECT_FLOAT_EQ(topped.results.r2_total, 150 + 600);
    EXPECT_FLOAT_EQ(topped.results.r1_live, 75 + 200);
    EXPECT_FLOAT_EQ(topped.results.r2_live, 75 + 400);
    EXPECT_EQ(topped.results.last_negative_moment_x, 0);
}

TEST(HipsAndValleys, MomentOfTheEquivalentLoadIsThatOfTheTriangle)
{
    const StaticsRun run = Analyse(HipBeam(15, 900, 0, 0, 0));
    // The equivalent uniform load gives 1.0264 W L / 8 = 0.1283 W L, which matches the triangle's
    // 2 W L / (9 sqrt 3); here that is about 1732.
    const double triangle = 2 * 900 * 15 / (9 * std::sqrt(3.0));
    EXPECT_NEAR(run.results.max_moment, triangle, triangle * 1e-4);
    // The moment peaks at midspan because it comes from the uniform equivalent load.
    EXPECT_FLOAT_EQ(run.results.max_moment_at, 7.5);
    EXPECT_EQ(run.results.design_moment, run.results.max_moment);
    // The station table keeps the shear of the general reactions.
    EXPECT_NEAR(run.V(0), 1.0264 * 900 / 2, 1e-3);
}

struct DesignCase {
    const char* what;
    SpanType type;
    float max_moment, overhang_moment;
    float expected;
};

TEST(DesignMoment, ByTheSpanType)
{
    // An overhang takes the larger of the two moments, and a simple span ignores the overhang
    // moment. The multi-span cases use 10 ft and 100 plf: 0.125 x 100 x 100 = 1250 and 0.1 x 100 x
    // 100 = 1000.
    const DesignCase cases[] = {
        {"simple", SpanType::Simple, 1250, 4000, 1250},
        {"hips", SpanType::HipsAndValleys, 900, 0, 900},
        {"overhang, span governs", SpanType::Overhang, 1250, 1000, 1250},
        {"overhang, equal", SpanType::Overhang, 1250, 1250, 1250},
        {"overhang, overhang governs", SpanType::Overhang, 1250, 1250.5f, 1250.5f},
        {"two spans: 10 ft, 100 plf", SpanType::TwoSpans, 0, 0, 1250},
        {"three spans", SpanType::ThreeSpans, 0, 0, 1000},
    };
    for (const DesignCase& c : cases) {
        EXPECT_FLOAT_EQ(statics::DesignMomentFor(c.type, c.max_moment, c.overhang_moment, 10, 100), c.expected)
            << c.what;
    }
}

}  // namespace
}  // namespace kelvorin::testing
