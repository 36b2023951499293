// The next smaller wood depth takes a stability factor exactly where the
// check of that depth itself would take one: not on multiple spans, not
// where the smaller depth is as deep as the breadth. Its F'b is then the
// F'b the full check of that depth gives.
//
// Worked by hand: DF-L #2, Fb 900 psi, E 1.6, NDS 2018, CD = Cr = CM = Ci
// = 1, uniform load only (200 plf total, 120 live), unbraced 12 ft.
//
// A. "4x" "6" on a simple span of 12 ft: the next smaller depth "4" is
//    3.5 in. deep, as deep as the 3.5 in. breadth, so it has no stability
//    case: CL = 1 and F'b = Fb CF = 900 x 1.5 (4 in. wide) = 1,350 psi.
//    (A stability run with the member's Fb* = 900 x 1.3 = 1,170 psi: lu
//    = 144 in., lu/d = 41.1, Le = 1.63 x 144 + 3 x 3.5 = 245.22 in., RB^2
//    = 3.5 x 245.22 / 3.5^2 = 70.063, FbE = 1.20 x 0.3653 x 1.6E6 / 70.063
//    = 10,010.7 psi, r = 8.5561, CL = 0.99347, F'b = 1,341.2 psi.)
//
// B. "(2) 2x" "10" on two equal spans of 12 ft: multiple spans have no
//    stability case; the next smaller depth "8" (7.25 in.) has CL = 1 and
//    F'b = 900 x 1.2 (8 in. wide) = 1,080 psi. (A stability run with Fb*
//    = 900 x 1.1 = 990 psi: lu/d = 19.9, Le = 234.72 + 21.75 = 256.47 in.,
//    RB^2 = 7.25 x 256.47 / 9 = 206.601, FbE = 3,394.8 psi, r = 3.42913,
//    CL = 0.98038, F'b = 1,058.8 psi.)

#include <gtest/gtest.h>

#include "wood_check_fixture.h"

namespace kelvorin::testing {
namespace {

struct SmallerCase {
    const char* name;
    bool two_spans;
    const char* breadth;
    const char* depth;
    const char* smaller_depth;
    float fb_prime_smaller;  // psi
};

class WoodSmallerStabilityTest : public WoodCheckTest, public ::testing::WithParamInterface<SmallerCase> {};

TEST_P(WoodSmallerStabilityTest, TheSmallerDepthTakesNoStabilityFactorItsOwnCheckWouldNot)
{
    const SmallerCase& c = GetParam();
    Group(kHemFir);
    if (c.two_spans) {
        Choose("Multibutton");
        Choose("TwoSpan");
        Box("Span", "12");
        Box("UNIF", "200");
        Box("LUNIF", "120");
    }
    // After the span type, as a criteria file restores it.
    Box("UBLtext", "12");
    Calculate();
    Edition(state::Nds::E2018);
    Member(c.breadth, c.depth, "DF-L #2");
    ASSERT_TRUE(Check().Completed());
    ASSERT_EQ(app.size_search.next_smaller_size_text, c.smaller_depth);
    EXPECT_EQ(app.stability.cl_next_smaller, 1.0f);
    EXPECT_EQ(app.stability.overhang_cl_next_smaller, 1.0f);
    EXPECT_NEAR(app.size_search.fb_prime_smaller, c.fb_prime_smaller, 0.01);
    const float smaller_fb_prime = app.size_search.fb_prime_smaller;

    // The full check of the smaller depth agrees.
    Member(c.breadth, c.smaller_depth, "DF-L #2");
    ASSERT_TRUE(Check().Completed());
    EXPECT_EQ(app.stability.cl, 1.0f);
    EXPECT_NEAR(app.design_values.fb_prime, c.fb_prime_smaller, 0.01);
    EXPECT_EQ(app.design_values.fb_prime, smaller_fb_prime);
}

INSTANTIATE_TEST_SUITE_P(Cases, WoodSmallerStabilityTest,
                         ::testing::Values(SmallerCase{"AsDeepAsTheBreadth", false, "4x", "6", "4", 1350.0f},
                                           SmallerCase{"TwoSpans", true, "(2) 2x", "10", "8", 1080.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing
