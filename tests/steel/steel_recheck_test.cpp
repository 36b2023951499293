// The test report's "Next" and "Previous" with the program's own steel
// check: the neighbour is checked and the report refilled; a check that
// does not complete leaves the report, the entry and the results as they
// were. The beam: 20 ft, 500 plf (300 live), unbraced 8 ft; W 12x 30
// tested first (M 26,500 ft-lb, R 5,300 lb, SReq 318,000 / 21,600 =
// 14.722 in^3 in the Lu case). Its neighbours in the list:
//   W 14x 30 (d 13.84, tw 0.27, Ix 291, Sx 42, Lc 7.1, Lu 8.7): Lu case,
//     "Lu = 8.7 ft"; A = 3.7368, fv = 5,300 / 3.7368 = 1,418.3; total
//     deflection 0.27600 x 238 / 291 = 0.22573 in.
//   W 10x 30 (d 10.47, tw 0.3, Ix 170, Sx 32.4, Lc 6.1, Lu 13.1): Lu case,
//     "Lu = 13.1 ft"; fv = 5,300 / 3.141 = 1,687.4; deflection 0.27600 x
//     238 / 170 = 0.38640 in.

#include <gtest/gtest.h>

#include "criteria/accepted_criteria.h"
#include "steel/steel_checks.h"
#include "steel/steel_fixture.h"
#include "steel/steel_message_texts.h"

namespace kelvorin::testing {
namespace {

class SteelRecheckTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        SimpleBeam("20", "500", "300");
        Family("WFbutton");
        Unbraced("8");
        CalculateSteel();
        OkTest("W 12x 30");
        ASSERT_TRUE(Showing("Form5"));
        platform.ForgetShown();
    }
    forms::Form& Form5() { return Form("Form5"); }
    std::string Report(std::string_view name) { return Form5().Ctl(name).Caption(); }
    void Next() { forms::user::Click(Form5().Ctl("StlForward")); }
    void Previous() { forms::user::Click(Form5().Ctl("StlBack")); }
};

TEST_F(SteelRecheckTest, NextChecksTheNextListedSizeAndRefillsTheReport)
{
    Next();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), "W 14x 30");
    EXPECT_EQ(Report("DisplayChoice"), "W 14x 30   36 ksi Wide Flange Steel");
    EXPECT_EQ(Report("StlBreadthLabel"), "Actual Size is  6-3/4  x ");
    EXPECT_EQ(Report("StlDepthLabel"), "13-7/8");
    EXPECT_EQ(app.steel.max_unbraced_length_text, "Lu = 8.7 ft");
    EXPECT_EQ(app.steel.steel_lu_flag, -1);
    EXPECT_EQ(app.member_section.s, 42.0f);
    EXPECT_NEAR(app.design_checks.s_req, 14.7222f, 1e-3);
    EXPECT_NEAR(app.design_checks.fv_actual, 1418.33f, 0.05);
    EXPECT_NEAR(app.analysis.deflection.defl_total, 0.22573f, 1e-4);
}

TEST_F(SteelRecheckTest, PreviousChecksTheListedSizeBefore)
{
    Previous();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), "W 10x 30");
    EXPECT_EQ(Report("DisplayChoice"), "W 10x 30   36 ksi Wide Flange Steel");
    EXPECT_EQ(app.steel.max_unbraced_length_text, "Lu = 13.1 ft");
    EXPECT_NEAR(app.design_checks.fv_actual, 1687.36f, 0.05);
    EXPECT_NEAR(app.analysis.deflection.defl_total, 0.38640f, 1e-4);
}

// Beyond Lu (a list built for a longer unbraced length than the step's
// shape reaches) and a deflection fault: the message, and the report and
// the results still those of W 12x 30.
TEST_F(SteelRecheckTest, AStepWhoseCheckDoesNotCompleteChangesNothing)
{
    const Shared before = SharedResults();
    const std::string shown = Report("DisplayChoice");
    app.steel.steel_unbraced_length = 9.0f;  // W 14x 30 reaches 8.7 ft
    Next();
    EXPECT_EQ(Messages(), std::vector<std::string>{steel_texts::kUnbalancedTooLong});
    app.steel.steel_unbraced_length = 8.0f;
    platform.ForgetShown();

    Box("MaxDefl", "0");
    Run([&] { criteria::AcceptCriteria(app); });  // as though calculated: the check's own fault
    Run([&] { Form5().Show(); });
    platform.ForgetShown();
    Previous();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error in deflection calc"});

    EXPECT_TRUE(SharedResults() == before);
    EXPECT_EQ(Report("DisplayChoice"), shown);
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), "W 12x 30");
}

TEST_F(SteelRecheckTest, APickedSizeGoesIntoTheEntryWithItsSizeTexts)
{
    BackToSelection();
    forms::user::Click(Form22().Ctl("StlPick", 0));
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), "W 8x 21");
    EXPECT_EQ(app.steel.steel_breadth_text, "5-1/4");
    EXPECT_EQ(app.steel.steel_depth_text, "8-1/4");
    ASSERT_NE(Form22().ActiveControl(), nullptr);
    EXPECT_EQ(Form22().ActiveControl()->Name(), "CmdOK");
    forms::user::Click(Form22().Ctl("CmdOK"));
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_EQ(app.selection.selected_steel_text, "W 8x 21");
    EXPECT_EQ(Report("DisplayChoice"), "W 8x 21   36 ksi Wide Flange Steel");
}

}  // namespace
}  // namespace kelvorin::testing
