// Deflection of an overhanging beam: the backspan, its uplift by the
// overhang loads, and the tip. 12 ft backspan (Li = 144 in), 4 ft overhang
// (Ai = 48 in), E' I = 1.6e9 lb-in^2.

#include <cmath>

#include <gtest/gtest.h>

#include "deflection_run.h"

namespace kelvorin::testing {
namespace {

using statics::DeflectionInput;

constexpr double kLi = 144;
constexpr double kAi = 48;
const double kNineRootThree = 9 * std::sqrt(3.0);

TEST(OverhangDeflection, TipLoadDeflectsTheTipAndLiftsTheBackspan)
{
    // 500 lb at the tip, all of it live, so creep has nothing to act on.
    DeflectionInput input = Overhanging(12, 4);
    input.boxes.points[4] = {500, 500, 4};
    input.member.steel = false;
    const state::Deflections d = Deflect(input);

    // P a^2 (L + a) / 3EI = 500 x 2304 x 192 / 4.8e9.
    const double tip = 500 * kAi * kAi * (kLi + kAi) / (3 * kEI);
    EXPECT_NEAR(tip, 0.04608, 1e-9);
    // Uplift 0.06415 M L^2 / EI of the moment 500 x 48, within 0.01 % of
    // M L^2 / (9 sqrt 3 EI).
    const double uplift = 500 * kAi * kLi * kLi / (kNineRootThree * kEI);
    EXPECT_NEAR(d.defl_total, -0.06415 * 24000 * kLi * kLi / kEI, 1e-8);
    EXPECT_NEAR(d.defl_total, -uplift, uplift * 1e-4);
    EXPECT_NEAR(d.defl_live, d.defl_total, 1e-9);
    EXPECT_NEAR(d.defl_overhang_total, tip, 1e-8);
    EXPECT_NEAR(d.defl_overhang_live, tip, 1e-8);
    EXPECT_NEAR(d.defl_dead, 0, 1e-9);
    EXPECT_NEAR(d.defl_overhang_dead, 0, 1e-9);
    EXPECT_EQ(d.defl_live_flag, -1);
    EXPECT_EQ(d.defl_overhang_live_flag, -1);

    // Allowances take twice the overhang: 2 x 48 / 240 and / 360.
    EXPECT_FLOAT_EQ(d.defl_total_allow, 144.0f / 240);
    EXPECT_FLOAT_EQ(d.defl_live_allow, 144.0f / 360);
    EXPECT_FLOAT_EQ(d.defl_overhang_total_allow, 0.4f);
    EXPECT_FLOAT_EQ(d.defl_overhang_live_allow, 96.0f / 360);
    // Ratios keep the sign of an uplift.
    EXPECT_NEAR(d.defl_total_ratio, 144 / d.defl_total, 1e-2);
    EXPECT_LT(d.defl_total_ratio, 0);
    EXPECT_NEAR(d.defl_overhang_total_ratio, 96 / tip, 1e-2);
    EXPECT_NEAR(d.defl_overhang_live_ratio, 96 / tip, 1e-2);
}

TEST(OverhangDeflection, PointLoadInsideTheOverhangDeflectsTheTipBeyondIt)
{
    // 500 lb 2 ft past R2 (v = 24 in): P v (2 Li Ai + 3 Ai v - v^2) / 6EI,
    // its own deflection plus its slope carried out to the tip.
    DeflectionInput input = Overhanging(12, 4);
    input.boxes.points[5] = {500, 0, 2};
    const double v = 24;
    const double tip = 500 * v * (2 * kLi * kAi + 3 * kAi * v - v * v) / (6 * kEI);
    EXPECT_NEAR(tip, 0.02088, 1e-9);
    EXPECT_NEAR(Deflect(input).defl_overhang_total, tip, 1e-8);
}

TEST(OverhangDeflection, UniformLoadOverTheWholeOverhang)
{
    // 300 plf from R2 to the tip: q a^3 (4 L + 3 a) / 24 EI with q in lb/in.
    DeflectionInput input = Overhanging(12, 4);
    input.boxes.partials[3] = {300, 0, 0, 4};
    const state::Deflections d = Deflect(input);
    const double tip = 25 * kAi * kAi * kAi * (4 * kLi + 3 * kAi) / (24 * kEI);
    EXPECT_NEAR(tip, 0.05184, 1e-9);
    EXPECT_NEAR(d.defl_overhang_total, tip, tip * 0.02);
    // Uplift: slices of 300 x 0.04 lb at v = 0.48 i in for i = 1..99.
    const double moment = 300 * 0.04 * 0.48 * 4950;
    EXPECT_NEAR(d.defl_total, -0.06415 * kLi * kLi * moment / kEI, 1e-7);
}

TEST(OverhangDeflection, BackspanLoadsLiftTheTip)
{
    // 1000 lb at mid-backspan (b = 72 in): tip lift P b (Li^2 - b^2) Ai / (6 EI Li).
    DeflectionInput point = Overhanging(12, 4);
    point.boxes.points[0] = {1000, 0, 6};
    const state::Deflections d = Deflect(point);
    EXPECT_NEAR(d.defl_overhang_total, -1000 * 72 * (kLi * kLi - 72 * 72) * kAi / (6 * kEI * kLi), 1e-8);
    EXPECT_NEAR(-1000 * 72 * (kLi * kLi - 72 * 72) * kAi / (6 * kEI * kLi), -0.03888, 1e-9);
    // Backspan: 0.013 x 1.5875 P x Li^3 / EI.
    EXPECT_NEAR(d.defl_total, 0.013 * 1587.5 * kLi * kLi * kLi / kEI, 1e-8);
}

TEST(OverhangDeflection, BackspanPartialLoadSlicesDeflectTheSpanAndLiftTheTip)
{
    // 100 plf from R1 to R2 as partial load H: slices of 100 x 0.06 = 6 lb
    // at x = 0.06 i ft, i = 1..199 (the stations at R1 and R2 do not count).
    DeflectionInput input = Overhanging(12, 4);
    input.boxes.partials[0] = {100, 0, 0, 12};
    const state::Deflections d = Deflect(input);
    // Span: 6.35 x 6 x sum x (12 - x) / 144, with sum i = 19,900 and
    // sum i^2 = 2,646,700 over 1..199: 0.72 x 19,900 - 0.0036 x 2,646,700.
    const double equivalent = 6.35 * 6 * (0.72 * 19900 - 0.0036 * 2646700) / 144;
    EXPECT_NEAR(equivalent, 1269.97, 0.01);
    EXPECT_NEAR(d.defl_total, 0.013 * equivalent * kLi * kLi * kLi / kEI, 1e-7);
    // Tip: each slice lifts it by P u (Li^2 - u^2) Ai / (6 EI Li); summed,
    // the slope of the uniform load at R2 times the overhang,
    // w Li^3 Ai / 24 EI with w = 100 / 12 lb/in.
    const double lift = (100 / 12.0) * kLi * kLi * kLi * kAi / (24 * kEI);
    EXPECT_NEAR(lift, 0.0311040, 1e-7);
    EXPECT_NEAR(d.defl_overhang_total, -lift, lift * 1e-3);
}

TEST(OverhangDeflection, BackspanUniformLoadAndSelfWeight)
{
    // 100 plf on the backspan, 20 plf self weight over both.
    DeflectionInput input = Overhanging(12, 4);
    input.uniform = 100;
    input.member.self_weight = 20;
    const state::Deflections d = Deflect(input);
    const double li3 = kLi * kLi * kLi;
    const double backspan = 0.013 * li3 * (20 * 12 + 100 * 12) / kEI;
    const double self_weight_uplift = 0.03208 * kLi * kLi * (kAi * kAi * 20 / 12.0) / kEI;
    EXPECT_NEAR(d.defl_total, backspan - self_weight_uplift, 1e-8);
    // Tip: the overhang's own weight q a^3 (4 L + 3 a) / 24 EI down, the
    // backspan's slope w L^3 / 24 EI times a up.
    const double down = (20 / 12.0) * kAi * kAi * kAi * (4 * kLi + 3 * kAi) / (24 * kEI);
    const double up = (120 / 12.0) * li3 * kAi / (24 * kEI);
    EXPECT_NEAR(d.defl_overhang_total, down - up, 1e-8);
    EXPECT_NEAR(d.defl_overhang_total, 0.003456 - 0.0373248, 1e-8);
    EXPECT_EQ(d.defl_overhang_live_flag, 0);
    EXPECT_EQ(d.defl_overhang_live, 0);
    EXPECT_EQ(d.defl_overhang_live_ratio, 0);
}

TEST(OverhangDeflection, CreepActsOnTheDeadPartAtSpanAndTip)
{
    // 500 lb at the tip, 200 of it live; dry wood.
    DeflectionInput input = Overhanging(12, 4);
    input.boxes.points[4] = {500, 200, 4};
    input.member.steel = false;
    const state::Deflections d = Deflect(input);
    const double tip_total = 0.04608;
    const double tip_live = 0.04608 * 0.4;
    const double span_total = -0.06415 * 24000 * kLi * kLi / kEI;
    const double span_live = span_total * 0.4;
    EXPECT_NEAR(d.defl_overhang_total, tip_live + (tip_total - tip_live) * 1.5, 1e-8);
    EXPECT_NEAR(d.defl_overhang_dead, (tip_total - tip_live) * 1.5, 1e-8);
    EXPECT_NEAR(d.defl_total, span_live + (span_total - span_live) * 1.5, 1e-8);
    EXPECT_NEAR(d.defl_dead, (span_total - span_live) * 1.5, 1e-8);
    EXPECT_NEAR(d.defl_overhang_total_ratio, 96 / (tip_live + (tip_total - tip_live) * 1.5), 1e-2);
}

TEST(OverhangDeflection, NoTipDeflectionGivesRatioZero)
{
    DeflectionInput input = Overhanging(12, 4);
    input.boxes.points[4] = {500, 0, 0};  // at R2
    const state::Deflections d = Deflect(input);
    EXPECT_EQ(d.defl_overhang_total, 0);
    EXPECT_EQ(d.defl_overhang_total_ratio, 0);
    EXPECT_EQ(d.defl_total, 0);
    EXPECT_EQ(d.defl_total_ratio, 0);
}

}  // namespace
}  // namespace kelvorin::testing
