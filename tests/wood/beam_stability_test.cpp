// Beam stability: CL of the span and the overhang by the NDS rules, the
// effective length table and its load patterns, the edition rules, the
// next smaller depth, and the routines' messages and faults.
//
// Hand calculations use Le from the table, RB^2 = d Le / b^2,
// FbE = 1.20 E'min / RB^2 (E'min = 0.3653 E' sawn, 0.4674 MSR/MEL,
// 0.5285 glulam) from NDS 2005 on, FbE = KbE E' / RB^2 before, and
// CL = (1 + F)/1.9 - sqrt(((1 + F)/1.9)^2 - F/0.95) with F = FbE / Fb*.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "wood/beam_stability.h"
#include "wood/beam_stability_rules.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;
using state::Nds;
using wood::ComputeBeamStability;
using wood::ComputeSmallerBeamStability;
using wood::StabilityEnd;
using wood::StabilityInput;
using wood::StabilityRun;

// The worked example: a sawn 2x12 (1.5 x 11.25), uniform load only, span
// unbraced 8 ft, E' 1.6, Fb* 1000, no overhang.
StabilityInput Sawn2x12(std::optional<Nds> edition)
{
    StabilityInput in;
    in.span_unbraced = 8;
    in.loads.uniform = 100;
    in.depth = 11.25f;
    in.breadth = 1.5f;
    in.size_class = "2x";
    in.e_prime = 1.6f;
    in.fb_star = 1000;
    in.edition = edition;
    in.span_length = 16;
    return in;
}

// An overhang of 4 ft unbraced on a 1.5 x 12 member, span unbraced length
// 0: lu = 48, lu/d = 4, the first class of every overhang row.
StabilityInput OverhangOnly(std::optional<Nds> edition = Nds::E2018)
{
    StabilityInput in = Sawn2x12(edition);
    in.span_unbraced = 0;
    in.overhang_unbraced = 4;
    in.overhanging = true;
    in.depth = 12;
    in.overhang_length = 4;
    in.loads.points[4] = 500;
    return in;
}

TEST(BeamStability, WorkedExampleByEdition)
{
    // lu = 96, lu/d = 8.533 (middle class): Le = 1.63 x 96 + 3 x 11.25 =
    // 190.23, RB^2 = 11.25 x 190.23 / 2.25 = 951.15, RB = 30.8407.
    // 2005 on: FbE = 1.6e6 x 0.3653 x 1.2 / 951.15 = 737.40, CL 0.6696.
    // KbE rule: FbE = 1.6e6 x 0.439 / 951.15 = 738.47, CL 0.6703.
    const struct {
        std::optional<Nds> edition;
        float fb_e;
        float cl;
    } cases[] = {
        {Nds::E1997, 738.47f, 0.6703f}, {Nds::E2001, 738.47f, 0.6703f}, {Nds::E2005, 737.40f, 0.6696f},
        {Nds::E2012, 737.40f, 0.6696f}, {Nds::E2018, 737.40f, 0.6696f}, {Nds::E2024, 737.40f, 0.6696f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition ? state::NdsYear(*c.edition) : 0);
        state::StabilityState s;
        const StabilityRun run = ComputeBeamStability(Sawn2x12(c.edition), s);
        EXPECT_EQ(run.end, StabilityEnd::Completed);
        EXPECT_TRUE(run.notices.empty());
        EXPECT_FLOAT_EQ(s.lu, 96);
        EXPECT_EQ(s.lu_d_7_to_14_flag, -1);
        EXPECT_EQ(s.lu_d_up_to_7_flag + s.lu_d_over_14_flag, 0);
        EXPECT_EQ(s.uniform_load_only_flag, -1);
        EXPECT_NEAR(s.le, 190.23, 1e-4);
        EXPECT_NEAR(s.rb, 30.8407, 1e-4);
        EXPECT_EQ(s.rb_over_50_flag, 0);
        EXPECT_FLOAT_EQ(s.kb_e, 0.439f);
        EXPECT_NEAR(s.fb_e, c.fb_e, 0.01);
        EXPECT_NEAR(s.fb_e_ratio, c.fb_e / 1000, 1e-5);
        EXPECT_NEAR(s.cl, c.cl, 5e-5);
        EXPECT_FLOAT_EQ(s.overhang_cl, 1);
    }
}

TEST(BeamStability, WithoutEditionWarnsAfterTheSpanByTheKbERule)
{
    StabilityInput in = Sawn2x12(std::nullopt);
    in.overhang_unbraced = 4;
    in.overhanging = true;
    in.overhang_length = 4;
    state::StabilityState s;
    const StabilityRun run = ComputeBeamStability(in, s);
    EXPECT_EQ(run.end, StabilityEnd::NoEdition);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].text, "NDS Version not found for stability calc");
    EXPECT_EQ(run.notices[0].icon, MsgIcon::Exclamation);
    EXPECT_NEAR(s.cl, 0.6703, 5e-5);
    // The overhang geometry is there, its factor is not.
    EXPECT_FLOAT_EQ(s.overhang_lu, 48);
    EXPECT_GT(s.overhang_rb, 0);
    EXPECT_FLOAT_EQ(s.overhang_cl, 1);
    EXPECT_FLOAT_EQ(s.overhang_kb_e, 0);
}

TEST(BeamStability, MemberKindsTakeTheirOwnKbEAndEmin)
{
    // Glulam 5.125 x 24, lu 240 (lu/d 10): Le = 1.63 x 240 + 72 = 463.2,
    // RB^2 = 24 x 463.2 / 26.265625 = 423.245; Fb* 2400.
    //   2018: FbE = 1.8e6 x 0.5285 x 1.2 / 423.245 = 2697.16, CL 0.8599
    //   1997: FbE = 1.8e6 x 0.61 / 423.245 = 2594.24, CL 0.8468
    // MSR (or MEL) 2x12 of the worked example under 2018:
    //   FbE = 1.6e6 x 0.4674 x 1.2 / 951.15 = 943.50, CL 0.7923
    const struct {
        const char* what;
        bool glulam, msr, mel;
        Nds edition;
        float kb_e, fb_e, cl;
    } cases[] = {
        {"glulam 2018", true, false, false, Nds::E2018, 0.61f, 2697.16f, 0.8599f},
        {"glulam 1997", true, false, false, Nds::E1997, 0.61f, 2594.24f, 0.8468f},
        {"MSR 2018", false, true, false, Nds::E2018, 0.439f, 943.50f, 0.7923f},
        {"MEL 2018", false, false, true, Nds::E2018, 0.439f, 943.50f, 0.7923f},
        {"MSR 1997", false, true, false, Nds::E1997, 0.439f, 738.47f, 0.6703f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StabilityInput in = Sawn2x12(c.edition);
        in.msr_lumber = c.msr;
        in.mel_lumber = c.mel;
        if (c.glulam) {
            in.size_class = "GLB";
            in.breadth = 5.125f;
            in.depth = 24;
            in.span_unbraced = 20;
            in.e_prime = 1.8f;
            in.fb_star = 2400;
        }
        state::StabilityState s;
        ComputeBeamStability(in, s);
        EXPECT_FLOAT_EQ(s.kb_e, c.kb_e);
        EXPECT_NEAR(s.fb_e, c.fb_e, 0.01);
        EXPECT_NEAR(s.cl, c.cl, 5e-5);
    }
}

TEST(BeamStability, EffectiveLengthOfTheSpanByClassAndLoading)
{
    const struct {
        const char* what;
        float depth;
        double unbraced;  // ft
        bool point_load;  // else uniform load only
        double le;
        std::int16_t up_to_7, to_14, over_14;
    } cases[] = {
        // lu 84 / d 12 = 7 exactly: first class, 2.06 x 84.
        {"lu/d 7", 12, 7, false, 173.04, -1, 0, 0},
        // lu 143 / d 10 = 14.3 exactly: middle class, 1.63 x 143 + 30.
        {"lu/d 14.3", 10, 143.0 / 12.0, false, 263.09, 0, -1, 0},
        // lu 240 / d 12 = 20, uniform only: still 1.63 x 240 + 36.
        {"lu/d 20 uniform", 12, 20, false, 427.2, 0, 0, -1},
        // The same with a point load: 1.84 x 240.
        {"lu/d 20 point", 12, 20, true, 441.6, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StabilityInput in = Sawn2x12(Nds::E2018);
        in.depth = c.depth;
        in.span_unbraced = c.unbraced;
        if (c.point_load) in.loads.points[2] = 1000;
        state::StabilityState s;
        ComputeBeamStability(in, s);
        EXPECT_NEAR(s.le, c.le, 1e-4);
        EXPECT_EQ(s.lu_d_up_to_7_flag, c.up_to_7);
        EXPECT_EQ(s.lu_d_7_to_14_flag, c.to_14);
        EXPECT_EQ(s.lu_d_over_14_flag, c.over_14);
    }
}

TEST(BeamStability, AnyOtherLoadPutsTheSpanInTheOtherRow)
{
    // A partial load on the overhang, or no uniform load at all, is not
    // "uniform load only".
    StabilityInput in = Sawn2x12(Nds::E2018);
    in.loads.partials[4] = 50;
    state::StabilityState s;
    ComputeBeamStability(in, s);
    EXPECT_EQ(s.uniform_load_only_flag, 0);
    in.loads = {};
    ComputeBeamStability(in, s);
    EXPECT_EQ(s.uniform_load_only_flag, 0);
}

TEST(BeamStability, OverhangLoadPatterns)
{
    // lu 48 on d 12, first class: uniform row 1.33 x 48 = 63.84, point
    // row 1.87 x 48 = 89.76, any other 2.06 x 48 = 98.88.
    // Under 2018 with Fb* 1000: RB^2 = 12 x Le / 2.25, CL by the formula:
    // 63.84 -> CL 0.9583, 89.76 -> 0.9218, 98.88 -> 0.9041.
    struct Loads {
        double pt4, pt5, par3, par4;
        const char *end3, *end4, *at4, *at5;
        double end4_value;
    };
    const struct {
        const char* what;
        Loads loads;
        std::int16_t uniform, point;
        double le, cl;
    } cases[] = {
        {"one partial load", {0, 0, 100, 0, "3", "", "", "", 0}, -1, 0, 63.84, 0.9583},
        {"the other partial load", {0, 0, 0, 100, "", "2", "", "", 2}, -1, 0, 63.84, 0.9583},
        {"two partials to the end", {0, 0, 100, 50, "4", "4", "", "", 4}, -1, 0, 63.84, 0.9583},
        {"two partials, ends written apart", {0, 0, 100, 50, "4", "4.0", "", "", 4}, 0, 0, 98.88, 0.9041},
        {"two partials short of the end", {0, 0, 100, 50, "3", "3", "", "", 3}, 0, 0, 98.88, 0.9041},
        {"one point load", {0, 500, 0, 0, "", "", "", "2", 0}, 0, -1, 89.76, 0.9218},
        {"two point loads together", {500, 300, 0, 0, "", "", "4", "4", 0}, 0, -1, 89.76, 0.9218},
        {"two point loads apart", {500, 300, 0, 0, "", "", "4", "3", 0}, 0, 0, 98.88, 0.9041},
        {"partial and point load", {500, 0, 100, 0, "4", "", "4", "", 0}, 0, 0, 98.88, 0.9041},
        {"no overhang load", {0, 0, 0, 0, "", "", "", "", 0}, 0, 0, 98.88, 0.9041},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StabilityInput in = OverhangOnly();
        in.loads.points[4] = c.loads.pt4;
        in.loads.points[5] = c.loads.pt5;
        in.loads.partials[3] = c.loads.par3;
        in.loads.partials[4] = c.loads.par4;
        in.loads.partial_end3_text = c.loads.end3;
        in.loads.partial_end4_text = c.loads.end4;
        in.loads.partial_end4 = c.loads.end4_value;
        in.loads.point_at4_text = c.loads.at4;
        in.loads.point_at5_text = c.loads.at5;
        state::StabilityState s;
        ComputeBeamStability(in, s);
        EXPECT_EQ(s.overhang_uniform_load_flag, c.uniform);
        EXPECT_EQ(s.overhang_point_load_flag, c.point);
        EXPECT_EQ(s.overhang_lu_d_up_to_7_flag, -1);
        EXPECT_NEAR(s.overhang_le, c.le, 1e-4);
        EXPECT_NEAR(s.overhang_cl, c.cl, 5e-5);
        EXPECT_FLOAT_EQ(s.overhang_kb_e, 0.439f);
    }
}

TEST(BeamStability, WhichPartsHaveAStabilityCase)
{
    state::StabilityState s;
    // Both lengths 0: both factors 1 and every field cleared, no message
    // even without an edition; Fb* and the smaller depth's factors stay.
    s.le = 55;
    s.overhang_rb = 12;
    s.fb_star = 900;
    s.cl_next_smaller = 0.5f;
    StabilityInput none = Sawn2x12(std::nullopt);
    none.span_unbraced = 0;
    StabilityRun run = ComputeBeamStability(none, s);
    EXPECT_EQ(run.end, StabilityEnd::Completed);
    EXPECT_TRUE(run.notices.empty());
    EXPECT_FLOAT_EQ(s.cl, 1);
    EXPECT_FLOAT_EQ(s.overhang_cl, 1);
    EXPECT_FLOAT_EQ(s.le, 0);
    EXPECT_EQ(s.overhang_rb, 0);
    EXPECT_FLOAT_EQ(s.fb_star, 900);
    EXPECT_FLOAT_EQ(s.cl_next_smaller, 0.5f);

    // Span length 0 with an overhang length: span CL 1, Le 0; the
    // overhang is computed (point row, CL 0.9218 as above).
    ComputeBeamStability(OverhangOnly(), s);
    EXPECT_FLOAT_EQ(s.cl, 1);
    EXPECT_FLOAT_EQ(s.le, 0);
    EXPECT_FLOAT_EQ(s.lu, 0);
    EXPECT_NEAR(s.overhang_cl, 0.9218, 5e-5);

    // The same without the overhanging span type: geometry, but CL 1.
    StabilityInput off = OverhangOnly();
    off.overhanging = false;
    ComputeBeamStability(off, s);
    EXPECT_FLOAT_EQ(s.overhang_lu, 48);
    EXPECT_NEAR(s.overhang_le, 89.76, 1e-4);
    EXPECT_GT(s.overhang_rb, 0);
    EXPECT_FLOAT_EQ(s.overhang_cl, 1);

    // A negative span length (with none for the overhang): CL 1 and Le
    // the span in feet, RB and KbE 0.
    StabilityInput negative = Sawn2x12(Nds::E2018);
    negative.span_unbraced = 0;
    negative.overhang_unbraced = -2;
    ComputeBeamStability(negative, s);
    EXPECT_FLOAT_EQ(s.cl, 1);
    EXPECT_FLOAT_EQ(s.le, 16);
    EXPECT_EQ(s.rb, 0);
    EXPECT_FLOAT_EQ(s.kb_e, 0);
    EXPECT_FLOAT_EQ(s.overhang_cl, 1);
}

TEST(BeamStability, SlendernessFlagsDifferAtFifty)
{
    EXPECT_FALSE(wood::stability::SpanRbOver50(50));
    EXPECT_TRUE(wood::stability::SpanRbOver50(50.0001));
    EXPECT_TRUE(wood::stability::OverhangRbOver50(50));
    EXPECT_FALSE(wood::stability::OverhangRbOver50(49.9999));

    // RB above 50 only raises the flag: CL is computed all the same.
    // lu 480 on 1.5 x 11.25 (lu/d 42.7): Le = 1.84 x 480 = 883.2 with a
    // point load, RB = sqrt(11.25 x 883.2 / 2.25) = 66.45.
    StabilityInput in = Sawn2x12(Nds::E2018);
    in.span_unbraced = 40;
    in.loads.points[0] = 100;
    state::StabilityState s;
    ComputeBeamStability(in, s);
    EXPECT_NEAR(s.rb, 66.453, 1e-3);
    EXPECT_EQ(s.rb_over_50_flag, -1);
    EXPECT_GT(s.cl, 0);
    EXPECT_LT(s.cl, 0.2);
}

TEST(BeamStability, ClFormula)
{
    // F = 1: A = 2/1.9 = 1.05263, CL = A - sqrt(A^2 - 1/0.95) = 0.8173.
    // CL tends to 0 with F and to 1 from below as F grows.
    const struct {
        float fb_e, fb_star;
        double cl;
    } cases[] = {{1000, 1000, 0.8173}, {100, 1000, 0.0995}, {10000, 1000, 0.9945}, {100000, 1000, 0.9995}};
    for (const auto& c : cases) {
        const wood::stability::ClTerms t = wood::stability::StabilityFactor(c.fb_e, c.fb_star);
        EXPECT_NEAR(t.cl, c.cl, 5e-5) << c.fb_e;
        EXPECT_LE(t.cl, 1.0f);
    }
}

TEST(BeamStability, FaultsEndTheRunWithTheirMessages)
{
    // A length so small that lu is 0 as a Single: RB is 0, the message
    // says so and the division by RB^2 then faults.
    StabilityInput tiny = Sawn2x12(Nds::E2018);
    tiny.span_unbraced = 1e-50;
    state::StabilityState s;
    StabilityRun run = ComputeBeamStability(tiny, s);
    EXPECT_EQ(run.end, StabilityEnd::Failed);
    ASSERT_EQ(run.notices.size(), 2u);
    EXPECT_EQ(run.notices[0].text, "Error at Stability Calc: Rb = zero");
    EXPECT_EQ(run.notices[0].icon, MsgIcon::None);
    EXPECT_EQ(run.notices[1].text, "Error at Stability check module Bas 9");
    EXPECT_EQ(run.notices[1].icon, MsgIcon::Exclamation);

    // The overhang's own text.
    StabilityInput tiny_overhang = OverhangOnly();
    tiny_overhang.overhang_unbraced = 1e-50;
    run = ComputeBeamStability(tiny_overhang, s);
    ASSERT_EQ(run.notices.size(), 2u);
    EXPECT_EQ(run.notices[0].text, "Error at Stability OH Calc: CantRb = zero");

    // A depth of 0 faults at lu/d; what was written stays.
    StabilityInput flat = Sawn2x12(Nds::E2018);
    flat.depth = 0;
    run = ComputeBeamStability(flat, s);
    EXPECT_EQ(run.end, StabilityEnd::Failed);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].text, "Error at Stability check module Bas 9");
    EXPECT_FLOAT_EQ(s.lu, 96);
    EXPECT_FLOAT_EQ(s.cl, 1);

    // An Fb* of 0 faults at FbE / Fb*.
    StabilityInput no_fb = Sawn2x12(Nds::E2018);
    no_fb.fb_star = 0;
    EXPECT_EQ(ComputeBeamStability(no_fb, s).end, StabilityEnd::Failed);
}

TEST(SmallerBeamStability, EqualsTheMemberRulesForTheSmallerDepth)
{
    // The 2x10 below the worked example's 2x12 (d 9.25), with an overhang.
    for (const Nds edition : {Nds::E2005, Nds::E2018, Nds::E1997}) {
        SCOPED_TRACE(state::NdsYear(edition));
        StabilityInput in = Sawn2x12(edition);
        in.overhang_unbraced = 3;
        in.overhanging = true;
        in.overhang_length = 3;
        in.loads.points[4] = 400;
        state::StabilityState member;
        ComputeBeamStability(in, member);
        const state::StabilityState before = member;

        in.depth = 9.25f;
        state::StabilityState smaller_alone;
        ComputeBeamStability(in, smaller_alone);
        const StabilityRun run = ComputeSmallerBeamStability(in, member);
        EXPECT_EQ(run.end, StabilityEnd::Completed);
        EXPECT_FLOAT_EQ(member.cl_next_smaller, smaller_alone.cl);
        EXPECT_FLOAT_EQ(member.overhang_cl_next_smaller, smaller_alone.overhang_cl);
        EXPECT_GT(member.cl_next_smaller, member.cl);  // a shallower section buckles less
        // The member's own fields are untouched.
        EXPECT_FLOAT_EQ(member.cl, before.cl);
        EXPECT_FLOAT_EQ(member.le, before.le);
        EXPECT_EQ(member.rb, before.rb);
        EXPECT_FLOAT_EQ(member.overhang_cl, before.overhang_cl);
    }
}

TEST(SmallerBeamStability, UsesTheKbERuleSilentlyWithoutEdition)
{
    StabilityInput in = Sawn2x12(std::nullopt);
    in.depth = 9.25f;
    StabilityInput kbe = in;
    kbe.edition = Nds::E1997;
    state::StabilityState by_1997;
    ComputeSmallerBeamStability(kbe, by_1997);
    state::StabilityState s;
    const StabilityRun run = ComputeSmallerBeamStability(in, s);
    EXPECT_EQ(run.end, StabilityEnd::Completed);
    EXPECT_TRUE(run.notices.empty());
    EXPECT_FLOAT_EQ(s.cl_next_smaller, by_1997.cl_next_smaller);
    EXPECT_LT(s.cl_next_smaller, 1);
}

TEST(SmallerBeamStability, StartsFromOneAndReportsItsOwnFaults)
{
    state::StabilityState s;
    s.cl_next_smaller = 0.3f;
    s.overhang_cl_next_smaller = 0.4f;
    // Overhang length given but the span type is not overhanging.
    StabilityInput off = OverhangOnly();
    off.overhanging = false;
    ComputeSmallerBeamStability(off, s);
    EXPECT_FLOAT_EQ(s.cl_next_smaller, 1);
    EXPECT_FLOAT_EQ(s.overhang_cl_next_smaller, 1);

    StabilityInput tiny = Sawn2x12(Nds::E2018);
    tiny.span_unbraced = 1e-50;
    StabilityRun run = ComputeSmallerBeamStability(tiny, s);
    ASSERT_EQ(run.notices.size(), 2u);
    EXPECT_EQ(run.notices[0].text, "Error at Stability Smaller Calc: Rbu = zero");
    EXPECT_EQ(run.notices[1].text, "Error at Stability smaller check module Bas 9");
    EXPECT_EQ(run.notices[1].icon, MsgIcon::Exclamation);

    StabilityInput tiny_overhang = OverhangOnly();
    tiny_overhang.overhang_unbraced = 1e-50;
    run = ComputeSmallerBeamStability(tiny_overhang, s);
    ASSERT_EQ(run.notices.size(), 2u);
    EXPECT_EQ(run.notices[0].text, "Error at Stability Smaller OH Calc: CantRbu = zero");

    StabilityInput no_depth = Sawn2x12(Nds::E2018);
    no_depth.depth = 0;
    s.cl_next_smaller = 0.3f;
    run = ComputeSmallerBeamStability(no_depth, s);
    EXPECT_EQ(run.end, StabilityEnd::Failed);
    EXPECT_FLOAT_EQ(s.cl_next_smaller, 1);
}

TEST(BeamStability, WarnsOfMissingEditionOnlyWithALength)
{
    const state::NdsEdition none;
    state::NdsEdition nds2018;
    nds2018.SetFlag(Nds::E2018, -1);
    EXPECT_TRUE(wood::WarnsOfMissingEdition(8, 0, none));
    EXPECT_TRUE(wood::WarnsOfMissingEdition(0, 3, none));
    EXPECT_FALSE(wood::WarnsOfMissingEdition(0, 0, none));
    EXPECT_FALSE(wood::WarnsOfMissingEdition(8, 3, nds2018));
}

}  // namespace
}  // namespace kelvorin::testing
