// The hips-and-valleys panel around its calculator: the entry rules of its
// six boxes, the area checks, the "OK" button's state, and the typed roof
// loads that come back when the criteria form returns.

#include "criteria/hips_valleys.h"
#include "hips_fixture.h"
#include "shell/restart_defaults.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

struct EntryCase {
    const char* box;
    const char* typed;
    const char* message;  // empty: the entry stands
    const char* stays;
    bool focusBack;
};

TEST_F(HipsTest, EachBoxJudgesItsEntry)
{
    const char* live = "Please enter a valid numeric value for the Live Increasing Load in Lbs. per square ft.";
    const char* total = "Please enter a valid numeric value for the Total (LL + DL) Increasing Load in Lbs. per square ft.";
    const char* liveUniform = "Please enter a valid numeric value for the Live Uniform Load in Lbs. per lin. ft.";
    const char* totalUniform = "Please enter a valid numeric value for the Total (LL + DL) Uniform Load in Lbs. per lin. ft.";
    const char* length = "Please enter a valid numeric value for the tributary length";
    const EntryCase cases[] = {
        {"IncLL", "-1", live, "", false},          {"IncLL", "0", "", "", false},
        {"IncLL", "12.5", "", "12.5", false},      {"IncTL", "abc", total, "", false},
        {"IncTL", "0", "", "", false},             {"IncUnifLL", "-2", liveUniform, "", false},
        {"IncUnifTL", "x", totalUniform, "", false}, {"Trib1", "0", length, "", true},
        {"Trib2", "-5", length, "", true},         {"Trib1", "12.5", "", "12.5", false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        const std::size_t shown = platform.messages().size();
        const int beeps = platform.beeps();
        Run([&] { Ctl("CmdOK").SetEnabled(true); });
        Run([&] { Ctl("Span").SetFocus(); });
        if (*c.message != '\0') platform.QueueAnswer(MsgAnswer::Ok);
        Enter(c.box, c.typed);
        EXPECT_EQ(Ctl(c.box).Text(), c.stays);
        if (*c.message != '\0') {
            EXPECT_EQ(LastMessage().prompt, c.message);
            EXPECT_EQ(platform.beeps(), beeps + 1);
        } else {
            EXPECT_EQ(platform.messages().size(), shown);
        }
        EXPECT_TRUE(Focused(c.focusBack ? c.box : "Span"));
        EXPECT_FALSE(Ctl("CmdOK").Enabled());
        Enter(c.box, "");
    }
}

TEST_F(HipsTest, OnlyTheTotalLoadsEnableTheCalculatorAgain)
{
    EnterExample();
    AdjustForPitch("12");
    Enter("IncLL", "20");
    Enter("IncTL", "30");
    PressOk();
    ASSERT_FALSE(Ctl("IncCalcButton").Enabled());
    // The same plan and loads in other words.
    for (auto [box, text] : {std::pair{"IncLL", "20.0"}, std::pair{"IncUnifLL", "0"}, std::pair{"Trib1", "12.0"},
                             std::pair{"Trib2", "16.0"}}) {
        Enter(box, text);
        EXPECT_FALSE(Ctl("IncCalcButton").Enabled()) << box;
    }
    Enter("IncUnifTL", "15");
    EXPECT_TRUE(Ctl("IncCalcButton").Enabled());
    PressOk();
    Enter("IncTL", "31");
    EXPECT_TRUE(Ctl("IncCalcButton").Enabled());
}

TEST_F(HipsTest, LoadBoxesRefuseCommasAndTakeTheCalculatorsResult)
{
    platform.ExpectMessage({MsgAnswer::Ok, "Please do not enter comma separators.", {}, platform::MsgIcon::Exclamation, {}});
    forms::user::TypeChar(Ctl("IncUnifTL"), ',');
    EXPECT_EQ(Ctl("IncUnifTL").Text(), "");

    Run([&] { Form("Form25").Ctl("CalT").SetText("12.5"); });
    forms::user::Key(Ctl("IncTL"), forms::keys::kInsert);
    EXPECT_EQ(Ctl("IncTL").Text(), "12.5");
    forms::user::Key(Ctl("Trib1"), forms::keys::kInsert);
    EXPECT_EQ(Ctl("Trib1").Text(), "");

    Run([&] { Form("Form25").Ctl("CalT").SetText("999999"); });
    platform.ExpectMessage({MsgAnswer::Ok, "Number is too large to insert", {}, platform::MsgIcon::Exclamation, {}});
    forms::user::Key(Ctl("IncLL"), forms::keys::kInsert);
    EXPECT_EQ(Ctl("IncLL").Text(), "");
}

TEST_F(HipsTest, ChangesResetTheSelectionExceptWhileTheProgramFillsTheBoxes)
{
    const auto resets = [&](auto&& change) {
        app.selection.selection_status_text = "OK";
        change();
        return app.selection.selection_status_text.empty();
    };
    EXPECT_TRUE(resets([&] { Enter("IncLL", "5"); }));
    EXPECT_TRUE(resets([&] { forms::user::Click(Ctl("Areas", 2)); }));
    EXPECT_TRUE(resets([&] { Enter("IncTL", "5"); }));

    // The activation's refill skips the reset for the two total boxes only.
    app.session.load_box_refill_flag = -1;
    EXPECT_FALSE(resets([&] { SetByCode("IncTL", -1, "6"); }));
    EXPECT_FALSE(resets([&] { SetByCode("IncUnifTL", -1, "6"); }));
    EXPECT_TRUE(resets([&] { SetByCode("IncLL", -1, "6"); }));
    app.session.load_box_refill_flag = 0;

    app.session.suppress_criteria_reset = -1;
    EXPECT_FALSE(resets([&] { forms::user::Click(Ctl("Areas", 2)); }));
    EXPECT_FALSE(resets([&] { Enter("Trib1", "7"); }));
    app.session.suppress_criteria_reset = 0;
}

TEST_F(HipsTest, AnAreaCheckDisablesOkCalculateWithoutCalculating)
{
    EnterExample();
    PressOk();
    ASSERT_TRUE(Ctl("CmdOK").Enabled());
    forms::user::Click(Ctl("Areas", 3));
    EXPECT_FALSE(Ctl("CmdOK").Enabled());
    EXPECT_EQ(app.loads.increasing_load_w, 1920.0f);
    forms::user::Click(Ctl("CalctheSpan"));  // the auto-calc check changes nothing
    forms::user::Click(Ctl("CalctheSpan"));
    PressOk();
    ASSERT_TRUE(Ctl("CmdOK").Enabled());
    forms::user::Click(Ctl("CalctheSpan"));
    EXPECT_TRUE(Ctl("CmdOK").Enabled());
}

// A span typed after the panel's "OK" would leave its equivalent uniform
// load, 1.0264 W / D, computed for the span before: "OK Calculate" waits
// for the "OK" again. Then the typed 21 ft carries the load (auto-calc
// off): 1,920 x 1.0264 / 21 = 93.8423 plf, and the design moment is
// 93.8423 x 21^2 / 8 = 5,173.1 ft-lb (0.1283 W L).
TEST_F(HipsTest, ASpanTypedAfterTheCalculatorWaitsForItsOkAgain)
{
    EnterExample();
    PressOk();
    ASSERT_TRUE(Ctl("CmdOK").Enabled());
    forms::user::Click(Ctl("CalctheSpan"));
    Enter("Span", "21");
    EXPECT_FALSE(Ctl("CmdOK").Enabled());
    PressOk();
    ASSERT_TRUE(Ctl("CmdOK").Enabled());
    EXPECT_NEAR(Read("UNIF"), 93.8423, 1e-4);
    platform.ExpectMessage({MsgAnswer::Ok, "No live loads have been entered", {}, {}, {}});
    forms::user::Click(Ctl("CmdOK"));
    EXPECT_NEAR(app.analysis.design_moment, 5173.1, 0.1);
}

// "&New" answered Yes keeps the beam to be saved but clears the loads the
// panel sized: "OK Calculate" waits for the panel's "OK", which sizes them
// with the live load typed since (10 psf x 96 sq ft = 960 lb), instead of
// calculating a beam with no live load.
TEST_F(HipsTest, NewAnsweredYesWaitsForThePanelsOkAgain)
{
    EnterExample();
    PressOk();
    Enter("IncLL", "10");
    ASSERT_FALSE(Ctl("CmdOK").Enabled());
    platform.QueueAnswer(MsgAnswer::Yes);
    forms::user::Click(Ctl("MnuNew"));
    EXPECT_FALSE(Ctl("CmdOK").Enabled());
    EXPECT_TRUE(Ctl("IncCalcButton").Enabled());
    PressOk();
    EXPECT_TRUE(Ctl("CmdOK").Enabled());
    EXPECT_EQ(app.loads.increasing_live_load_w, 960.0f);
}

// 30/20 psf at pitch 12: the calculator shows 34.14 in the total box and
// keeps the typed 30 beside it.
class RoofLoadReturnTest : public HipsTest {
protected:
    void SetUp() override
    {
        HipsTest::SetUp();
        EnterExample();
        AdjustForPitch("12");
        Enter("IncLL", "20");
        Enter("IncTL", "30");
        Enter("IncUnifTL", "15");
        Enter("IncUnifLL", "5");
        PressOk();
    }
};

TEST_F(RoofLoadReturnTest, TheTypedLoadsComeBackAndAreAdjustedOnceAgain)
{
    Return();
    EXPECT_EQ(Ctl("IncTL").Text(), "30");
    EXPECT_EQ(Ctl("IncUnifTL").Text(), "15");
    EXPECT_FALSE(Ctl("CmdOK").Enabled());
    EXPECT_TRUE(Ctl("IncCalcButton").Enabled());
    EXPECT_TRUE(app.loads.roof_load_rewrites.inc_tl.written.empty());
    PressOk();
    EXPECT_EQ(Ctl("IncTL").Text(), "34.14");  // not 38.28: adjusted once
    Return();
    Return();
    EXPECT_EQ(Ctl("IncTL").Text(), "30");
}

TEST_F(RoofLoadReturnTest, ABoxTypedIntoSinceKeepsItsText)
{
    Enter("IncTL", "31");
    Return();
    EXPECT_EQ(Ctl("IncTL").Text(), "31");
    EXPECT_EQ(Ctl("IncUnifTL").Text(), "15");
}

TEST_F(RoofLoadReturnTest, TheCriteriaFileStoresTheTypedLoadsWhileTheAdjustedOnesShow)
{
    // Saved as shown, 34.14 would come back adjusted again: 20 + 14.14 x
    // 1.4142 = 40.0 psf instead of 34.14.
    EXPECT_EQ(criteria::RoofLoadTextToSave(app, Criteria(), "IncTL"), "30");
    EXPECT_EQ(criteria::RoofLoadTextToSave(app, Criteria(), "IncUnifTL"), "15");
    Enter("IncUnifTL", "16");
    EXPECT_EQ(criteria::RoofLoadTextToSave(app, Criteria(), "IncUnifTL"), "16");
    Return();
    EXPECT_EQ(criteria::RoofLoadTextToSave(app, Criteria(), "IncTL"), "30");
}

// Saved, a new beam, and loaded again: the loaded file reruns the
// calculator, which adjusts the stored typed loads once. Pitch 12: factor
// 1.4142; 20 + 10 x 1.4142 = 34.14 psf, 5 + 10 x 1.4142 = 19.14 plf. Had
// the adjusted 34.14 been stored: 20 + 14.14 x 1.4142 = 40.0 psf.
TEST_F(RoofLoadReturnTest, ASavedAndLoadedBeamIsAdjustedOnce)
{
    const std::string total = criteria::RoofLoadTextToSave(app, Criteria(), "IncTL");
    const std::string uniform = criteria::RoofLoadTextToSave(app, Criteria(), "IncUnifTL");
    Run([&] { shell::NewDefault(app); });
    Run([&] {
        // What the criteria reader writes, the span type first.
        Ctl("IncButton").SetValue(true);
        Ctl("Roofbutton").SetValue(true);
        Ctl("Pitchtext").SetText("12");
        Ctl("Trib1").SetText("12");
        Ctl("Trib2").SetText("16");
        Ctl("IncLL").SetText("20");
        Ctl("IncTL").SetText(total);
        Ctl("IncUnifLL").SetText("5");
        Ctl("IncUnifTL").SetText(uniform);
        EXPECT_TRUE(criteria::RecalculateLoadedHips(app));
    });
    EXPECT_EQ(Ctl("IncTL").Text(), "34.14");
    EXPECT_EQ(Ctl("IncUnifTL").Text(), "19.14");
    EXPECT_EQ(Ctl("Span").Text(), "20.0");
    // W = 34.14 psf x 192 sq ft x 0.5 = 3,277.44 lb.
    EXPECT_NEAR(app.loads.increasing_load_w, 3277.44, 1e-2);
}

TEST_F(Form1Test, OnlyAHipsBeamIsRecalculatedAfterLoading)
{
    Run([&] { EXPECT_FALSE(criteria::RecalculateLoadedHips(app)); });
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(HipsTest, ABoxNeverRewrittenKeepsItsText)
{
    // Slope adjustment on, loads typed, no run yet: nothing to put back.
    AdjustForPitch("12");
    Enter("IncTL", "30");
    Enter("IncUnifTL", "12.5");
    Return();
    EXPECT_EQ(Ctl("IncTL").Text(), "30");
    EXPECT_EQ(Ctl("IncUnifTL").Text(), "12.5");
}

}  // namespace
}  // namespace kelvorin::testing
