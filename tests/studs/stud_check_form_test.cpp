// "OK Calculate" on the stud panel: the status word and its colour, the
// "Report" button, the boxes the check rewrites, the edition in force and
// the trapped error. The stud is the 8 ft DF-L #2 2x4 of
// stud_calculation_test.cpp (Adequate, FcE 638.6 psi under NDS 2018;
// 1.6e6 x 0.3 / 27.43^2 = 638.0 psi under NDS 1997 or none), and the
// fc-beyond-FcE stud worked there (Fails).

#include "stud_panel_fixture.h"
#include "studs/stud_check.h"

namespace kelvorin::testing {
namespace {

class StudCheckFormTest : public StudPanelTest {
protected:
    void SetUp() override
    {
        StudPanelTest::SetUp();
        app.nds.SetFlag(state::Nds::E2018, -1);
        Run([&] {
            Ctl("WindStudSpacing").SetText("16");  // unticks both options
            Ctl("RepWindStud").SetValue(static_cast<std::int16_t>(1));
            Ctl("WindStudCombo").SetListIndex(2);  // "DF-L #2": 1350, 900, 1.6
            Ctl("BreadthCombo").SetListIndex(0);
            Ctl("DepthCombo").SetListIndex(0);
            Ctl("WindStudHt").SetText("8");
            Ctl("AxialPLFtextbox").SetText("300");
            Ctl("WindA").SetText("20");
            Ctl("EndA").SetText("8");
        });
    }

    void Calculate() { Click("Form18", "StudOKCalcbutton"); }
    const std::string& Status() { return Ctl("StudStatusLabel").Caption(); }
    forms::Control* Focused() { return Criteria().ActiveControl(); }

    // The stud whose fc exceeds FcE: H 12, P 1500 lb, axial CD 0.9.
    void FcBeyondFcE()
    {
        Run([&] {
            Ctl("WindStudHt").SetText("12");
            Ctl("EndA").SetText("12");
            Ctl("AxialPLFtextbox").SetText("");
            Ctl("AxialPointTextbox").SetText("1500");
            Ctl("AxialDurTextbox").SetText("0.9");
        });
    }
};

TEST_F(StudCheckFormTest, AdequateStudInBlackAndReportEnabled)
{
    ASSERT_EQ(Text("WindStudFb"), "900");
    ASSERT_FALSE(Ctl("StudReportbutton").Enabled());
    Calculate();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(Status(), "Adequate");
    EXPECT_EQ(Ctl("StudStatusLabel").ForeColor(), forms::kBlack);
    EXPECT_TRUE(Ctl("StudReportbutton").Enabled());
    EXPECT_EQ(Focused(), &Ctl("StudReportbutton"));
    EXPECT_NEAR(app.stud.results.stud_fce, 638.6, 0.05);
    EXPECT_NEAR(app.stud.results.stud_interaction, 0.3999, 0.0005);
}

TEST_F(StudCheckFormTest, FailingStudInDarkRedStillEnablesReport)
{
    FcBeyondFcE();
    Calculate();
    EXPECT_EQ(Status(), "Fails");
    EXPECT_EQ(Ctl("StudStatusLabel").ForeColor(), (forms::Color{128, 0, 0}));
    EXPECT_TRUE(Ctl("StudReportbutton").Enabled());
}

// No word for a stud the check did not finish: a refused run empties the
// status ("Adequate" from the run before does not stay), shows its message,
// focuses its box and leaves "Report" as it was.
TEST_F(StudCheckFormTest, RefusedRunShowsNoStatus)
{
    Calculate();
    ASSERT_EQ(Status(), "Adequate");
    SetByCode("WindStudHt", "");
    ExpectMessage("Please enter a stud height in decimal feet. Example: 10.75 = 10 ft - 9 in.");
    Calculate();
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Focused(), &Ctl("WindStudHt"));
    EXPECT_TRUE(Ctl("StudReportbutton").Enabled());
}

TEST_F(StudCheckFormTest, RefusedFirstRunLeavesStatusEmptyAndReportDisabled)
{
    SetByCode("WindA", "");
    ExpectMessage("Please enter a load for Wind Load A. Wind loads B and C are optional.");
    Calculate();
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(Ctl("StudReportbutton").Enabled());
    EXPECT_EQ(Focused(), &Ctl("WindA"));
}

// An overflow is trapped: the error message, no status word.
TEST_F(StudCheckFormTest, OverflowEndsInTheErrorWithoutStatus)
{
    Calculate();
    SetByCode("WindStudHt", "1e39");
    ASSERT_EQ(Text("WindStudHt"), "1e39");
    ExpectMessage("Error at Wind/Stud Ok Calc");
    Calculate();
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(LastMessage().title, "Kelvorin");
}

// A zero spacing becomes "12" (the box's rule unticks both options, so no
// repetitive factor applies) and the run goes on: Fb' = 1.5 x 900 x 1.6.
TEST_F(StudCheckFormTest, ZeroSpacingBecomesTwelve)
{
    SetByCode("WindStudSpacing", "0");
    Run([&] { Ctl("RepWindStud").SetValue(static_cast<std::int16_t>(1)); });
    ExpectMessage("The minimum stud spacing is 12 inches o.c. for PSF of 1 sq ft, without repetitive use factor.");
    Calculate();
    EXPECT_EQ(Text("WindStudSpacing"), "12");
    EXPECT_EQ(Ctl("RepWindStud").Value(), 0);
    EXPECT_EQ(app.stud.results.stud_repetitive_flag, 0);
    EXPECT_EQ(app.stud.results.stud_spacing_factor, 1.0f);
    EXPECT_NEAR(app.stud.results.stud_fb_prime, 2160.0, 0.01);
    EXPECT_EQ(Status(), "Adequate");
}

// A 3x with both repetitive boxes ticked: the message, the IBC box
// unticked on the panel, the run on to its status with Cr 1.15.
TEST_F(StudCheckFormTest, NotTwoByUnticksTheIbcBox)
{
    Run([&] {
        Ctl("RepIBCCheck").SetValue(static_cast<std::int16_t>(1));
        Ctl("BreadthCombo").SetListIndex(1);
    });
    ASSERT_TRUE(Ctl("RepIBCCheck").Enabled());
    ExpectMessage("This is not a 2x member and doesn't qualify for special IBC repetitive use factors.  The NDS "
                  "Repetitive use factor is reset to the normal 1.15 and the IBC factor has been unchecked for you.");
    Calculate();
    EXPECT_EQ(Ctl("RepIBCCheck").Value(), 0);
    EXPECT_EQ(app.stud.results.stud_ibc_repetitive_flag, -1);
    EXPECT_EQ(app.stud.results.stud_cr, 1.15f);
    EXPECT_EQ(Status(), "Adequate");
}

// Rewrites of the boxes run their rules: BegA's "0" is emptied again; an
// empty axial duration gets "1.0" back, with the focus in it.
TEST_F(StudCheckFormTest, RewrittenBoxesRunTheirRules)
{
    SetByCode("BegA", "");
    SetByCode("AxialDurTextbox", "");
    ExpectMessage("The default value for NO duration of load factor is 1.0. Other values are 1.15 for Snow, 1.25 for "
                  "No Snow, and 1.6 for wind.");
    Calculate();
    EXPECT_EQ(Text("BegA"), "");
    EXPECT_EQ(Text("AxialDurTextbox"), "1.0");
    EXPECT_EQ(Focused(), &Ctl("AxialDurTextbox"));
    Calculate();
    EXPECT_EQ(Status(), "Adequate");
}

TEST_F(StudCheckFormTest, BucklingConstantsFollowTheEditionInForce)
{
    struct Case {
        std::optional<state::Nds> edition;
        double fce;
    };
    for (const Case c : {Case{state::Nds::E1997, 638.02}, Case{state::Nds::E2001, 638.02}, Case{std::nullopt, 638.02},
                         Case{state::Nds::E2005, 638.61}, Case{state::Nds::E2012, 638.61},
                         Case{state::Nds::E2015, 638.61}, Case{state::Nds::E2024, 638.61}}) {
        app.nds.SetFlag(state::Nds::E2018, 0);
        if (app.nds.Current()) app.nds.SetFlag(*app.nds.Current(), 0);
        if (c.edition) app.nds.SetFlag(*c.edition, -1);
        Calculate();
        EXPECT_NEAR(app.stud.results.stud_fce, c.fce, 0.01) << (c.edition ? state::NdsYear(*c.edition) : 0);
    }
}

// The breadth list with no selection leaves b at 0: the trapped error.
TEST_F(StudCheckFormTest, NoBreadthEndsInTheError)
{
    Run([&] { Ctl("BreadthCombo").SetListIndex(-1); });
    ExpectMessage("Error at Wind/Stud Ok Calc");
    Calculate();
    EXPECT_EQ(Status(), "");
}

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

// The two entries no control calls: checked then saved, loaded then checked.
class StudLoadAndSaveTest : public StudCheckFormTest {};

TEST_F(StudLoadAndSaveTest, SavedStudLoadsBackAndIsChecked)
{
    platform.QueueFileChoice("eight.Wsc");
    ExpectMessage("The Stud Column Record has been saved as");
    Run([&] { studs::CalcThenSaveStudColumn(app); });
    EXPECT_EQ(Status(), "Adequate");

    FcBeyondFcE();
    Run([&] { studs::RunStudCheck(app); });
    ASSERT_EQ(Status(), "Fails");
    Run([&] { Criteria().Ctl("WindFrame").SetVisible(false); });

    platform.QueueFileChoice("eight.Wsc");
    ExpectMessage("The stud column data you have loaded may printed by selecting the Report Button.");
    Run([&] { studs::LoadStudColumnThenCalc(app); });
    EXPECT_TRUE(Ctl("WindFrame").Visible());
    EXPECT_EQ(Text("WindStudHt"), "8");
    EXPECT_EQ(Status(), "Adequate");
    EXPECT_NEAR(app.stud.results.stud_m_max, 213.33, 0.01);
}

// The save is offered whatever the check concluded; the check runs whatever
// the load did.
TEST_F(StudLoadAndSaveTest, EachEntryGoesOnAfterTheOtherHalfFails)
{
    SetByCode("WindA", "");
    ExpectMessage("Please enter a load for Wind Load A.");
    platform.QueueFileCancel();
    ExpectMessage("The Stud Column Record was Not saved to a file.", platform::MsgIcon::Exclamation);
    Run([&] { studs::CalcThenSaveStudColumn(app); });
    EXPECT_EQ(Status(), "");

    SetByCode("WindA", "20");
    platform.QueueFileCancel();
    ExpectMessage("The wind loaded stud column could not be loaded.", platform::MsgIcon::Exclamation);
    Run([&] { studs::LoadStudColumnThenCalc(app); });
    EXPECT_EQ(Status(), "Adequate");
}

}  // namespace
}  // namespace kelvorin::testing
