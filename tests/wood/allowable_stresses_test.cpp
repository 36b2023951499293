// The allowable value rules one by one: F'v, E', Fc-perp', Fb*, the
// stability decision, the zero-value guard and the branches of F'b.

#include <gtest/gtest.h>

#include "wood/allowable_stresses.h"

namespace kelvorin::testing {
namespace {

using wood::BendingFactors;

TEST(AllowableValues, ShearStiffnessAndBearing)
{
    // F'v = 0.97 x 180 x 1.15 x 0.8 = 160.632; E' = 0.9 x 1.7 x 0.95 =
    // 1.4535; Fc-perp' = 625 x 0.67 = 418.75.
    state::DesignValues v;
    v.fv = 180;
    v.e = 1.7f;
    v.fc_perp = 625;
    state::AdjustmentFactors f;
    f.cd = 1.15f;
    f.cm_fv = 0.97f;
    f.ci_fv = 0.8f;
    f.cm_e = 0.9f;
    f.ci_e = 0.95f;
    f.cm_fc_perp = 0.67f;
    const wood::AllowableValues a = wood::ComputeAllowableValues(v, f);
    EXPECT_NEAR(a.fv_prime, 160.632, 1e-3);
    EXPECT_NEAR(a.e_prime, 1.4535, 1e-6);
    EXPECT_NEAR(a.fc_perp_prime, 418.75, 1e-3);
}

TEST(FbStar, SizeAndIncisingOnlyOutsideTheLesserRule)
{
    state::DesignValues v;
    v.fb = 2400;
    state::AdjustmentFactors f;
    f.cr = 1.0f;
    f.cd = 1.15f;
    f.cm_fb = 0.8f;
    f.cf = 0.9f;
    f.ci_fb = 0.8f;
    // 2400 x 1.15 x 0.8 x 0.9 x 0.8 = 1589.76
    EXPECT_NEAR(wood::ComputeFbStar(v, f), 1589.76, 1e-3);
    // Glulam: 2400 x 1.15 x 0.8 = 2208
    f.lesser_of_cl_cv_flag = -1;
    EXPECT_NEAR(wood::ComputeFbStar(v, f), 2208, 1e-3);
}

TEST(StabilityDecision, SquareRoundMultiSpanAndUnbracedMembersHaveNoCase)
{
    const struct {
        const char* what;
        wood::StabilityCaseInput in;
        bool has_case;
    } cases[] = {
        {"2x12 braced at 8 ft", {1.5f, 11.25f, false, 8, 0}, true},
        {"overhang length only", {1.5f, 11.25f, false, 0, 3}, true},
        {"no lengths", {1.5f, 11.25f, false, 0, 0}, false},
        {"square timber", {7.5f, 7.5f, false, 8, 0}, false},
        {"round member", {12, 12, false, 8, 3}, false},
        {"multiple spans", {1.5f, 11.25f, true, 8, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(wood::HasStabilityCase(c.in), c.has_case) << c.what;
}

TEST(StabilityDecision, ClearingLeavesTheOtherFieldsAlone)
{
    state::StabilityState s;
    s.cl = 0.7f;
    s.overhang_cl = 0.8f;
    s.le = 190;
    s.lu = 96;
    s.rb = 30;
    s.kb_e = 0.439f;
    s.rb_over_50_flag = -1;
    s.overhang_le = 60;
    s.overhang_lu = 48;
    s.overhang_rb = 20;
    s.overhang_kb_e = 0.61f;
    s.overhang_rb_over_50_flag = -1;
    s.fb_e = 737;
    s.lu_d_7_to_14_flag = -1;
    wood::ClearStabilityCase(s);
    EXPECT_FLOAT_EQ(s.cl, 1);
    EXPECT_FLOAT_EQ(s.overhang_cl, 1);
    for (const float cleared : {s.le, s.lu, s.kb_e, s.overhang_le, s.overhang_lu, s.overhang_kb_e}) {
        EXPECT_FLOAT_EQ(cleared, 0);
    }
    EXPECT_EQ(s.rb, 0);
    EXPECT_EQ(s.overhang_rb, 0);
    EXPECT_EQ(s.rb_over_50_flag, 0);
    EXPECT_EQ(s.overhang_rb_over_50_flag, 0);
    EXPECT_FLOAT_EQ(s.fb_e, 737);
    EXPECT_EQ(s.lu_d_7_to_14_flag, -1);
}

// 2x8 DF-L #1 with every factor 1 but CF 1.2 and CD 1.15.
BendingFactors Sawn()
{
    return {1000, 1.0f, 1.15f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0, 1.0f, 1.0f, false};
}

TEST(ZeroValueGuard, AnyZeroFactorStops)
{
    EXPECT_FALSE(wood::HasZeroBendingProduct(Sawn()));
    float BendingFactors::*const floats[] = {&BendingFactors::fb,    &BendingFactors::cr, &BendingFactors::cd,
                                             &BendingFactors::cm_fb, &BendingFactors::ci_fb, &BendingFactors::cf,
                                             &BendingFactors::cv,    &BendingFactors::cl,
                                             &BendingFactors::overhang_cl};
    for (float BendingFactors::*const factor : floats) {
        BendingFactors f = Sawn();
        f.*factor = 0;
        EXPECT_TRUE(wood::HasZeroBendingProduct(f));
    }
    BendingFactors no_form = Sawn();
    no_form.cf_form = 0;
    EXPECT_TRUE(wood::HasZeroBendingProduct(no_form));
}

TEST(ZeroValueGuard, TheOverhangProductIsHeldAsSingle)
{
    // 1e-30 x 1e-20 is not 0 in double but is as a Single.
    BendingFactors f = Sawn();
    f.fb = 1e-30f;
    f.overhang_cl = 1e-20f;
    EXPECT_TRUE(wood::HasZeroBendingProduct(f));
    f.overhang_cl = 1.0f;
    f.cl = 1e-20f;
    EXPECT_FALSE(wood::HasZeroBendingProduct(f));
}

TEST(FbPrime, SawnMembersTakeCfTheLesserClAndTheFormFactor)
{
    // 1000 x 1.15 x 1.2 x min(0.9, 0.8) = 1104
    BendingFactors f = Sawn();
    f.cl = 0.9f;
    f.overhang_cl = 0.8f;
    EXPECT_NEAR(wood::ComputeFbPrime(f), 1104, 1e-3);
    // Round, NDS 2001: Single(1000 x 0.98163) = 981.63, x 1.18 = 1158.32.
    BendingFactors round{1000, 1.0f, 1.0f, 1.0f, 1.0f, 0.98163f, 1.0f, 1.18, 1.0f, 1.0f, false};
    EXPECT_NEAR(wood::ComputeFbPrime(round), 1158.32, 1e-2);
}

TEST(FbPrime, GlulamTakesTheLesserOfClAndCvNeverBoth)
{
    // Fb 2400, CD 1.15, wet CM 0.8, Ci 0.9 (never on glulam in practice,
    // here to show which branch takes it), CF 0.5 must not enter.
    const struct {
        float cl, overhang_cl, cv;
        double fb_prime;
    } cases[] = {
        // CV smaller than both: 2400 x 1.15 x 0.8 x 0.9 x 0.85 = 1689.12
        {0.95f, 0.9f, 0.85f, 1689.12},
        // Overhang CL smallest: 2400 x 1.15 x 0.8 x 0.8 = 1766.4
        {0.95f, 0.8f, 0.85f, 1766.4},
        // Equal CL and CV: the stability branch, 2400 x 1.15 x 0.8 x 0.85 = 1876.8
        {0.85f, 1.0f, 0.85f, 1876.8},
    };
    for (const auto& c : cases) {
        const BendingFactors f{2400, 1.0f, 1.15f, 0.8f, 0.9f, 0.5f, c.cv, 1.18, c.cl, c.overhang_cl, true};
        EXPECT_NEAR(wood::ComputeFbPrime(f), c.fb_prime, 1e-2);
    }
}

}  // namespace
}  // namespace kelvorin::testing
