// The next smaller size check on plain inputs: the smaller depth's own
// weight and moments, its F'b by the member's own rule, and the six checks
// it must pass, deflections scaled by the moments of inertia.

#include <gtest/gtest.h>

#include "wood/next_smaller.h"

namespace kelvorin::testing {
namespace {

using statics::SpanType;

TEST(NextSmallerTest, TheSmallerDepthCarriesItsOwnWeightOnTheOverhangBeam)
{
    // b 2 x ds 10 at 0.1 plf per square inch: sws = 2 plf, carried even
    // when the criteria neglect the self weight (nothing here can say so).
    // Overhanging beam, L 20, a 5, largest span moment 1,000 ft-lb at x =
    // 5 ft: the self weight adds w x (L^2 - a^2) / (2L) - w x^2 / 2 = 2 x
    // (5 x 375 / 40 - 12.5) = 2 x 34.375 = 68.75 (not the cantilever term
    // w x^2 / 2 = 25). Overhang: 500 + 2 x 5^2 / 2 = 525. Reactions: R1 +
    // 2 x 375 / 40 = +18.75, R2 + 2 x 625 / 40 = +31.25, together 2 x 25.
    wood::ShearInput shear;
    shear.span_type = SpanType::Overhang;
    shear.span_length = 20;
    shear.overhang_length = 5;
    const wood::AppliedStatics statics{800, 1200, 1000, 5, 1000, 500};
    const wood::SmallerSection s = wood::ComputeSmallerSection({2, 10, 0.1f, 1.0f}, shear, statics);
    EXPECT_FLOAT_EQ(s.self_weight, 2);
    EXPECT_FLOAT_EQ(s.s, 2 * 100 / 6.0f);
    EXPECT_FLOAT_EQ(s.i, 2 * 1000 / 12.0f);
    EXPECT_FLOAT_EQ(s.m, 1068.75f);
    EXPECT_FLOAT_EQ(s.m_overhang, 525);
    EXPECT_FLOAT_EQ(s.r1, 818.75f);
    EXPECT_FLOAT_EQ(s.r2, 1231.25f);

    // Simple span: + sws L^2 / 8 on the design moment.
    shear.span_type = SpanType::Simple;
    shear.overhang_length = 0;
    EXPECT_FLOAT_EQ(wood::ComputeSmallerSection({2, 10, 0.1f, 1.0f}, shear, statics).m, 1100);
}

struct FbCase {
    const char* what;
    wood::SmallerBendingFactors f;
    float fb_prime;
};

TEST(NextSmallerTest, TheSmallerDepthTakesTheMembersOwnBendingRule)
{
    const FbCase cases[] = {
        // Sawn: Fb Cr CD CM Ci CFsmaller x the lesser CL:
        // 1000 x 1.15 x 1.25 x 0.85 x 0.8 x 1.2 x 0.9 = 1,055.7.
        {"sawn", {1000, 1.15f, 1.25f, 0.85f, 0.8f, 1.2f, 0.95f, 0.9f, false, false}, 1055.7f},
        // Glued-laminated, wet: 1600 x 0.8 x the least of CL 0.9, 0.95 and
        // CFsmaller 1.0718 held to 1.0 = 1,152.
        {"glulam, stability governs", {1600, 1, 1, 0.8f, 1, 1.0718f, 0.9f, 0.95f, true, false}, 1152},
        // A volume factor above 1 gives no more than Fb itself.
        {"glulam, volume factor above 1", {1600, 1, 1, 1, 1, 1.0718f, 1, 1, true, false}, 1600},
        {"glulam, volume factor governs", {1600, 1, 1, 1, 1, 0.96f, 1, 1, true, false}, 1536},
        // SCL: Cr Fb CD CF k when CFsmaller >= 1; the lesser of k and it
        // below 1; with the volume factor, the least of k and CV held to 1.
        {"SCL, size factor above 1", {2000, 1, 1, 0.5f, 0.5f, 1.1f, 0.9f, 1, false, true}, 1980},
        {"SCL, size factor below 1", {2000, 1, 1, 1, 1, 0.95f, 1, 1, false, true}, 1900},
        {"SCL, stability below the size factor", {2000, 1, 1, 1, 1, 0.95f, 0.9f, 1, false, true}, 1800},
        {"SCL, volume factor above 1", {2000, 1, 1, 1, 1, 1.05f, 1, 0.9f, true, true}, 1800},
    };
    for (const FbCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(wood::HasZeroSmallerProduct(c.f));
        EXPECT_NEAR(wood::SmallerFbPrime(c.f), c.fb_prime, c.fb_prime * 1e-6);
    }
}

TEST(NextSmallerTest, AZeroFactorStopsTheCheck)
{
    wood::SmallerBendingFactors f{1000, 1, 1, 1, 0, 1.2f, 1, 1, false, false};
    EXPECT_TRUE(wood::HasZeroSmallerProduct(f));  // Ci 0
    f.scl = true;  // the SCL product leaves out CM and Ci
    EXPECT_FALSE(wood::HasZeroSmallerProduct(f));
    f.cf_smaller = 0;
    EXPECT_TRUE(wood::HasZeroSmallerProduct(f));
}

// A smaller section of S 12, A 20, I 50 that exactly meets a moment of
// 1,000 ft-lb at F'b 1,000 (12 x 1,000 / 1,000 = 12) and a shear of 1,000
// lb at F'v 75 (1.5 x 1,000 / 20): each check passes with equality.
class NextSmallerJudgementTest : public ::testing::Test {
protected:
    wood::SmallerSection section{10, 12, 20, 50, 0, 1000, 1000, 1000, 0};
    wood::ShearInput shear;
    wood::SmallerJudgement judgement;

    void SetUp() override
    {
        shear.span_length = 10;
        judgement.fb_prime = 1000;
        judgement.fv_prime = 75;
        judgement.member_inertia = 100;
        // The member's deflections, doubled by I / Is = 100 / 50.
        judgement.deflections.defl_total = 0.5f;
        judgement.deflections.defl_total_allow = 1.0f;
        judgement.deflections.defl_live = -0.3f;  // upward counts by its size
        judgement.deflections.defl_live_allow = 0.6f;
    }
    bool Passes() { return wood::SmallerDepthPasses(section, shear, judgement); }
};

TEST_F(NextSmallerJudgementTest, EachOfTheSixChecksCanFailItAlone)
{
    EXPECT_TRUE(Passes());
    judgement.fb_prime = 999;
    EXPECT_FALSE(Passes());
    judgement.fb_prime = 1000;
    judgement.fv_prime = 74.9f;
    EXPECT_FALSE(Passes());
    judgement.fv_prime = 75;
    judgement.deflections.defl_total_allow = 0.99f;
    EXPECT_FALSE(Passes());
    judgement.deflections.defl_total_allow = 1.0f;
    judgement.deflections.defl_live_allow = 0.59f;
    EXPECT_FALSE(Passes());
    judgement.deflections.defl_live_allow = 0.6f;

    // The overhang's two checks count only on an overhanging beam; there
    // the larger of the span and overhang moments governs.
    judgement.deflections.defl_overhang_total = 0.2f;
    judgement.deflections.defl_overhang_live = 0.1f;
    EXPECT_TRUE(Passes());
    shear.span_type = SpanType::Overhang;
    shear.overhang_length = 4;
    judgement.deflections.defl_overhang_total_allow = 0.4f;
    judgement.deflections.defl_overhang_live_allow = 0.2f;
    section.m_overhang = 1000;
    // Vb = R2 - 0 = 1,000 and Vo = 0 on the overhang beam: V = 1,000.
    EXPECT_TRUE(Passes());
    section.m_overhang = 1001;
    EXPECT_FALSE(Passes());
    section.m_overhang = 1000;
    judgement.deflections.defl_overhang_live_allow = 0.19f;
    EXPECT_FALSE(Passes());
}

TEST_F(NextSmallerJudgementTest, TheShearIsTheSmallerDepthsOwn)
{
    // d = 10 in.: a uniform load of 120 plf reduces 1,000 by 100 lb, so
    // with the reduction on fv = 1.5 x 900 / 20 = 67.5.
    shear.boxes.uniform = 120;
    judgement.reduce_shear = true;
    judgement.fv_prime = 67.5f;
    EXPECT_TRUE(Passes());
    judgement.fv_prime = 67.4f;
    EXPECT_FALSE(Passes());
}

}  // namespace
}  // namespace kelvorin::testing
