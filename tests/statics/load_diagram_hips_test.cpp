// The "Load Diagram" button of a hip or valley: Form17, shown modally, with
// the span and the total weight of the calculator's run.

#include "criteria/hips_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

// Adds to the hips fixture the press of the Load Diagram button and lookups into Form17's
// controls; those lookups need Form17 loaded.
class IncreasingLoadDiagramTest : public HipsTest {
protected:
    void PressDiagram() { forms::user::Click(Ctl("ViewDiagrmbutton")); }
    forms::Control& Shown(std::string_view name) { return Form("Form17").Ctl(name); }
};

TEST_F(IncreasingLoadDiagramTest, ATwelveBySixteenFootPlanAtTwentyPsf)
{
    // The example is calculated with OK before the diagram is asked for. 96 sq ft at 20 psf gives
    // the 1,920 lb shown, with a thousands separator and no decimals.
    EnterExample();
    PressOk();
    PressDiagram();
    ASSERT_TRUE(Showing("Form17"));
    EXPECT_EQ(Form("Form17").Caption(), " Uniformly Increasing Load");
    EXPECT_EQ(Shown("TLdLabel").Caption(), "Total Wt. is 1,920 lbs.");
    EXPECT_EQ(Shown("Spanlabel").Caption(), "Span = 20.0 ft");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(IncreasingLoadDiagramTest, TheOtherFormsWaitWhileItIsShown)
{
    EnterExample();
    PressOk();
    PressDiagram();
    EXPECT_EQ(app.forms().ModalForm(), &Form("Form17"));
    // While Form17 is modal, typing into IncTL and closing the criteria form are both ignored: the
    // box keeps 20 and Form1 stays.
    Enter("IncTL", "25");
    forms::user::CloseBox(Criteria());
    EXPECT_EQ(Ctl("IncTL").Text(), "20");
    EXPECT_TRUE(Showing("Form1"));

    forms::user::Click(Shown("Command1"));
    EXPECT_FALSE(Loaded("Form17"));
    EXPECT_EQ(app.forms().ActiveForm(), &Criteria());
    // The criteria form came back: "OK Calculate" waits for the calculator.
    EXPECT_FALSE(Ctl("CmdOK").Enabled());
    // With Form17 gone, typing reaches IncTL again.
    Enter("IncTL", "25");
    EXPECT_EQ(Ctl("IncTL").Text(), "25");
}

TEST_F(IncreasingLoadDiagramTest, TheTotalWeightCountsTheUniformLoadOverTheSpan)
{
    EnterExample();
    Enter("IncUnifTL", "15");
    PressOk();
    PressDiagram();
    // 20 ft x 15 plf + 1,920 lb.
    EXPECT_EQ(Shown("TLdLabel").Caption(), "Total Wt. is 2,220 lbs.");
}

TEST_F(IncreasingLoadDiagramTest, ASlopeAdjustedRunIsShownWithoutRunningAgain)
{
    EnterExample();
    AdjustForPitch("12");
    Enter("IncLL", "20");
    Enter("IncTL", "30");
    PressOk();
    // The slope-adjusted run is already done, so the calculate button is disabled and the diagram
    // shows that run's weight, with 3,277.44 shown as 3,277.
    ASSERT_FALSE(Ctl("IncCalcButton").Enabled());
    PressDiagram();
    // 34.14 psf x 96 sq ft = 3,277.44 lb.
    EXPECT_EQ(Shown("TLdLabel").Caption(), "Total Wt. is 3,277 lbs.");
    EXPECT_EQ(Ctl("IncTL").Text(), "34.14");
}

TEST_F(IncreasingLoadDiagramTest, RefusesWithoutSpanOrTotalLoad)
{
    EnterExample();
    // With no span entered, the button refuses, beeps and puts focus in Span. A second refusal,
    // for the empty IncTL, makes two beeps in all.
    platform.ExpectMessage({MsgAnswer::Ok, "Please enter a Beam Span", "Kelvorin", {}, {}});
    PressDiagram();
    EXPECT_EQ(app.forms().ActiveControl(), &Ctl("Span"));

    Enter("Span", "20");
    Enter("IncTL", "");
    platform.ExpectMessage({MsgAnswer::Ok, "Please enter a total load in PSF.", "Kelvorin", {}, {}});
    PressDiagram();
    EXPECT_EQ(app.forms().ActiveControl(), &Ctl("IncTL"));
    EXPECT_EQ(platform.beeps(), 2);
    EXPECT_FALSE(Loaded("Form17"));
}

TEST_F(IncreasingLoadDiagramTest, ARefusedCalculationShowsNoEarlierWeight)
{
    EnterExample();
    PressOk();
    // Clearing Trib2 after a good run makes the button's own calculation refuse, and Form17 must
    // not open with the earlier run's total.
    Enter("Trib2", "");
    platform.ExpectMessage(
        {MsgAnswer::Ok, "Please enter distances (lengths) for the tributary area calculation.", {}, {}, {}});
    PressDiagram();
    EXPECT_FALSE(Loaded("Form17"));
    EXPECT_EQ(platform.messages().size(), 1u);
}

}  // namespace
}  // namespace kelvorin::testing
