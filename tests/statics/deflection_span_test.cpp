// Deflection of simple and continuous spans: the routine's own constants
// worked by hand, and each uniform case against the exact elastic form.

#include <cmath>

#include <gtest/gtest.h>

#include "deflection_run.h"

namespace kelvorin::testing {
namespace {

using statics::DeflectionInput;
using statics::SpanType;

// 20 ft span: Li = 240 in, Li^3 / EI = 13,824,000 / 1.6e9 = 0.00864 in per lb.
constexpr double kLi3OverEI = 0.00864;

struct UniformCase {
    SpanType type;
    double routine;  // the routine's constant times w L Li^3 / EI
    double exact;    // the elastic coefficient of w L^4 / EI
};

TEST(SpanDeflection, UniformLoadByTheRoutineAndWithinOnePercentOfTheExactForm)
{
    // 200 plf over 20 ft: w L = 4000 lb; w L Li^3 / EI = 34.56 in.
    const UniformCase cases[] = {
        {SpanType::Simple, 0.013, 5.0 / 384},
        {SpanType::TwoSpans, 1 / 185.0, 1 / 184.6},
        {SpanType::ThreeSpans, 4 / 581.0, 0.0069},
    };
    for (const UniformCase& c : cases) {
        const state::Deflections d = Deflect(Member(c.type, 20, 200));
        const double expected = c.routine * 34.56;
        EXPECT_NEAR(d.defl_total, expected, expected * 1e-6);
        EXPECT_NEAR(d.defl_total, c.exact * 34.56, c.exact * 34.56 * 0.01);
        EXPECT_FLOAT_EQ(d.defl_total_allow, 1.0f);  // 240 / 240
        EXPECT_NEAR(d.defl_total_ratio, 240 / expected, 240 / expected * 1e-6);
        EXPECT_EQ(d.defl_dead, d.defl_total);
        EXPECT_EQ(d.creep_factor, 1.0f);
        EXPECT_EQ(d.defl_live_flag, 0);
        EXPECT_EQ(d.defl_live, 0);
        EXPECT_EQ(d.defl_live_allow, 0);
        EXPECT_EQ(d.defl_live_ratio, 0);
        EXPECT_EQ(d.defl_overhang_total, 0);
        EXPECT_EQ(d.defl_overhang_total_allow, 0);
    }
}

TEST(SpanDeflection, EqualSpansIgnorePointAndPartialLoads)
{
    for (SpanType type : {SpanType::TwoSpans, SpanType::ThreeSpans}) {
        DeflectionInput loaded = Member(type, 20, 200);
        loaded.boxes.points[0] = {1000, 0, 10};
        loaded.boxes.partials[0] = {100, 0, 5, 15};
        EXPECT_EQ(Deflect(loaded).defl_total, Deflect(Member(type, 20, 200)).defl_total);
    }
}

TEST(SpanDeflection, PointLoadsAsEquivalentUniformLoads)
{
    // Mid-span: 6.35 P d (L - d) / L^2 = 1.5875 P; within 1 % of P L^3 / 48 EI.
    DeflectionInput input = Member(SpanType::Simple, 20, 0);
    input.boxes.points[3] = {1000, 0, 10};
    // Loads at the supports add nothing.
    input.boxes.points[0] = {5000, 0, 0};
    input.boxes.points[5] = {5000, 0, 20};
    const state::Deflections d = Deflect(input);
    EXPECT_NEAR(d.defl_total, 0.013 * 1587.5 * kLi3OverEI, 1e-7);
    EXPECT_NEAR(d.defl_total, 1000.0 * 13824000 / (48 * kEI), 0.18 * 0.01);
}

TEST(SpanDeflection, PartialLoadCountsTheStationsStrictlyInside)
{
    // 100 plf from 5 to 15 ft: slices of 10 lb at stations 51..149 (x = i / 10):
    // sum 6.35 x 10 x x (20 - x) / 400 = 0.015875 (20 sum i - 0.1 sum i^2),
    // sum i = 9,900 and sum i^2 = 1,070,850 over 51..149.
    DeflectionInput input = Member(SpanType::Simple, 20, 0);
    input.boxes.partials[2] = {100, 0, 5, 15};
    const double equivalent = 0.015875 * (20 * 9900 - 0.1 * 1070850);
    EXPECT_NEAR(Deflect(input).defl_total, 0.013 * equivalent * kLi3OverEI, 1e-7);
}

struct CreepCase {
    const char* what;
    bool wet;
    bool steel;
    float creep;
};

TEST(SpanDeflection, CreepMultipliesTheDeadPartOnly)
{
    // 200 plf total, 120 plf live: immediate 0.44928 in, live 0.269568 in.
    const double total = 0.013 * 4000 * kLi3OverEI;
    const double live = 0.013 * 2400 * kLi3OverEI;
    const CreepCase cases[] = {
        {"dry wood", false, false, 1.5f},
        {"wet wood", true, false, 2.0f},
        {"steel", false, true, 1.0f},
        {"wet steel", true, true, 1.0f},
    };
    for (const CreepCase& c : cases) {
        DeflectionInput input = Member(SpanType::Simple, 20, 200, 120);
        input.wet = c.wet;
        input.member.steel = c.steel;
        const state::Deflections d = Deflect(input);
        const double long_term = live + (total - live) * c.creep;
        EXPECT_EQ(d.creep_factor, c.creep) << c.what;
        EXPECT_NEAR(d.defl_total, long_term, 1e-6) << c.what;
        EXPECT_NEAR(d.defl_dead, long_term - live, 1e-6) << c.what;
        EXPECT_NEAR(d.defl_total_ratio, 240 / long_term, 1e-3) << c.what;
        EXPECT_EQ(d.defl_live_flag, -1) << c.what;
        EXPECT_NEAR(d.defl_live, live, 1e-6) << c.what;
        EXPECT_NEAR(d.defl_live_allow, 240.0 / 360, 1e-6) << c.what;
        EXPECT_NEAR(d.defl_live_ratio, 240 / live, 1e-3) << c.what;
    }
}

TEST(SpanDeflection, SelfWeightEntersTheTotalOnly)
{
    DeflectionInput input = Member(SpanType::Simple, 20, 200, 120);
    input.member.self_weight = 10;
    const state::Deflections d = Deflect(input);
    EXPECT_NEAR(d.defl_total, 0.013 * (200 + 4000) * kLi3OverEI, 1e-6);
    EXPECT_NEAR(d.defl_live, 0.013 * 2400 * kLi3OverEI, 1e-6);
}

TEST(SpanDeflection, LiveLoadOfAnyKindSetsTheLiveFlag)
{
    DeflectionInput point = Member(SpanType::Simple, 20, 0);
    point.boxes.points[4] = {400, 1, 10};
    EXPECT_EQ(Deflect(point).defl_live_flag, -1);
    DeflectionInput partial = Member(SpanType::Simple, 20, 0);
    partial.boxes.partials[4] = {400, 1, 0, 20};
    EXPECT_EQ(Deflect(partial).defl_live_flag, -1);
}

TEST(SpanDeflection, NoDeflectionGivesRatioZero)
{
    // One point load at the support, no self weight: nothing deflects.
    DeflectionInput input = Member(SpanType::Simple, 20, 0);
    input.boxes.points[1] = {1000, 0, 20};
    input.member.steel = false;
    const state::Deflections d = Deflect(input);
    EXPECT_EQ(d.defl_total, 0);
    EXPECT_EQ(d.defl_total_ratio, 0);
    EXPECT_EQ(d.creep_factor, 1.5f);
}

}  // namespace
}  // namespace kelvorin::testing
