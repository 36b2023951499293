// The SCL check of one size, driven as the program drives it: the SCL
// group on the criteria form, "OK Calculate", the product chosen on the
// custom values form with its values, the size in Text6 and Text7.
//
// Worked by hand (CD 1, Cr 1, slope factor 1):
//
// A. Product 0, Fb 2800, Fv 285, E 2.0, "(2) 1-3/4x" "11-7/8", simple span
//    16 ft, 300 plf total, 200 live, braced, shear reduction off.
//    b = 3.5, d = 11.875. S = b d^2 / 6 = 3.5 x 141.015625 / 6 = 82.259 in^3;
//    A = 41.5625 in^2; I = b d^3 / 12 = 3.5 x 1674.5605 / 12 = 488.41 in^4.
//    w = 41.5625 x 0.25694 = 10.679 plf. M = (300 + 10.679) x 16^2 / 8
//    = 9,600 + 341.73 = 9,941.7 ft-lb.
//    CF = (12 / 11.875)^(1/9) = exp(0.0104712 / 9) = 1.00116 >= 1, CL 1:
//    F'b = 2800 x 1.00116 = 2,803.3 psi; SReq = 12 M / F'b = 42.56 in^3.
//    R1 = R2 = 310.679 x 8 = 2,485.4 lb; fv = 1.5 x 2,485.4 / 41.5625
//    = 89.70 psi against F'v 285. Next sizes "14" and 11.25 "11-1/4".
//
// B. Product 13, Fb 2000, Fv 250, E 1.6, "3-1/2x" "18", span 30 ft, NDS
//    2018, braced. CV = (12/18)^0.1 (21/30)^0.1 (5.125/3.5)^0.1
//    = exp(0.1 x (-0.405465 - 0.356675 + 0.381368)) = exp(-0.0380772)
//    = 0.96264; F'b = 2000 x 0.96264 = 1,925.3 psi. CFSmaller ("16"):
//    exp(0.1 x (-0.287682 - 0.356675 + 0.381368)) = 0.97404.
//    NDS 1997, span 20, one point load 1000 lb at 10 ft (bounds 9 and 11):
//    KL 1.09; base of "16" = exp(0.1 x (-0.287682 + 0.048790 + 0.381368))
//    = 1.014350, CFSmaller = 1.10564 (no cap); CV capped at 1. Two equal
//    loads at 7 and 13 ft: KL 0.96, CV of "18" = exp(0.1 x (-0.405465
//    + 0.048790 + 0.381368)) x 0.96 = 1.002472 x 0.96 = 0.96237.
//
// C. Product 0, "1-3/4x" "11-7/8", span 12 ft, 200 plf uniform only,
//    unbraced 12 ft, NDS 2018. lu = 144 in., lu/d = 12.126 (>= 7):
//    Le = 1.63 lu + 3 d = 234.72 + 35.625 = 270.35 in.
//    RB = sqrt(Le d / b^2) = sqrt(270.345 x 11.875 / 3.0625) = 32.377.
//    FbE = 1.20 x 0.3653 E / RB^2 = 876,720 / 1,048.28 = 836.3 psi.
//    r = 836.35 / 2800 = 0.298697; CL = (1 + r)/1.9 - sqrt(((1 + r)/1.9)^2
//    - r/0.95) = 0.683525 - sqrt(0.467206 - 0.314418) = 0.29264.
//    CF 1.00116 >= 1 multiplies: F'b = 2800 x 1.00116 x 0.29264 = 820.3.
//
// D. Product 6: CF (12/14)^0.2 = exp(-0.0308301) = 0.96964 for "14";
//    (12/11.875)^0.125 = 1.00131 for "11-7/8", CFSmaller (12/11.25)^0.125
//    = exp(0.0080673) = 1.00810.
//
// E. Next smaller depth with its own stability (uniform load, NDS 2018):
//    product 13 "3-1/2x" "18" -> "16", span 30, unbraced 30: lu = 360,
//    Le = 1.63 x 360 + 3 x 16 = 634.8, RB^2 = 634.8 x 16 / 12.25 = 829.14,
//    FbE = 0.43836 x 1.6e6 / 829.14 = 845.9, r = 0.42296, CL = 0.748926 -
//    sqrt(0.560890 - 0.445221) = 0.40883; F'b = 2000 x min(CL, 0.97404)
//    = 817.7 psi. Product 0 "1-3/4x" "18" -> "16", span 12, unbraced 12:
//    Le = 234.72 + 48 = 282.72, RB^2 = 1,477.07, FbE = 593.55, r = 0.211982,
//    CL = 0.637885 - sqrt(0.406897 - 0.223139) = 0.20922, CFSmaller
//    (12/16)^(1/9) = 0.96854 < 1: F'b = 2800 x 0.20922 = 585.8 psi.
//    Braced: F'b = 2800 x 0.96854 = 2,711.9 psi.
//
// F. RB above 50: product 0 "1-3/4x" "24", span 30, unbraced 30:
//    lu/d = 15, Le = 586.8 + 72 = 658.8, RB = sqrt(658.8 x 24 / 3.0625)
//    = 71.9 > 50: bending fails.

#include <gtest/gtest.h>

#include "scl/scl_beam_calculation.h"
#include "scl/scl_factors.h"
#include "scl_check_fixture.h"
#include "wood/member_verdict.h"

namespace kelvorin::testing {
namespace {

class SclBeamCheckTest : public SclCheckTest {
public:
    void Beam(const std::string& span, const std::string& total, const std::string& live)
    {
        Box("Span", span);
        Box("UNIF", total);
        Box("LUNIF", live);
    }
    // As "OK Calc" leaves it.
    void EnableOkTest()
    {
        Run([&] { Ctl2("CmdTest").SetEnabled(true); });
    }
    void Product0() { Product(0, "2800", "285", "750", "2.0"); }
    void Product13() { Product(13, "2000", "250", "450", "1.6"); }
};

TEST_F(SclBeamCheckTest, Product0SimpleSpanAgreesWithTheHandCalculation)
{
    Beam("16", "300", "200");
    Product0();
    Size("(2) 1-3/4x", "11-7/8");
    const wood::CheckOutcome outcome = CheckScl();
    ASSERT_TRUE(outcome.Completed()) << outcome.message;
    EXPECT_TRUE(Messages().empty());
    EXPECT_NEAR(app.member_section.s, 82.259, 0.0005);
    EXPECT_NEAR(app.member_section.a, 41.5625, 0.00005);
    EXPECT_NEAR(app.member_section.i, 488.41, 0.005);
    EXPECT_NEAR(app.member_section.self_weight, 10.679, 0.0005);
    EXPECT_NEAR(app.analysis.m, 9941.7, 0.05);
    EXPECT_NEAR(app.adjustment_factors.cf, 1.00116, 0.000005);
    EXPECT_EQ(app.adjustment_factors.lesser_of_cl_cv_flag, 0);
    EXPECT_NEAR(app.design_values.fb_prime, 2803.3, 0.05);
    EXPECT_NEAR(app.design_checks.s_req, 42.56, 0.005);
    EXPECT_NEAR(app.analysis.r1, 2485.4, 0.05);
    EXPECT_NEAR(app.analysis.r2, 2485.4, 0.05);
    EXPECT_NEAR(app.design_checks.fv_actual, 89.70, 0.005);
    EXPECT_EQ(app.design_values.fv_prime, 285.0f);
    EXPECT_EQ(app.size_search.next_larger_size_text, "14");
    EXPECT_EQ(app.size_search.next_smaller_depth, 11.25f);
    EXPECT_EQ(app.size_search.next_smaller_size_text, "11-1/4");
    EXPECT_EQ(app.stability.cl, 1.0f);
    EXPECT_EQ(app.adjustment_factors.cd, 1.0f);  // read, never set
}

TEST_F(SclBeamCheckTest, Product13TakesTheVolumeFactor)
{
    Beam("30", "300", "200");
    Product13();
    Size("3-1/2x", "18");
    ASSERT_TRUE(CheckScl().Completed());
    const state::AdjustmentFactors& f = app.adjustment_factors;
    EXPECT_NEAR(f.cv, 0.96264, 0.000005);
    EXPECT_EQ(f.cf, 1.0f);
    EXPECT_EQ(f.lesser_of_cl_cv_flag, -1);
    EXPECT_NEAR(app.design_values.fb_prime, 1925.3, 0.05);
    EXPECT_NEAR(f.cf_smaller, 0.97404, 0.000005);
    EXPECT_EQ(app.loads.self_weight_factor, 0.2430555f);
}

TEST_F(SclBeamCheckTest, LoadFactorOfTheVolumeFactorUnderNds1997)
{
    Edition(state::Nds::E1997);
    Beam("20", "0", "0");
    Box("PT", 0, "1000");
    Box("DIS", 0, "10");
    Product13();
    Size("3-1/2x", "18");
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_NEAR(app.adjustment_factors.cf_smaller, 1.10564, 0.00001);  // KL 1.09, no cap
    EXPECT_EQ(app.adjustment_factors.cv, 1.0f);

    Edition(state::Nds::E2018);
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_NEAR(app.adjustment_factors.cf_smaller, 1.01435, 0.00001);  // KL 1.0
}

TEST(SclLoadFactor, MidspanAndThirdPointCasesWithStrictBounds)
{
    scl::LoadFactorInput in;
    in.nds1997 = true;
    in.point_load_total = 1000;
    in.span = 20;
    in.point_at = {10, 0, 0, 0, 0, 0};
    EXPECT_EQ(scl::SclLoadFactor(in), 1.09);
    in.point_at[0] = 11;  // the bound itself is outside
    EXPECT_EQ(scl::SclLoadFactor(in), 1.0);
    in.point_at = {7, 13, 0, 0, 0, 0};
    in.point_load0 = in.point_load1 = 500;
    EXPECT_EQ(scl::SclLoadFactor(in), 0.96);
    in.point_at = {13, 7, 0, 0, 0, 0};
    EXPECT_EQ(scl::SclLoadFactor(in), 0.96);
    in.point_load1 = 400;  // unequal loads
    EXPECT_EQ(scl::SclLoadFactor(in), 1.0);
    in.point_load1 = 500;
    in.point_at[2] = 3;  // a third load
    EXPECT_EQ(scl::SclLoadFactor(in), 1.0);
    in.point_at[2] = 0;
    in.uniform_load = 10;
    EXPECT_EQ(scl::SclLoadFactor(in), 1.0);
    in.uniform_load = 0;
    in.overhang_or_multiple_spans = true;
    EXPECT_EQ(scl::SclLoadFactor(in), 1.0);
    in.overhang_or_multiple_spans = false;
    in.nds1997 = false;
    EXPECT_EQ(scl::SclLoadFactor(in), 1.0);
}

TEST_F(SclBeamCheckTest, ThirdPointLoadsReduceTheVolumeFactor)
{
    Edition(state::Nds::E1997);
    Beam("20", "0", "0");
    Box("PT", 0, "500");
    Box("DIS", 0, "7");
    Box("PT", 1, "500");
    Box("DIS", 1, "13");
    Product13();
    Size("3-1/2x", "18");
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_NEAR(app.adjustment_factors.cv, 0.96237, 0.00001);
}

TEST_F(SclBeamCheckTest, Product0UnbracedAndTheSameAfterAGluedLaminatedMember)
{
    Beam("12", "200", "120");
    Product0();
    Box("UBLtext", "12");
    Size("1-3/4x", "11-7/8");
    const auto check = [&] {
        ASSERT_TRUE(CheckScl().Completed());
        const state::StabilityState& st = app.stability;
        EXPECT_NEAR(144.0 / app.member_section.depth, 12.126, 0.0005);
        EXPECT_NEAR(st.le, 270.35, 0.005);
        EXPECT_NEAR(st.rb, 32.377, 0.0005);
        EXPECT_NEAR(st.fb_e, 836.3, 0.05);
        EXPECT_NEAR(st.cl, 0.29264, 0.000005);
        EXPECT_NEAR(app.design_values.fb_prime, 820.3, 0.05);
    };
    check();
    // What a glued-laminated check and MEL custom values leave behind must
    // not change an SCL member's stability.
    app.member_section.size_class = "GLB";
    app.design_values.mel_lumber_flag = -1;
    app.design_values.msr_lumber_flag = -1;
    check();
    EXPECT_EQ(app.member_section.size_class, "GLB");
    EXPECT_EQ(app.design_values.mel_lumber_flag, -1);
}

TEST_F(SclBeamCheckTest, Product6ChoosesItsExponentByDepth)
{
    Beam("16", "300", "200");
    Product(6, "2800", "285", "750", "2.0");
    Size("1-3/4x", "14");
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_NEAR(app.adjustment_factors.cf, 0.96964, 0.000005);
    Size("1-3/4x", "11-7/8");
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_NEAR(app.adjustment_factors.cf, 1.00131, 0.000005);
    EXPECT_NEAR(app.adjustment_factors.cf_smaller, 1.00810, 0.000005);
}

// Custom SCL #1 takes its exponent from Text8 at every run, and its series
// holds "5-1/4": CF = (12/5.25)^0.25 = 1.22958, CFSmaller ("4-3/8")
// = (12/4.375)^0.25 = 1.28692; density 0.2604.
TEST_F(SclBeamCheckTest, CustomProductTakesTheExponentOfItsBox)
{
    Beam("16", "300", "200");
    Product(23, "2600", "285", "750", "1.9");
    Run([&] { Ctl2("Text8").SetText("0.25"); });
    Size("1-3/4x", "5-1/4");
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_NEAR(app.adjustment_factors.cf, 1.22958, 0.000005);
    EXPECT_NEAR(app.adjustment_factors.cf_smaller, 1.28692, 0.000005);
    EXPECT_EQ(app.size_search.next_smaller_size_text, "4-3/8");
    EXPECT_EQ(app.loads.self_weight_factor, 0.2604f);
    Run([&] { Ctl2("Text8").SetText("0"); });
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_EQ(app.adjustment_factors.cf, 1.0f);
}

TEST_F(SclBeamCheckTest, RepetitiveUseFactorByProduct)
{
    Beam("16", "300", "200");
    Product(25, "2400", "265", "650", "1.8");
    Tick("Rep", true);
    Size("5-1/2x", "18");
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_EQ(app.adjustment_factors.cr, 1.04f);
    Run([&] { Ctl2("Combo1").SetListIndex(13); });
    Values("2000", "250", "450", "1.6");
    Size("3-1/2x", "18");
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_EQ(app.adjustment_factors.cr, 1.0f);
}

struct SmallerCase {
    const char* name;
    bool product13;
    const char* breadth;
    const char* span;
    const char* unbraced;
    float fb_prime_smaller;
};

class SclNextSmallerTest : public SclBeamCheckTest, public ::testing::WithParamInterface<SmallerCase> {};

// The next smaller depth's F'b follows the check's own rule with that
// depth's own stability factor.
TEST_P(SclNextSmallerTest, SmallerDepthTakesItsOwnStability)
{
    const SmallerCase& c = GetParam();
    Beam(c.span, "200", "120");
    if (c.product13) {
        Product13();
    } else {
        Product0();
    }
    Box("UBLtext", c.unbraced);
    Size(c.breadth, "18");
    ASSERT_TRUE(CheckScl().Completed());
    ASSERT_EQ(app.size_search.next_smaller_size_text, "16");
    EXPECT_NEAR(app.size_search.fb_prime_smaller, c.fb_prime_smaller, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SclNextSmallerTest,
                         ::testing::Values(SmallerCase{"Product13Unbraced", true, "3-1/2x", "30", "30", 817.7f},
                                           SmallerCase{"Product0Unbraced", false, "1-3/4x", "12", "12", 585.8f},
                                           SmallerCase{"Product0Braced", false, "1-3/4x", "12", "0", 2711.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SclBeamCheckTest, SlendernessAbove50FailsAndABracedRunClearsIt)
{
    Beam("30", "100", "50");
    Product0();
    Box("UBLtext", "30");
    Size("1-3/4x", "24");
    wood::CheckOutcome outcome = CheckScl();
    ASSERT_TRUE(outcome.Completed());
    EXPECT_NEAR(app.stability.rb, 71.9, 0.05);
    wood::MemberVerdict verdict = wood::JudgeMember(app, outcome);
    EXPECT_TRUE(verdict.rb_over_50);
    EXPECT_FALSE(verdict.Passes());

    Box("UBLtext", "0");
    outcome = CheckScl();
    ASSERT_TRUE(outcome.Completed());
    EXPECT_EQ(app.stability.rb_over_50_flag, 0);
    EXPECT_EQ(app.stability.rb, 0);
    EXPECT_FALSE(wood::JudgeMember(app, outcome).rb_over_50);
}

TEST_F(SclBeamCheckTest, SquareMemberAndMultipleSpansRunNoStability)
{
    Beam("12", "200", "120");
    Product(25, "2400", "265", "650", "1.8");
    Box("UBLtext", "12");
    Size("5-1/2x", "5-1/2");
    ASSERT_TRUE(CheckScl().Completed());
    EXPECT_EQ(app.stability.cl, 1.0f);
    EXPECT_EQ(app.stability.overhang_cl, 1.0f);
    EXPECT_EQ(app.stability.le, 0.0f);
}

// An overhang's self-weight moment at x = MaxMomentAt is the span moment
// of the self weight there, w x (L^2 - a^2) / (2 L) - w x^2 / 2: with L 20,
// a 5 and x 5, 34.375 w (not 12.5 w).
TEST_F(SclBeamCheckTest, OverhangSelfWeightMomentIsTheSpanMomentAtThatPoint)
{
    Choose("OHbutton");
    Box("Span", "20");
    Box("PT", 0, "1000");
    Box("DIS", 0, "5");
    Box("PT", 4, "10");
    Box("DIS", 4, "5");
    Product0();
    Size("1-3/4x", "11-7/8");
    ASSERT_TRUE(CheckScl().Completed());
    ASSERT_EQ(app.geometry.overhang_length, 5.0f);
    ASSERT_NEAR(app.analysis.max_moment_at, 5.0, 0.001);
    const double w = app.member_section.self_weight;
    EXPECT_NEAR(app.member_section.self_weight, 20.78125 * 0.25694, 0.0005);
    EXPECT_NEAR(app.analysis.m - app.analysis.max_moment, 34.375 * w, 0.01);
}

TEST_F(SclBeamCheckTest, UnknownBreadthShowsItsMessageAndChangesNothing)
{
    Beam("16", "300", "200");
    Product0();
    Size("(2) 1-3/4x", "11-7/8");
    ASSERT_TRUE(CheckScl().Completed());
    platform.ForgetShown();
    const float s = app.member_section.s;
    Size("1-3/4", "14");
    const wood::CheckOutcome outcome = CheckScl();
    EXPECT_EQ(outcome.end, wood::CheckEnd::Refused);
    ASSERT_EQ(Messages(), std::vector<std::string>{
                              "Please check Breadth entry for proper format and correct beam breadth. Add a hyphen "
                              "before fractions with no spaces and add a small 'x' to breadth without a space."});
    EXPECT_EQ(platform.messages().back().icon, platform::MsgIcon::None);
    EXPECT_EQ(platform.messages().back().title, "Kelvorin");
    EXPECT_EQ(Focused(), "Text6");
    EXPECT_EQ(app.member_section.breadth, 3.5f);
    EXPECT_EQ(app.member_section.depth, 11.875f);
    EXPECT_EQ(app.member_section.s, s);
}

// A depth the series lacks was checked with the last member's depth.
TEST_F(SclBeamCheckTest, DepthNotInTheSeriesOrNoProductIsRefusedSilently)
{
    Beam("16", "300", "200");
    Product0();
    Size("(2) 1-3/4x", "11-7/8");
    ASSERT_TRUE(CheckScl().Completed());
    platform.ForgetShown();
    Run([&] { Ctl2("Combo1").SetListIndex(1); });
    Values("3100", "285", "750", "2.0");
    platform.ForgetShown();
    Size("7x", "5-1/4");  // made 5-1/4 deep in 5-1/4x only
    EXPECT_EQ(CheckScl().end, wood::CheckEnd::Refused);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(app.member_section.depth, 11.875f);
    EXPECT_EQ(app.member_section.breadth, 3.5f);

    Run([&] { Ctl2("Combo1").SetListIndex(-1); });
    platform.ForgetShown();
    Size("(2) 1-3/4x", "11-7/8");
    const wood::CheckOutcome outcome = CheckScl();
    EXPECT_EQ(outcome.end, wood::CheckEnd::Refused);
    EXPECT_FALSE(wood::JudgeMember(app, outcome).Passes());
    EXPECT_TRUE(Messages().empty());
}

// Product 1 ("2.0E BC Versa-Lam 3100") is made 5-1/4 deep in its 5-1/4x
// breadth, and "OK Test" tests that size. Fb 3100, Fv 285, E 2.0; simple
// span 16 ft, 300 plf total, 200 live; square, so no stability run (CL 1).
// b = d = 5.25: S = 5.25^3 / 6 = 24.117 in^3, A = 27.5625 in^2.
// w = 27.5625 x 0.25694 = 7.0819 plf; M = 9,600 + 7.0819 x 16^2 / 8
// = 9,826.6 ft-lb. CF = (12 / 5.25)^(1/9) = exp(0.826679 / 9) = 1.09620;
// F'b = 3100 x 1.09620 = 3,398.2 psi; SReq = 12 x 9,826.6 / 3,398.2
// = 34.70 in^3 > 24.12: the section fails. Next larger depth "5-1/2", no
// smaller one.
TEST_F(SclBeamCheckTest, OkTestTestsTheFiveAndAQuarterDepthOfProductOne)
{
    Beam("16", "300", "200");
    Product(1, "3100", "285", "750", "2.0");
    Size("5-1/4x", "5-1/4");
    EnableOkTest();
    platform.ForgetShown();
    OkTest();
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_EQ(app.member_section.breadth, 5.25f);
    EXPECT_EQ(app.member_section.depth, 5.25f);
    EXPECT_NEAR(app.adjustment_factors.cf, 1.09620, 0.00001);
    EXPECT_EQ(app.size_search.next_larger_size_text, "5-1/2");
    EXPECT_EQ(app.size_search.next_smaller_depth, 0.0f);
    forms::Form& report = Form("Form5");
    EXPECT_EQ(report.Ctl("SectionProp").Caption(), "24.12");
    EXPECT_EQ(report.Ctl("SectionReq").Caption(), "34.70");
    EXPECT_EQ(report.Ctl("SecStatus").Caption(), "Fail");
}

TEST_F(SclBeamCheckTest, OkTestReportsTheMemberAsWorkedByHand)
{
    Beam("16", "300", "200");
    Product0();
    Size("(2) 1-3/4x", "11-7/8");
    EnableOkTest();
    platform.ForgetShown();
    OkTest();
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(Showing("Form5"));
    forms::Form& report = Form("Form5");
    EXPECT_EQ(report.Ctl("SectionProp").Caption(), "82.26");
    EXPECT_EQ(report.Ctl("SectionReq").Caption(), "42.56");
    EXPECT_EQ(report.Ctl("SecStatus").Caption(), "OK");
}

TEST_F(SclBeamCheckTest, EmptyFbStopsAtTheZeroValueMessage)
{
    Beam("16", "300", "200");
    Product0();
    Size("(2) 1-3/4x", "11-7/8");
    ASSERT_TRUE(CheckScl().Completed());
    const float s_req = app.design_checks.s_req;
    Run([&] { Ctl2("Text1").SetText(""); });
    platform.ForgetShown();
    const wood::CheckOutcome outcome = CheckScl();
    EXPECT_EQ(outcome.end, wood::CheckEnd::Refused);
    ASSERT_EQ(Messages(), std::vector<std::string>{"Calc module, zero value error!"});
    EXPECT_EQ(platform.messages()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(app.design_checks.s_req, s_req);  // not recomputed
}

struct Hostile {
    const char* name;
    const char* box;  // Form2 box, or "Span" on the criteria form
    const char* text;
};

class SclHostileInputTest : public SclBeamCheckTest, public ::testing::WithParamInterface<Hostile> {};

// Ends in a completed check with finite results, or in a message.
TEST_P(SclHostileInputTest, CompletesFiniteOrStopsWithAMessage)
{
    const Hostile& h = GetParam();
    Beam("16", "300", "200");
    Product0();
    Size("(2) 1-3/4x", "11-7/8");
    if (std::string(h.box) == "Span") {
        Box("Span", h.text);
    } else {
        Run([&] { Ctl2(h.box).SetText(h.text); });
    }
    platform.ForgetShown();
    wood::CheckOutcome outcome;
    ASSERT_NO_THROW(outcome = CheckScl());
    EXPECT_TRUE(ResultsFinite());
    if (outcome.Completed()) {
        EXPECT_TRUE(Messages().empty());
    } else if (outcome.message != scl::kSclDepthNotInSeries) {
        EXPECT_FALSE(Messages().empty()) << outcome.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, SclHostileInputTest,
    ::testing::Values(Hostile{"EmptyBreadth", "Text6", ""}, Hostile{"UnknownBreadth", "Text6", "abc"},
                      Hostile{"DecimalBreadth", "Text6", "3.5"}, Hostile{"EmptyDepth", "Text7", ""},
                      Hostile{"UnknownDepth", "Text7", "abc"}, Hostile{"DecimalDepth", "Text7", "11.875"},
                      Hostile{"FbAbc", "Text1", "abc"}, Hostile{"FbHuge", "Text1", "1e309"},
                      Hostile{"FbLarge", "Text1", "99999999"}, Hostile{"FvAbc", "Text2", "abc"},
                      Hostile{"FvHuge", "Text2", "1e309"}, Hostile{"FvLarge", "Text2", "99999999"},
                      Hostile{"FcPerpAbc", "Text3", "abc"}, Hostile{"FcPerpHuge", "Text3", "1e309"},
                      Hostile{"FcPerpLarge", "Text3", "99999999"}, Hostile{"EAbc", "Text4", "abc"},
                      Hostile{"EZero", "Text4", "0"}, Hostile{"EHuge", "Text4", "1e309"},
                      Hostile{"ELarge", "Text4", "99999999"}, Hostile{"ExponentHuge", "Text8", "1e309"},
                      Hostile{"SpanZero", "Span", "0"}, Hostile{"SpanAbc", "Span", "abc"},
                      Hostile{"SpanHuge", "Span", "1e309"}, Hostile{"SpanLarge", "Span", "99999999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SclBeamCheckTest, FcPerpBeyondTheIntegerRangeIsTheCalcError)
{
    Beam("16", "300", "200");
    Product0();
    Size("(2) 1-3/4x", "11-7/8");
    Run([&] { Ctl2("Text3").SetText("99999999"); });
    platform.ForgetShown();
    const wood::CheckOutcome outcome = CheckScl();
    EXPECT_EQ(outcome.end, wood::CheckEnd::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>{"LVL Calc Error"});
}

TEST_F(SclBeamCheckTest, SpanZeroOfAVolumeProductIsTheCalcError)
{
    Beam("16", "300", "200");
    Product13();
    Size("3-1/2x", "18");
    Box("Span", "0");
    platform.ForgetShown();
    const wood::CheckOutcome outcome = CheckScl();
    EXPECT_EQ(outcome.end, wood::CheckEnd::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>{"LVL Calc Error"});
    EXPECT_TRUE(ResultsFinite());
}

}  // namespace
}  // namespace kelvorin::testing
