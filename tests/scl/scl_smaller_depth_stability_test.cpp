// The next smaller SCL depth takes a stability factor exactly where the
// check of that depth itself would take one: never on two or three spans,
// never where the smaller depth equals the breadth. Its F'b is then the
// F'b the full check of that depth gives.
//
// Worked by hand. Product 20 ("1.5E RFP RigidLam LVL"): Fb 2250, Fv 220,
// Fc-perp 575, E 1.5; size factor exponent 1/8; depth series "3-1/2",
// "5-1/2", ... "18", "20", ...; self weight 0.25694 plf per in^2; Cr 1.
//
// A. "1-3/4x" "20", three equal spans of 27.86 ft, unbraced 2 ft, NDS 2005,
//    CD 0.90. Next smaller depth "18": b = 1.75, ds = 18.
//    Fb* = Cr Fb CD = 2250 x 0.90 = 2,025 psi.
//    CF of "18" = (12 / 18)^(1/8) = exp(-0.405465 / 8) = exp(-0.0506831)
//    = 0.950580 < 1, so F'b = Fb* x the lesser of CL and CF.
//    Three spans have no stability case: CL = 1, and
//    F'b = 2,025 x min(1, 0.950580) = 1,924.92 psi, for "18" as the next
//    smaller depth of "20" and for "18" checked itself.
//    (The stability the multiple spans do not take: lu = 24 in., lu/d
//    = 1.33 <= 7, Le = 2.06 x 24 = 49.44 in., RB^2 = 18 x 49.44 / 1.75^2
//    = 290.586, FbE = 1.20 x 0.3653 x 1.5E6 / 290.586 = 2,262.81 psi,
//    r = 2,262.81 / 2,025 = 1.117435, CL = (1 + r) / 1.9 - sqrt(((1 + r)
//    / 1.9)^2 - r / 0.95) = 1.114439 - sqrt(1.241975 - 1.176247) = 0.85806,
//    F'b = 2,025 x 0.85806 = 1,737.6 psi.)
//    Does "18" pass? L = 27.86 ft = 334.32 in., L^2 = 776.1796; ws = 1.75
//    x 18 x 0.25694 = 8.0936 plf; S = 1.75 x 18^2 / 6 = 94.5 in^3, A = 31.5
//    in^2, I = 1.75 x 18^3 / 12 = 850.5 in^4.
//    Three spans, w = 232 plf: Ms = 0.1 (232 + 8.0936) x 776.1796
//    = 18,635.6 ft-lb, SReq = 12 Ms / 1,924.92 = 116.2 > 94.5: fails.
//    Three spans, w = 172 plf: Ms = 0.1 x 180.0936 x 776.1796 = 13,978.5,
//    SReq = 87.14 <= 94.5 (against 1,737.6 it would be 96.54: fails).
//    Two spans, w = 145 plf: Ms = 0.125 x 153.0936 x 776.1796 = 14,853.5,
//    SReq = 92.60 <= 94.5 (against 1,737.6: 102.6).
//    The rest of these two pass: shear at most 0.6 w L (three spans) or
//    0.625 w L (two): fv = 1.5 x 0.6 x 180.09 x 27.86 / 31.5 = 143.4 psi and
//    1.5 x 0.625 x 153.09 x 27.86 / 31.5 = 126.9 psi, within F'v = 0.9 x 220
//    = 198. Deflections are those of "20" scaled by its I over that of
//    "18", the same as w L^4 / (k E I18) with the self weight of "20"
//    (8.9929 plf), k = 145.25 for three spans and 185 for two, and the dead
//    part times 1.5 for creep: three spans live 5.75 x 334.32^3 x 334.32 /
//    (145.25 x 1.5E6 x 850.5) = 0.388 in. <= L / 360 = 0.929, total 0.388
//    + 1.5 (1.017 - 0.388) = 1.331 <= L / 240 = 1.393; two spans live
//    0.304, total 0.867.
//
// B. "(2) 1-3/4x" "5-1/2", simple span 20 ft, unbraced 20 ft, NDS 2018,
//    CD 1: the next smaller depth "3-1/2" is as deep as the breadth (3.5),
//    so it has no stability case. CF of "3-1/2" = (12 / 3.5)^(1/8)
//    = exp(1.232144 / 8) = 1.166512 >= 1 multiplies with CL = 1:
//    F'b = 2,250 x 1.166512 = 2,624.65 psi, for the next smaller depth and
//    for "3-1/2" checked itself. (With a stability run: lu = 240 in., lu/d
//    = 68.6, uniform load only, Le = 1.63 x 240 + 3 x 3.5 = 401.7 in., RB^2
//    = 3.5 x 401.7 / 12.25 = 114.771, FbE = 657,540 / 114.771 = 5,729.1,
//    r = 2.54627, CL = 0.97014, F'b = 2,546.3 psi.)

#include <gtest/gtest.h>

#include "scl_check_fixture.h"

namespace kelvorin::testing {
namespace {

class SclSmallerStabilityTest : public SclCheckTest {
public:
    // The beam, "OK Calculate", product 20 and its values, then the
    // unbraced length: choosing the SCL group empties the box and leaves
    // it open to typing, on multiple spans too.
    void Product20(const std::string& span, const std::string& total, const std::string& live,
                   const std::string& unbraced, float cd)
    {
        Box("Span", span);
        Box("UNIF", total);
        Box("LUNIF", live);
        Product(20, "2250", "220", "575", "1.5");
        app.adjustment_factors.cd = cd;
        Box("UBLtext", unbraced);
    }
    // The check of the smaller depth itself, after the check that named
    // it: CL 1 and the F'b the smaller depth was given.
    void ExpectItsOwnCheckGives(const std::string& breadth, const std::string& depth, double fb_prime)
    {
        const float smaller_fb_prime = app.size_search.fb_prime_smaller;
        Size(breadth, depth);
        ASSERT_TRUE(CheckScl().Completed());
        EXPECT_EQ(app.stability.cl, 1.0f);
        EXPECT_NEAR(app.design_values.fb_prime, fb_prime, 0.01);
        EXPECT_EQ(app.design_values.fb_prime, smaller_fb_prime);
    }
};

struct EqualSpansCase {
    const char* name;
    const char* spans;  // "TwoSpan" or "ThreeSpan"
    const char* total;  // plf
    std::int16_t passes_flag;
};

class SclSmallerOnEqualSpansTest : public SclSmallerStabilityTest,
                                   public ::testing::WithParamInterface<EqualSpansCase> {};

TEST_P(SclSmallerOnEqualSpansTest, TheSmallerDepthTakesNoStabilityFactor)
{
    const EqualSpansCase& c = GetParam();
    Edition(state::Nds::E2005);
    Choose("Multibutton");
    Choose(c.spans);
    Product20("27.86", c.total, "69", "2", 0.90f);
    Size("1-3/4x", "20");
    ASSERT_TRUE(CheckScl().Completed());
    ASSERT_EQ(app.size_search.next_smaller_size_text, "18");
    EXPECT_EQ(app.stability.cl_next_smaller, 1.0f);
    EXPECT_EQ(app.stability.overhang_cl_next_smaller, 1.0f);
    EXPECT_NEAR(app.size_search.fb_prime_smaller, 1924.92, 0.01);
    EXPECT_EQ(app.size_search.next_smaller_passes_flag, c.passes_flag);
    ExpectItsOwnCheckGives("1-3/4x", "18", 1924.92);
}

INSTANTIATE_TEST_SUITE_P(Cases, SclSmallerOnEqualSpansTest,
                         ::testing::Values(EqualSpansCase{"ThreeSpans232Plf", "ThreeSpan", "232", 0},
                                           EqualSpansCase{"ThreeSpans172Plf", "ThreeSpan", "172", -1},
                                           EqualSpansCase{"TwoSpans145Plf", "TwoSpan", "145", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SclSmallerStabilityTest, ASmallerDepthAsDeepAsTheBreadthTakesNoStabilityFactor)
{
    Product20("20", "100", "60", "20", 1.0f);
    Size("(2) 1-3/4x", "5-1/2");
    ASSERT_TRUE(CheckScl().Completed());
    ASSERT_EQ(app.size_search.next_smaller_size_text, "3-1/2");
    EXPECT_LT(app.stability.cl, 1.0f);  // the member itself is unbraced
    EXPECT_EQ(app.stability.cl_next_smaller, 1.0f);
    EXPECT_NEAR(app.size_search.fb_prime_smaller, 2624.65, 0.01);
    ExpectItsOwnCheckGives("(2) 1-3/4x", "3-1/2", 2624.65);
}

}  // namespace
}  // namespace kelvorin::testing
