// The busy panel's progress values, and faults that end the statics
// without a NaN or an infinity in the shared results.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "numbers/checked_math.h"
#include "statics_run.h"

namespace kelvorin::testing {
namespace {

using statics::BeamInput;
using statics::SpanType;

struct ProgressCase {
    const char* what;
    BeamInput input;
    std::vector<int> expected;
};

BeamInput PointsOnly()
{
    BeamInput input = Beam(SpanType::Simple, 10);
    input.boxes.points[5] = {100, 0, 5};
    return input;
}

BeamInput PartialsOnly()
{
    BeamInput input = Beam(SpanType::Simple, 10, 20);
    input.boxes.partials[1] = {100, 0, 1, 2};
    return input;
}

BeamInput OverhangWithEverything()
{
    BeamInput input = Beam(SpanType::Overhang, 10, 20);
    input.boxes.points[0] = {100, 0, 5};
    input.boxes.partials[4] = {100, 0, 0, 1};
    return input;
}

TEST(StaticsProgress, StepsByTheLoadsPresent)
{
    const ProgressCase cases[] = {
        {"point loads only", PointsOnly(), {10, 20, 25, 30, 35, 40, 45, 55, 95, 98}},
        {"partial loads only", PartialsOnly(), {10, 55, 60, 65, 70, 75, 95, 98}},
        {"uniform only", Beam(SpanType::Simple, 10, 20), {10, 95, 98}},
        // Four backspan point loads and three backspan partial loads.
        {"overhang", OverhangWithEverything(), {10, 20, 25, 30, 35, 55, 55, 60, 65, 95, 98}},
        {"multiple spans", Beam(SpanType::ThreeSpans, 10, 20), {10}},
    };
    for (const ProgressCase& c : cases) EXPECT_EQ(Analyse(c.input).progress, c.expected) << c.what;
}

std::string FaultOf(const BeamInput& input, StaticsRun& run)
{
    try {
        AnalyseInto(input, run);
    } catch (const numbers::ArithmeticError& error) {
        return error.what();
    }
    return "no fault";
}

void ExpectAllFinite(const StaticsRun& run)
{
    const state::BeamAnalysisResults& r = run.results;
    for (float value : {r.r1_total, r.r2_total, r.r1_live, r.r2_live, r.max_moment, r.max_moment_at,
                        r.design_moment, r.overhang_moment, r.last_negative_moment_x, run.loads.total_load,
                        run.loads.live_load_total, run.loads.point_load_total, run.loads.partial_load_total}) {
        EXPECT_TRUE(std::isfinite(value));
    }
    for (const auto& row : run.stations.cells) {
        for (float cell : row) ASSERT_TRUE(std::isfinite(cell));
    }
}

TEST(StaticsFaults, ZeroSpanAndOverflowRaiseTheRuntimeErrors)
{
    StaticsRun run;
    BeamInput zero_span = Beam(SpanType::Simple, 0);
    zero_span.boxes.points[0] = {100, 0, 2};  // a moment of -200 over 0 ft
    EXPECT_EQ(FaultOf(zero_span, run), "Division by zero");
    EXPECT_EQ(run.progress, std::vector<int>{});  // ended before the reactions were done
    ExpectAllFinite(run);

    EXPECT_EQ(FaultOf(Beam(SpanType::Overhang, 0), run), "Overflow");  // 0 / 0

    // 1e20 plf over 1e20 ft is no Single.
    EXPECT_EQ(FaultOf(Beam(SpanType::Simple, 1e20, 1e20), run), "Overflow");
    ExpectAllFinite(run);

    // The hips-and-valleys reactions come last: what came before stays.
    StaticsRun late;
    BeamInput hips = Beam(SpanType::HipsAndValleys, 10, 100);
    hips.inc_uniform = 1e38;
    EXPECT_EQ(FaultOf(hips, late), "Overflow");
    EXPECT_EQ(late.progress, (std::vector<int>{10, 95, 98}));
    EXPECT_FLOAT_EQ(late.results.design_moment, 1250);
    ExpectAllFinite(late);
}

}  // namespace
}  // namespace kelvorin::testing
