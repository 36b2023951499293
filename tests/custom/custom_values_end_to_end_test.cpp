// The custom values road as a user drives it: the custom values group on
// the criteria form, "OK Calculate", the four values typed, "OK Calc", a
// size button, "OK Test"; the report against a hand calculation.
//
// Simple span L = 12 ft, 200 plf total of which 120 plf live; custom values
// Fb 1200, Fv 180, Fc-perp 625, E 1.6 under NDS 2018. CD, CM, Ct, CL and Cr
// are 1.0; the size factor of 2 in. dimension lumber applies: CF 1.2 at
// 8 in., 1.1 at 10 in.
// The "(2) 2x" button: a (2) 2x8 (b = 3, d = 7.25) has S = 3 x 7.25^2 / 6 =
// 26.28 in^3; self weight 0.243 x 21.75 = 5.285 plf, M = 205.285 x 144 / 8
// = 3,695.1 ft-lb, F'b = 1200 x 1.2 = 1440, SReq = 30.79: it fails, so the
// button shows 10.
// (2) 2x10: b = 3 in., d = 9.25 in.
//   S = b d^2 / 6 = 3 x 85.5625 / 6 = 42.78 in^3, A = b d = 27.75 in^2
//   self weight 0.243 x 27.75 = 6.743 plf, w = 206.743 plf
//   M = w L^2 / 8 = 206.743 x 144 / 8 = 3,721.38 ft-lb
//   F'b = 1200 x 1.1 = 1320 psi: SReq = 12 M / F'b = 44,656.5 / 1320 = 33.83 in^3
//   V = w L / 2 = 1,240.46 lb; F'v = 180 psi: AReq = 1.5 V / F'v = 1,860.69 / 180 = 10.34 in^2

#include <gtest/gtest.h>

#include "custom_form_fixture.h"

namespace kelvorin::testing {
namespace {

class CustomValuesRoadTest : public CustomFormTest {};

TEST_F(CustomValuesRoadTest, ASizeButtonTestedIsReportedAsCalculatedByHand)
{
    CustomWood();  // the custom values group, "OK Calculate"
    ASSERT_TRUE(Showing("Form2"));
    const std::pair<const char*, const char*> values[] = {
        {"Text1", "1200"}, {"Text2", "180"}, {"Text3", "625"}, {"Text4", "1.6"}, {"Text5", "Custom 1200f"}};
    for (const auto& [box, text] : values) {
        forms::user::Focus(Ctl2(box));
        forms::user::Type(Ctl2(box), text);
    }
    forms::user::Click(Ctl2("Wid2x"));
    forms::user::Click(Ctl2("CmdEnterValues"));
    ASSERT_TRUE(Showing("Form2"));
    ASSERT_EQ(Caption2("Button22x"), "10");
    forms::user::Click(Ctl2("Button22x"));
    EXPECT_EQ(Text2("Text6"), "(2) 2x");
    EXPECT_EQ(Text2("Text7"), "10");
    forms::user::Click(Ctl2("CmdTest"));
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_FALSE(Showing("Form2"));
    forms::Form& report = Form("Form5");
    EXPECT_EQ(report.Ctl("SectionProp").Caption(), "42.78");
    EXPECT_EQ(report.Ctl("SectionReq").Caption(), "33.83");
    EXPECT_EQ(report.Ctl("ShearProp").Caption(), "27.75");
    EXPECT_EQ(report.Ctl("ShearReq").Caption(), "10.34");
    EXPECT_EQ(report.Ctl("SecStatus").Caption(), "OK");
}

}  // namespace
}  // namespace kelvorin::testing
