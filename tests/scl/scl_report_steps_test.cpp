// The test report's size steps with the real SCL check: product 0
// (Fb 2800, Fv 285, E 2.0), simple span 16 ft, 300 plf total, 200 live,
// braced, CD 1, Cr 1. From "(2) 1-3/4x" "11-7/8" (S 82.26, SReq 42.56):
//   "14": S = 3.5 x 14^2 / 6 = 114.33; w = 49 x 0.25694 = 12.590 plf,
//     M = (300 + 12.590) x 256 / 8 = 10,002.9 ft-lb; CF = (12/14)^(1/9)
//     = 0.98302 < 1 (CL 1): F'b = 2800 x min(1, 0.98302) = 2,752.45;
//     SReq = 12 x 10,002.88 / 2,752.45 = 43.61.
//   "11-1/4": S = 3.5 x 11.25^2 / 6 = 73.83; w = 39.375 x 0.25694 = 10.117,
//     M = 9,923.74; CF = (12/11.25)^(1/9) = 1.00720: F'b = 2,820.15,
//     SReq = 42.23.
//   "(3) 1-3/4x" "11-7/8": S = 5.25 x 11.875^2 / 6 = 123.39; w = 62.34375 x
//     0.25694 = 16.019, M = 10,112.6; F'b = 2,803.26: SReq = 43.29.

#include <gtest/gtest.h>

#include "scl_check_fixture.h"

namespace kelvorin::testing {
namespace {

class SclReportStepTest : public SclCheckTest {
public:
    void SetUp() override
    {
        SclCheckTest::SetUp();
        Box("Span", "16");
        Box("UNIF", "300");
        Box("LUNIF", "200");
        Product(0, "2800", "285", "750", "2.0");
        Size("(2) 1-3/4x", "11-7/8");
        Run([&] { Ctl2("CmdTest").SetEnabled(true); });  // as "OK Calc" leaves it
        OkTest();
        ASSERT_TRUE(Showing("Form5"));
        ASSERT_EQ(Caption5("SectionProp"), "82.26");
        platform.ForgetShown();
    }
    std::string Caption5(const char* name) { return Form("Form5").Ctl(name).Caption(); }
    void Press(const char* button) { forms::user::Click(Form("Form5").Ctl(button)); }
    void ExpectReport(const char* breadth, const char* depth, const char* s, const char* s_req)
    {
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Text2("Text6"), breadth);
        EXPECT_EQ(Text2("Text7"), depth);
        EXPECT_EQ(Caption5("SectionProp"), s);
        EXPECT_EQ(Caption5("SectionReq"), s_req);
        EXPECT_EQ(Caption5("SecStatus"), "OK");
    }
};

TEST_F(SclReportStepTest, DepthUpDepthDownAndBreadthUpRefillTheReport)
{
    Press("CmdNextSize");
    ExpectReport("(2) 1-3/4x", "14", "114.33", "43.61");
    EXPECT_NEAR(app.analysis.m, 10002.9, 0.05);
    EXPECT_NEAR(app.design_values.fb_prime, 2752.45, 0.05);

    Press("CmdNextSizeDn");
    ExpectReport("(2) 1-3/4x", "11-7/8", "82.26", "42.56");
    Press("CmdNextSizeDn");
    ExpectReport("(2) 1-3/4x", "11-1/4", "73.83", "42.23");
    EXPECT_NEAR(app.design_values.fb_prime, 2820.15, 0.05);

    Press("CmdNextSize");
    Press("CmdNextWidth");
    ExpectReport("(3) 1-3/4x", "11-7/8", "123.39", "43.29");
    EXPECT_NEAR(app.analysis.m, 10112.6, 0.05);
}

TEST_F(SclReportStepTest, AStepTheCheckRefusesPutsItsSizeBack)
{
    Run([&] { Ctl2("Text1").SetText(""); });  // Fb 0: the zero-value refusal
    platform.ForgetShown();
    Press("CmdNextSize");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Calc module, zero value error!"});
    EXPECT_EQ(Text2("Text7"), "11-7/8");
    EXPECT_EQ(Text2("Text6"), "(2) 1-3/4x");
}

}  // namespace
}  // namespace kelvorin::testing
