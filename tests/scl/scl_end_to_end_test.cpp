// An SCL member as a user sizes it: the SCL group on the criteria form, the
// span and loads typed, "OK Calculate", product 0 picked, "Load" for its
// values (Fb 2800, Fv 285, Fc-perp 750, E 2.0), "OK Calc", the
// "(2) 1-3/4x" button, its depth typed as "11-7/8", "OK Test", then
// "OK  Select Member" for the data record.
//
// Simple span L = 16 ft, 300 plf total of which 200 plf live; braced, no
// repetitive use, shear reduction off, CD 1.00, NDS 2018.
// (2) 1-3/4x 11-7/8: b = 3.5 in., d = 11.875 in.
//   S = b d^2 / 6 = 3.5 x 141.015625 / 6 = 82.259 in^3
//   A = b d = 41.5625 in^2, I = b d^3 / 12 = 488.41 in^4
//   self weight 0.25694 plf per in^2 x 41.5625 = 10.679 plf, w = 310.679 plf
//   M = w L^2 / 8 = 310.679 x 256 / 8 = 9,941.7 ft-lb
//   CF = (12 / 11.875)^(1/9) = 1.00116, F'b = 2800 x 1.00116 = 2,803.3 psi
//   SReq = 12 M / F'b = 119,300 / 2,803.3 = 42.56 in^3
//   R1 = R2 = V = w L / 2 = 2,485.4 lb
//   fv = 1.5 V / A = 3,728.1 / 41.5625 = 89.70 psi against F'v 285:
//   AReq = 1.5 V / F'v = 3,728.1 / 285 = 13.08 in^2
//   live deflection 5 x 200 x 16^4 x 1728 / (384 x 2.0e6 x 488.41) = 0.30 in.
//   bearing R / Fc-perp' = 2,485.4 / 750 = 3.31 -> "3.3" in^2 at each end
// "OK Calc" leaves each breadth button with a depth that passes the check
// the report judges by. For "(2) 1-3/4x" (limits L/360 live = 0.533 in.,
// L/240 total = 0.80 in.): "9-1/4" has I = 3.5 x 9.25^3 / 12 = 230.8 in^4
// and a live deflection of 0.30 x 488.41 / 230.8 = 0.64 in., which fails;
// "11-1/4" has I = 415.3 in^4, live 0.355 in., total with the dead load's
// 1.5 creep 0.355 x (200 + 1.5 x 110.1) / 200 = 0.65 in., S 73.83 against
// SReq 12 x 9,923.7 / (2800 x 1.00720) = 42.22: it is the button's.

#include <gtest/gtest.h>

#include "scl_check_fixture.h"
#include "wood/member_verdict.h"

namespace kelvorin::testing {
namespace {

class SclEndToEndTest : public SclCheckTest {};

TEST_F(SclEndToEndTest, ProductZeroSizedTestedAndRecordedAsWorkedByHand)
{
    Box("Span", "16");
    Box("UNIF", "300");
    Box("LUNIF", "200");
    Group(kSclPosition);
    Calculate();
    ASSERT_TRUE(Showing("Form2"));
    forms::user::ChooseItem(Ctl2("Combo1"), 0);
    forms::user::Click(Ctl2("LVLLoadDefault"));
    ASSERT_EQ(Text2("Text1"), "2800");
    ASSERT_EQ(Text2("Text2"), "285");
    ASSERT_EQ(Text2("Text3"), "750");
    ASSERT_EQ(Text2("Text4"), "2.0");
    platform.ForgetShown();
    OkCalc();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(Showing("Form2"));

    // Every caption the road left passes the report's verdict.
    std::int16_t double_ply = -1;
    int kept = 0;
    for (std::int16_t i = 0; i < 5; ++i) {
        const std::string breadth = Caption2("LVLab", i);
        const std::string depth = Caption2("LVLbut", i);
        if (breadth == "(2) 1-3/4x") double_ply = i;
        if (depth.empty()) continue;
        ++kept;
        Size(breadth, depth);
        const wood::CheckOutcome outcome = CheckScl();
        EXPECT_TRUE(wood::JudgeMember(app, outcome).Passes()) << breadth << " " << depth;
    }
    EXPECT_GE(kept, 1);
    ASSERT_NE(double_ply, -1);

    EXPECT_EQ(Caption2("LVLbut", double_ply), "11-1/4");
    forms::user::Click(Ctl2("LVLbut", double_ply));
    EXPECT_EQ(Text2("Text6"), "(2) 1-3/4x");
    forms::user::Focus(Ctl2("Text7"));
    Set2("Text7", "");
    forms::user::Type(Ctl2("Text7"), "11-7/8");
    OkTest();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(Showing("Form5"));
    forms::Form& report = Form("Form5");
    EXPECT_EQ(report.Ctl("SectionProp").Caption(), "82.26");
    EXPECT_EQ(report.Ctl("SectionReq").Caption(), "42.56");
    EXPECT_EQ(report.Ctl("ShearProp").Caption(), "41.56");
    EXPECT_EQ(report.Ctl("ShearReq").Caption(), "13.08");
    EXPECT_EQ(report.Ctl("LDeflProp").Caption(), "0.30");
    EXPECT_EQ(report.Ctl("SecStatus").Caption(), "OK");
    EXPECT_EQ(report.Ctl("ShearStatus").Caption(), "OK");

    forms::user::Click(report.Ctl("Command2"));
    ASSERT_TRUE(Showing("Form6"));
    const auto label = [&](const char* name) { return Form("Form6").Ctl(name).Caption(); };
    EXPECT_EQ(label("Label14"), "82.26");
    EXPECT_EQ(label("Label13"), "42.56");
    EXPECT_EQ(label("Label16"), "41.56");
    EXPECT_EQ(label("Label15"), "13.08");
    EXPECT_EQ(label("Label65"), "9942");
    EXPECT_EQ(label("Label62"), "2485 #");
    EXPECT_EQ(label("Label63"), "2485 #");
    EXPECT_EQ(label("Label66"), "2485 #");
    EXPECT_EQ(label("Label24"), "2803");
    EXPECT_EQ(label("Label25"), "2800");
    EXPECT_EQ(label("Label35"), "1.001");
    EXPECT_EQ(label("Label71"), "R1= 3.3 in\u00b2");
    EXPECT_EQ(label("Label133"), "R2= 3.3 in\u00b2");
    EXPECT_EQ(label("Label136"), "");
    EXPECT_EQ(label("Label194"), "");
}

}  // namespace
}  // namespace kelvorin::testing
