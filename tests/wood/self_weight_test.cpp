// Section properties, self weight, and the reactions and moments with the
// member's own weight by span type.

#include <gtest/gtest.h>

#include "numbers/checked_math.h"
#include "wood/section_properties.h"
#include "wood/self_weight.h"

namespace kelvorin::testing {
namespace {

using statics::SpanType;
using wood::SelfWeightInput;
using wood::SelfWeightResult;

TEST(SectionProperties, RectangularAndRound)
{
    // 5.125 x 12: S = 5.125 x 144 / 6 = 123, A = 61.5, I = 1728 x 5.125 / 12 = 738.
    const wood::SectionProperties glulam = wood::RectangularSection(5.125f, 12);
    EXPECT_FLOAT_EQ(glulam.s, 123.0f);
    EXPECT_FLOAT_EQ(glulam.a, 61.5f);
    EXPECT_FLOAT_EQ(glulam.i, 738.0f);
    // 12 in. round: S = 0.0981746 x 1728 = 169.6457, A = 0.7854 x 144 =
    // 113.0976 (not pi/4 x 144 = 113.0973), I = 0.0490873 x 20736 = 1017.8743.
    const wood::SectionProperties round = wood::RoundSection(12);
    EXPECT_NEAR(round.s, 169.6457, 1e-4);
    EXPECT_NEAR(round.a, 113.0976, 1e-4);
    EXPECT_NEAR(round.i, 1017.8743, 1e-3);
}

TEST(SelfWeight, PerFootOfSection)
{
    // 5.125 x 12 x 0.243 = 14.9445 plf; with a roof slope factor 1.2:
    // 17.9334; 12 in. round: 144 x 0.243 x 0.7854 = 27.4827; neglected: 0.
    const struct {
        const char* what;
        wood::SelfWeightMember member;
        double w;
    } cases[] = {
        {"glulam", {5.125f, 12, false, 0.243f, 1.0f, false}, 14.9445},
        {"on a sloped roof", {5.125f, 12, false, 0.243f, 1.2f, false}, 17.9334},
        {"round", {12, 12, true, 0.243f, 1.0f, false}, 27.4827},
        {"neglected", {5.125f, 12, false, 0.243f, 1.0f, true}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(wood::SelfWeightPerFoot(c.member), c.w, 1e-4) << c.what;
}

SelfWeightInput Statics(SpanType type, float span, float overhang, float w)
{
    SelfWeightInput in;
    in.span_type = type;
    in.span_length = span;
    in.overhang_length = overhang;
    in.self_weight = w;
    in.r1_total = 1000;
    in.r2_total = 2000;
    in.max_moment = 5000;
    in.max_moment_at = 4;
    in.design_moment = 6000;
    in.overhang_moment = 700;
    in.total_load = 3000;
    return in;
}

TEST(SelfWeight, ReactionsAndMomentsBySpanType)
{
    // w = 10 plf on the applied-load statics above (R1 1000, R2 2000,
    // M 6000, span moment 5000 at 4 ft, overhang moment 700):
    // - overhang L 10, a 3: R1 + (100 - 9) x 10 / 20 = 45.5, R2 + 169 x 10
    //   / 20 = 84.5; M = 5000 + (45.5 x 4 - 10 x 16 / 2) = 5102; overhang
    //   moment 700 + 10 x 3 x 1.5 = 745; 130 lb of self weight.
    // - two spans of 12: R1 + 0.375 x 120 = 45, R2 + 1.25 x 120 = 150,
    //   M + 0.125 x 1440 = 180.
    // - three spans of 12: R1 + 48, R2 + 132, M + 144.
    // - simple 12: R1 + 60, R2 + 60, M + 180.
    // - hips and valleys 12, U 50, W 900: R1 = 300 + 300 + 60 = 660,
    //   R2 = 300 + 600 + 60 = 960 (the applied reactions are not used).
    SelfWeightInput hips = Statics(SpanType::HipsAndValleys, 12, 0, 10);
    hips.inc_uniform = 50;
    hips.increasing_load_w = 900;
    const struct {
        const char* what;
        SelfWeightInput in;
        SelfWeightResult expected;
    } cases[] = {
        {"overhang", Statics(SpanType::Overhang, 10, 3, 10), {130, 1045.5f, 2084.5f, 5102, 745, 3130}},
        {"two spans", Statics(SpanType::TwoSpans, 12, 0, 10), {120, 1045, 2150, 6180, 700, 3120}},
        {"three spans", Statics(SpanType::ThreeSpans, 12, 0, 10), {120, 1048, 2132, 6144, 700, 3120}},
        {"simple", Statics(SpanType::Simple, 12, 0, 10), {120, 1060, 2060, 6180, 700, 3120}},
        {"hips and valleys", hips, {120, 660, 960, 6180, 700, 3120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SelfWeightResult r = wood::AddSelfWeight(c.in);
        EXPECT_NEAR(r.self_weight_total, c.expected.self_weight_total, 1e-3);
        EXPECT_NEAR(r.r1, c.expected.r1, 1e-3);
        EXPECT_NEAR(r.r2, c.expected.r2, 1e-3);
        EXPECT_NEAR(r.m, c.expected.m, 1e-3);
        EXPECT_NEAR(r.overhang_design_moment, c.expected.overhang_design_moment, 1e-3);
        EXPECT_NEAR(r.total_load_with_self_weight, c.expected.total_load_with_self_weight, 1e-3);
    }
}

TEST(SelfWeight, NeglectedLeavesTheAppliedStatics)
{
    const SelfWeightResult over = wood::AddSelfWeight(Statics(SpanType::Overhang, 10, 3, 0));
    EXPECT_FLOAT_EQ(over.r1, 1000);
    EXPECT_FLOAT_EQ(over.r2, 2000);
    EXPECT_FLOAT_EQ(over.m, 5000);  // the span moment of the applied loads
    EXPECT_FLOAT_EQ(over.self_weight_total, 0);
    const SelfWeightResult simple = wood::AddSelfWeight(Statics(SpanType::Simple, 12, 0, 0));
    EXPECT_FLOAT_EQ(simple.m, 6000);
}

TEST(SelfWeight, OverhangMomentIsTheBackspanMomentAtTheLargestAppliedMoment)
{
    // L 20, a 5, x 5: w x 5 x (400 - 25) / 40 - w x 25 / 2 = 46.875 w -
    // 12.5 w = 34.375 w (the cantilever term alone gave 12.5 w).
    EXPECT_DOUBLE_EQ(wood::OverhangSelfWeightMoment(1, 20, 5, 5), 34.375);
    EXPECT_DOUBLE_EQ(wood::OverhangSelfWeightMoment(8, 20, 5, 5), 275);
    // At x = (L^2 - a^2) / (2L) = 9.375 ft, where a uniform load alone has
    // its largest moment, both forms give w x^2 / 2 = 43.9453125 w.
    EXPECT_DOUBLE_EQ(wood::OverhangSelfWeightMoment(1, 20, 5, 9.375), 9.375 * 9.375 / 2);

    SelfWeightInput in = Statics(SpanType::Overhang, 20, 5, 8);
    in.max_moment_at = 5;
    EXPECT_NEAR(wood::AddSelfWeight(in).m, 5000 + 275, 1e-3);
}

TEST(SelfWeight, OverhangOfZeroSpanFaults)
{
    EXPECT_THROW(wood::AddSelfWeight(Statics(SpanType::Overhang, 0, 3, 10)), numbers::ArithmeticError);
}

}  // namespace
}  // namespace kelvorin::testing
