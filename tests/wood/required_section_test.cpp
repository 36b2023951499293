// Required section and shear (LSMR) on plain inputs: the design shear of
// each span type, the loads within one depth of a support by edition, the
// shear stress of round and rectangular members, and the reduced shear
// that never falls below 0 nor rises above V.

#include <optional>

#include <gtest/gtest.h>

#include "numbers/checked_math.h"
#include "wood/required_section.h"

namespace kelvorin::testing {
namespace {

using statics::SpanType;
using wood::ShearInput;

// A 10 ft simple span of a 12 in. deep member (d = 1 ft), nothing loaded.
ShearInput Span10(float r1, float r2)
{
    ShearInput in;
    in.depth = 12;
    in.span_length = 10;
    in.span_box = 10;
    in.r1 = r1;
    in.r2 = r2;
    return in;
}

TEST(RequiredSectionTest, AUniformLoadReducesTheLargerReactionByOneDepthOfLoad)
{
    // Vl = Vr = 1,100 - (10 + 100) x 1 = 990.
    ShearInput in = Span10(1100, 1100);
    in.boxes.uniform = 100;
    in.self_weight = 10;
    const wood::DesignShear shear = wood::ComputeDesignShear(in);
    EXPECT_FLOAT_EQ(shear.v, 1100);
    EXPECT_FLOAT_EQ(shear.v_reduced, 990);
}

struct NearCase {
    const char* what;
    double at;  // ft from R1
    bool nds1997;
    float reduced;
};

TEST(RequiredSectionTest, APointLoadNearASupportIsTakenByEdition)
{
    // 400 lb with R1 = 1,000 and R2 = 600 (other loads elsewhere): within
    // d of R1 it comes off Vl whole under NDS 1997, else P (d - x) / d;
    // within d of R2 (x > L - d) P (d - (L - x)) / d comes off Vr.
    const NearCase cases[] = {
        {"half a depth from R1, NDS 1997: whole", 0.5, true, 600},
        {"half a depth from R1, later: half", 0.5, false, 800},
        {"exactly one depth from R1: nothing", 1.0, false, 1000},
        {"a quarter depth from R1, later", 0.25, false, 700},
    };
    for (const NearCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShearInput in = Span10(1000, 600);
        in.nds1997 = c.nds1997;
        in.boxes.points[0] = {400, 0, c.at};
        EXPECT_FLOAT_EQ(wood::ComputeDesignShear(in).v_reduced, c.reduced);
    }
    // Near R2: 9.5 ft on a 10 ft span takes 400 x 0.5 off Vr = 1,000.
    ShearInput in = Span10(600, 1000);
    in.boxes.points[2] = {400, 0, 9.5};
    EXPECT_FLOAT_EQ(wood::ComputeDesignShear(in).v_reduced, 800);
    EXPECT_DOUBLE_EQ(wood::PointLoadNearFarSupport(400, 9.0, 10, 1, false), 0.0);
}

TEST(RequiredSectionTest, APartialLoadCountsOverItsPartWithinOneDepth)
{
    // Ending exactly at d: all of it; starting exactly at d: none; across
    // d: from its start to d. Near R2 the same from L - d.
    EXPECT_DOUBLE_EQ(wood::PartialLoadNearSupport(100, 0, 1, 1), 100);
    EXPECT_DOUBLE_EQ(wood::PartialLoadNearSupport(100, 1, 3, 1), 0);
    EXPECT_DOUBLE_EQ(wood::PartialLoadNearSupport(100, 0.25, 3, 1), 75);
    EXPECT_DOUBLE_EQ(wood::PartialLoadNearFarSupport(100, 8, 9, 10, 1), 0);
    EXPECT_DOUBLE_EQ(wood::PartialLoadNearFarSupport(100, 9, 10, 10, 1), 100);
    EXPECT_DOUBLE_EQ(wood::PartialLoadNearFarSupport(100, 6, 9.5, 10, 1), 50);
}

TEST(RequiredSectionTest, EqualSpansAndHipsTakeTheirOwnShear)
{
    // Two spans: R2 / 2, reduced by the uniform loads alone whatever point
    // loads are entered.
    ShearInput two = Span10(375, 2500);
    two.span_type = SpanType::TwoSpans;
    two.boxes.uniform = 190;
    two.self_weight = 10;
    two.boxes.points[0] = {5000, 0, 0.5};
    wood::DesignShear shear = wood::ComputeDesignShear(two);
    EXPECT_FLOAT_EQ(shear.v, 1250);
    EXPECT_FLOAT_EQ(shear.v_reduced, 1050);

    // Three spans: (w Ls + ws Ls) x 0.6 with Ls the Span box: (190 + 10) x
    // 12 x 0.6 = 1,440; reduced by 200 x 1 = 1,240.
    ShearInput three = two;
    three.span_type = SpanType::ThreeSpans;
    three.span_box = 12;
    shear = wood::ComputeDesignShear(three);
    EXPECT_FLOAT_EQ(shear.v, 1440);
    EXPECT_FLOAT_EQ(shear.v_reduced, 1240);

    // Hips and valleys, W = 900 lb on L = 10 ft, wi = 50, ws = 10, d = 1:
    // R1 = 600, R2 = 900 = V; q = |300 - 900 x 0.81| = 429; V - (600 - 429
    // + 60 x 1) = 669.
    ShearInput hips = Span10(600, 900);
    hips.span_type = SpanType::HipsAndValleys;
    hips.increasing_load_w = 900;
    hips.inc_uniform = 50;
    hips.self_weight = 10;
    shear = wood::ComputeDesignShear(hips);
    EXPECT_FLOAT_EQ(shear.v, 900);
    EXPECT_FLOAT_EQ(shear.v_reduced, 669);
}

struct OverhangCase {
    const char* what;
    float r1, r2;
    float v;
};

TEST(RequiredSectionTest, AnOverhangTakesTheLargestOfR1AndBothSidesOfR2)
{
    // Overhang partial load 3 from 2 ft to 5 ft at 100 plf: 300 lb of
    // overhang load (W_OH, no self weight here). Vb = R2 - 300, Vo = 300.
    const OverhangCase cases[] = {
        {"R1 governs", 900, 1000, 900},           // Vb 700, Vo 300
        {"the backspan side governs", 400, 1000, 700},  // Vb 700 >= R1
        {"the overhang side governs", 100, 400, 300},   // Vb 100, Vo 300
    };
    for (const OverhangCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShearInput in = Span10(c.r1, c.r2);
        in.span_type = SpanType::Overhang;
        in.overhang_length = 5;
        in.overhang_partial_ends = {5, 0};
        in.boxes.partials[3] = {100, 0, 2, 5};
        EXPECT_FLOAT_EQ(wood::ComputeDesignShear(in).v, c.v);
    }
}

TEST(RequiredSectionTest, LoadsNearTheSupportsBeyondTheShearReduceNothing)
{
    // 500 lb within one depth of each support under NDS 1997 against
    // reactions of 300: Vl = Vr = -200 would be no shear at all; V stands.
    ShearInput in = Span10(300, 300);
    in.nds1997 = true;
    in.boxes.points[0] = {500, 0, 0.5};
    in.boxes.points[1] = {500, 0, 9.5};
    EXPECT_FLOAT_EQ(wood::ComputeDesignShear(in).v_reduced, 300);

    wood::RequiredSectionInput section;
    section.shear = in;
    section.m = 1000;
    section.fb_prime = 1000;
    section.fv_prime = 100;
    section.a = 100;
    section.reduce_shear = true;
    wood::RequiredSection out;
    wood::ComputeRequiredSection(section, out);
    EXPECT_FLOAT_EQ(out.fv_actual, 4.5f);  // 1.5 x 300 / 100, not negative
}

TEST(RequiredSectionTest, SectionAndStressFollowTheMomentAndTheShearChosen)
{
    wood::RequiredSectionInput in;
    in.shear = Span10(1000, 1000);
    in.shear.boxes.uniform = 200;  // reduced: 1,000 - 200 = 800
    in.m = 2500;
    in.fb_prime = 1000;
    in.fv_prime = 150;
    in.a = 100;
    wood::RequiredSection out;
    wood::ComputeRequiredSection(in, out);
    EXPECT_FLOAT_EQ(out.s_req, 30);  // 12 x 2,500 / 1,000
    EXPECT_FLOAT_EQ(out.v_reduced, 800);
    EXPECT_FLOAT_EQ(out.fv_actual, 15);  // not reduced: 1.5 x 1,000 / 100
    EXPECT_FLOAT_EQ(out.a_req, 10);      // 1.5 x 1,000 / 150

    in.round = true;
    in.reduce_shear = true;
    wood::ComputeRequiredSection(in, out);
    EXPECT_NEAR(out.fv_actual, 10.66664, 1e-4);  // 1.33333 x 800 / 100
    in.reduce_shear = false;
    wood::ComputeRequiredSection(in, out);
    EXPECT_NEAR(out.fv_actual, 13.3333, 1e-4);

    // On an overhang the larger overhang moment governs; an equal one
    // leaves M.
    in.shear.span_type = SpanType::Overhang;
    in.overhang_design_moment = 4000;
    wood::ComputeRequiredSection(in, out);
    EXPECT_FLOAT_EQ(out.s_req, 48);
    in.overhang_design_moment = 2500;
    wood::ComputeRequiredSection(in, out);
    EXPECT_FLOAT_EQ(out.s_req, 30);
}

TEST(RequiredSectionTest, AFaultLeavesWhatItDidNotReach)
{
    wood::RequiredSectionInput in;
    in.shear = Span10(1000, 1000);
    in.m = 2500;
    in.fb_prime = 0;  // a division by zero at the first step
    wood::RequiredSection out{7, 7, 7, 7, 7};
    EXPECT_THROW(wood::ComputeRequiredSection(in, out), numbers::ArithmeticError);
    EXPECT_EQ(out.s_req, 7);
    EXPECT_EQ(out.a_req, 7);

    in.fb_prime = 1000;
    in.a = 0;  // fails at the shear stress, after the shears
    EXPECT_THROW(wood::ComputeRequiredSection(in, out), numbers::ArithmeticError);
    EXPECT_EQ(out.s_req, 30);
    EXPECT_EQ(out.v, 1000);
    EXPECT_EQ(out.fv_actual, 7);
}

}  // namespace
}  // namespace kelvorin::testing
