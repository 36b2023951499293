// The data record of an SCL member checked for real (hand values as in
// scl_beam_check_test.cpp): product 0 "(2) 1-3/4x" "11-7/8" has CF
// (12/11.875)^(1/9) = 1.00116, shown "1.001"; product 13 "3-1/2x" "18" on
// 30 ft has CV 0.96264, shown "0.963"; with repetitive use Cr is 1.04 for
// product 0 and 1.0 for product 13.
//
// Product 0 "1-3/4x" "11-7/8" (b 1.75, d 11.875) on a 12 ft span braced
// only at its ends, uniform load, NDS 2018: lu = 144 in., lu/d = 12.126, so
// Le = 1.63 lu + 3 d = 234.72 + 35.625 = 270.35 in. = 22.53 ft;
// RB = sqrt(Le d / b^2) = sqrt(270.35 x 11.875 / 3.0625) = 32.377;
// FbE 836.3 psi gives CL 0.29264.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "criteria/accepted_criteria.h"
#include "scl_check_fixture.h"

namespace kelvorin::testing {
namespace {

class SclDataRecordTest : public SclCheckTest {
public:
    void Test(const char* span, std::int16_t product, const char* fb, const char* fv, const char* fc, const char* e,
              const char* breadth, const char* depth)
    {
        Box("Span", span);
        Box("UNIF", "300");
        Box("LUNIF", "200");
        Product(product, fb, fv, fc, e);
        Tick("Rep", true);
        criteria::AcceptCriteria(app);  // as though calculated with it
        Size(breadth, depth);
        Run([&] { Ctl2("CmdTest").SetEnabled(true); });  // as "OK Calc" leaves it
        OkTest();
        ASSERT_TRUE(Showing("Form5"));
        ShowRecord();
    }
    // The record of the member checked last, as though "OK Calculate" had
    // accepted the criteria form and the report had shown that member.
    void ShowRecord()
    {
        Run([&] { criteria::AcceptCriteria(app); });
        app.session.report_shown_flag = -1;
        app.session.report_acceptance = app.accepted_criteria.number;
        app.session.report_member_check = app.session.member_checks_run;
        Run([&] { Form("Form6").Show(); });
    }
    // Product 0 "1-3/4x" "11-7/8" on 12 ft, 300/200 plf, unbraced 12 ft,
    // checked after a glued-laminated check left its size class.
    void UnbracedAfterGlulam()
    {
        Box("Span", "12");
        Box("UNIF", "300");
        Box("LUNIF", "200");
        Product(0, "2800", "285", "750", "2.0");
        Box("UBLtext", "12");
        Size("1-3/4x", "11-7/8");
        app.member_section.size_class = "GLB";
    }
    // Product 0 "1-3/4x" "24" on 30 ft, 100/50 plf: RB 71.9 when unbraced.
    void SlenderMember()
    {
        Box("Span", "30");
        Box("UNIF", "100");
        Box("LUNIF", "50");
        Product(0, "2800", "285", "750", "2.0");
        Size("1-3/4x", "24");
    }
    const std::string& Label(const char* name) { return Form("Form6").Ctl(name).Caption(); }
};

TEST_F(SclDataRecordTest, SizeFactorAndRepetitiveFactorOfProduct0)
{
    Test("16", 0, "2800", "285", "750", "2.0", "(2) 1-3/4x", "11-7/8");
    EXPECT_EQ(Label("Label31"), "CF Size Factor");
    EXPECT_EQ(Label("Label35"), "1.001");
    EXPECT_EQ(Label("Label33"), "Cr Repetitive");
    EXPECT_EQ(Label("Label37"), "1.04");
}

TEST_F(SclDataRecordTest, VolumeFactorOfProduct13AndItsCrOfOne)
{
    Test("30", 13, "2000", "250", "450", "1.6", "3-1/2x", "18");
    EXPECT_EQ(Label("Label31"), "Cv Volume");
    EXPECT_EQ(Label("Label35"), "0.963");
    EXPECT_EQ(Label("Label37"), "1.00");
}

// RB above 50 (product 0 "1-3/4x" "24", span 30, unbraced 30: RB 71.9)
// fails bending in the report and shows the record's banner.
TEST_F(SclDataRecordTest, SlendernessAbove50FailsInTheReportAndTheRecord)
{
    SlenderMember();
    Box("UBLtext", "30");
    Run([&] { criteria::AcceptCriteria(app); });  // "OK Calculate" after the change
    ASSERT_TRUE(CheckScl().Completed());
    Run([&] { Form("Form5").Show(); });
    EXPECT_EQ(Form("Form5").Ctl("SecStatus").Caption(), "Fail");
    ShowRecord();
    EXPECT_EQ(Label("Label194"), "FAILURE: Rb > 50!");
}

// The stability rows of an unbraced SCL member, its bearing area and no
// camber row, even with the size class a glued-laminated check left.
TEST_F(SclDataRecordTest, StabilityRowsAndBearingOfAnUnbracedMember)
{
    // A = 20.78 in^2, self weight 0.25694 x 20.78 = 5.34 plf: R = 305.34 x 6
    // = 1,832 lb each end on Fc-perp' 750 psi: 2.44 in^2, shown "2.4".
    UnbracedAfterGlulam();
    ASSERT_TRUE(CheckScl().Completed());
    ShowRecord();
    EXPECT_EQ(Label("Label188"), "Cl Stability");
    EXPECT_EQ(Label("Label190"), "0.2926");
    EXPECT_EQ(Label("Label192"), "  Rb = 32.38     Le = 22.53 Ft");
    EXPECT_EQ(Label("Label173"), "Lu = 12.0 Ft");
    EXPECT_EQ(Label("Label60"), "Min Bearing Area");
    EXPECT_EQ(Label("Label71"), "R1= 2.4 in\u00b2");
    EXPECT_EQ(Label("Label133"), "R2= 2.4 in\u00b2");
    EXPECT_EQ(Label("Label136"), "");
    EXPECT_EQ(Label("Label137"), "");
    EXPECT_EQ(Label("Label194"), "");
}

// Before NDS 2005 the span's stability row also names KbE, which an SCL
// member takes as a member of no size class: 0.439, even after a
// glued-laminated check left its size class. Le and RB are as under 2018.
TEST_F(SclDataRecordTest, TheStabilityRowNamesKbeBeforeNds2005)
{
    Edition(state::Nds::E2001);
    UnbracedAfterGlulam();
    ASSERT_TRUE(CheckScl().Completed());
    ShowRecord();
    EXPECT_EQ(Label("Label192"), "  Rb = 32.38     Le = 22.53 Ft    Kbe = 0.439");
}

// The banner follows the latest check: the slender member fails and shows
// it; the same member braced passes and the banner is gone from both.
TEST_F(SclDataRecordTest, TheRbBannerFollowsTheLatestCheckAsTheReportDoes)
{
    SlenderMember();
    for (const auto& [unbraced, status, banner] :
         {std::tuple{"30", "Fail", "FAILURE: Rb > 50!"}, std::tuple{"0", "OK", ""}}) {
        Box("UBLtext", unbraced);
        Run([&] { criteria::AcceptCriteria(app); });  // "OK Calculate" after the change
        ASSERT_TRUE(CheckScl().Completed());
        Run([&] { Form("Form5").Show(); });
        EXPECT_EQ(Form("Form5").Ctl("SecStatus").Caption(), status) << unbraced;
        ShowRecord();
        EXPECT_EQ(Label("Label194"), banner) << unbraced;
        EXPECT_EQ(Label("Label111"), status == std::string("OK") ? "OK" : "Fails") << unbraced;
    }
}

}  // namespace
}  // namespace kelvorin::testing
