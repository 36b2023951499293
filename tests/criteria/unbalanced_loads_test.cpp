// The unbalanced-load buttons of an overhanging beam: removing and restoring
// the live loads of either side, the checks before, the state the captions
// hold, and the reactions "OK Calculate" finds in each state.

#include <stdexcept>
#include <string>
#include <vector>

#include "criteria/criteria_reset.h"
#include "criteria/unbalanced_loads.h"
#include "form1_fixture.h"
#include "numbers/number_reading.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

constexpr const char* kOverhangRemoved =
    "Live loads have been removed from Overhang.\rClick 'OK Calculate' to test member with these loads removed. "
    "Watch deflection at Backspan.";
constexpr const char* kBackspanRemoved =
    "Live loads have been removed from Backspan. \rClick 'OK Calculate' to test member with these loads removed. "
    "Watch for uplift at R1.";

class UnbalancedLoadsTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        Click("Form1", "OHbutton");
        app.selection.selection_status_text = "OK";
    }

    void Fill(const char* name, std::int16_t index, const char* text) { SetByCode(name, index, text); }
    std::string Text(const char* name, std::int16_t index = -1) { return Ctl(name, index).Text(); }
    double Value(const char* name, std::int16_t index = -1) { return numbers::ReadNumber(Text(name, index)); }

    void Expect(const std::string& text, MsgIcon icon, const std::string& title)
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, text, title, icon, platform::MsgButtons::Ok});
    }
    void ExpectRemoved(const char* text) { Expect(text, MsgIcon::Information, "Kelvorin Unbalanced Overhang"); }
    void ExpectRestored(const char* side)
    {
        Expect(std::string("Live Loads on the ") + side + " have been restored.", MsgIcon::None, "Kelvorin");
    }
    void ExpectAttention(const std::string& problem)
    {
        Expect("Attention:\r\r" + problem, MsgIcon::Exclamation, "Kelvorin");
    }
    // The last message's text exactly.
    void CheckLastPrompt(const std::string& text) { EXPECT_EQ(LastMessage().prompt, text); }

    void RemoveOverhang()
    {
        ExpectRemoved(kOverhangRemoved);
        Click("Form1", "UBOH");
    }
    void RemoveBackspan()
    {
        ExpectRemoved(kBackspanRemoved);
        Click("Form1", "UBSpan");
    }
};

TEST_F(UnbalancedLoadsTest, TheOverhangButtonTakesTheLiveLoadOffAndPutsItBack)
{
    Fill("PT", 4, "1000");
    Fill("LPT", 4, "600");
    RemoveOverhang();
    CheckLastPrompt(kOverhangRemoved);
    EXPECT_EQ(Text("PT", 4), " 400");
    EXPECT_EQ(Text("LPT", 4), "");
    EXPECT_EQ(Ctl("UBOH").Caption(), "Restore OH LL");
    EXPECT_EQ(Ctl("UBOH").ForeColor(), (forms::Color{192, 0, 0}));
    EXPECT_FALSE(Ctl("UBSpan").Enabled());
    EXPECT_TRUE(criteria::LoadsUnbalanced(Criteria()));

    ExpectRestored("Overhang");
    Click("Form1", "UBOH");
    CheckLastPrompt("Live Loads on the Overhang have been restored.");
    EXPECT_EQ(Text("PT", 4), "1000");
    EXPECT_EQ(Text("LPT", 4), "600");
    EXPECT_EQ(Ctl("UBOH").Caption(), "Unbalance OH");
    EXPECT_EQ(Ctl("UBOH").ForeColor(), std::nullopt);
    EXPECT_TRUE(Ctl("UBSpan").Enabled());
    EXPECT_FALSE(criteria::LoadsUnbalanced(Criteria()));
}

TEST_F(UnbalancedLoadsTest, EachSideTouchesItsOwnSlotsAndTheRestoreGivesBackTheTypedTexts)
{
    struct Load {
        const char* total;
        const char* live;
        std::int16_t index;
        const char* totalText;
        const char* liveText;
        bool backspan;
        const char* totalRemoved;  // total less live, with the blank of a written number
    } const loads[] = {
        {"UNIF", "LUNIF", -1, "100", "37.4", true, " 62.6"},
        {"PT", "LPT", 0, "500", "200", true, " 300"},
        {"PT", "LPT", 3, "250.5", "0.5", true, " 250"},
        {"PAR", "LPAR", 0, "80", "30", true, " 50"},
        {"PAR", "LPAR", 2, "45", "45", true, ""},  // all live: 0 shows as an empty box
        {"PT", "LPT", 4, "1500", "900", false, " 600"},
        {"PT", "LPT", 5, "300", "100", false, " 200"},
        {"PAR", "LPAR", 3, "60", "20", false, " 40"},
        {"PAR", "LPAR", 4, "90", "10", false, " 80"},
    };
    auto fill = [&] {
        for (const Load& l : loads) {
            Fill(l.total, l.index, l.totalText);
            Fill(l.live, l.index, l.liveText);
        }
    };
    auto check = [&](bool backspanRemoved, bool overhangRemoved) {
        for (const Load& l : loads) {
            SCOPED_TRACE(std::string(l.total) + " " + std::to_string(l.index));
            const bool removed = l.backspan ? backspanRemoved : overhangRemoved;
            EXPECT_EQ(Text(l.total, l.index), removed ? l.totalRemoved : l.totalText);
            EXPECT_EQ(Text(l.live, l.index), removed ? "" : l.liveText);
        }
    };
    fill();
    RemoveBackspan();
    check(true, false);
    ExpectRestored("backspan");
    Click("Form1", "UBSpan");
    check(false, false);

    RemoveOverhang();
    check(false, true);
    ExpectRestored("Overhang");
    Click("Form1", "UBOH");
    check(false, false);
}

TEST_F(UnbalancedLoadsTest, EditsMadeWhileRemovedStandAndTheLiveLoadIsAddedToThem)
{
    Fill("PT", 0, "100");
    Fill("LPT", 0, "40");
    Fill("PT", 1, "70");
    RemoveBackspan();
    forms::user::Select(Ctl("PT", 0), 0, 3);
    forms::user::Type(Ctl("PT", 0), "80");
    forms::user::Type(Ctl("LPT", 1), "25");

    ExpectRestored("backspan");
    Click("Form1", "UBSpan");
    EXPECT_EQ(Text("PT", 0), " 120");  // 80 typed + 40 stored
    EXPECT_EQ(Text("LPT", 0), "40");
    EXPECT_EQ(Text("PT", 1), "70");  // nothing was stored for it
    EXPECT_EQ(Text("LPT", 1), "");   // the stored live value, none, replaces the edit
}

TEST_F(UnbalancedLoadsTest, ASideWithoutLiveLoadsHasNothingToRemove)
{
    Fill("PT", 0, "500");
    Fill("PT", 4, "800");
    // The overhang button looks for an empty side before it checks the loads.
    Fill("LUNIF", -1, "50");  // larger than its total, which is empty
    Expect("There are no live loads to remove from the Overhang.", MsgIcon::Exclamation,
           "Kelvorin Unbalanced Loads");
    Click("Form1", "UBOH");
    EXPECT_EQ(platform.beeps(), 0);

    // The backspan button checks the loads first.
    ExpectAttention("The Live uniform load is larger than the Total uniform load.  Please re-check your load "
                    "entries.");
    Click("Form1", "UBSpan");
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_TRUE(Ctl("UNIF").HasFocus());

    Fill("LUNIF", -1, "");
    Expect("There are no live loads to remove from the backspan.", MsgIcon::Exclamation, "Kelvorin Unbalanced Loads");
    Click("Form1", "UBSpan");
    EXPECT_EQ(Ctl("UBSpan").Caption(), "Unbalance Span");
    EXPECT_EQ(Ctl("UBOH").Caption(), "Unbalance OH");
    EXPECT_EQ(Text("PT", 0), "500");
}

TEST_F(UnbalancedLoadsTest, TheLoadCheckStopsAtTheFirstLiveLoadAboveItsTotalOnEitherSide)
{
    const std::string point =
        "A point Live load is Larger than the point Total load.  Please re-check your point load entries.";
    const std::string partial =
        "A live partial uniform load is larger than a partial uniform total load.  Please re-check your load entries.";
    const std::string uniform =
        "The Live uniform load is larger than the Total uniform load.  Please re-check your load entries.";
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::int16_t>> tooLarge;  // live boxes set above their totals
        std::string problem;
        const char* focus;
        std::int16_t focusIndex;
    } const cases[] = {
        {"point on the backspan", {{"LPT", 2}, {"LPAR", 0}, {"LUNIF", -1}}, point, "PT", 2},
        {"point on the overhang", {{"LPT", 5}}, point, "PT", 5},
        {"partial before uniform", {{"LPAR", 4}, {"LUNIF", -1}}, partial, "PAR", 4},
        {"uniform", {{"LUNIF", -1}}, uniform, "UNIF", -1},
    };
    for (const char* button : {"UBSpan", "UBOH"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button) + ": " + c.name);
            Click("Form1", "OHbutton");  // empties every load box
            Fill("PT", 4, "600");
            Fill("LPT", 4, "200");  // something to remove on each side
            Fill("LPT", 0, "20");
            Fill("PT", 0, "100");
            for (const auto& [box, index] : c.tooLarge) Fill(box, index, "999");
            ExpectAttention(c.problem);
            Click("Form1", button);
            EXPECT_TRUE(Ctl(c.focus, c.focusIndex).HasFocus());
            EXPECT_FALSE(criteria::LoadsUnbalanced(Criteria()));
            EXPECT_EQ(Text("PT", 4), "600");
        }
    }
}

TEST_F(UnbalancedLoadsTest, EachClickResetsTheSelectionUnlessTheProgramSuppressesIt)
{
    Fill("PT", 4, "600");
    Fill("LPT", 4, "200");
    app.selection.selection_status_text = "OK";
    app.session.suppress_criteria_reset = -1;
    RemoveOverhang();
    EXPECT_EQ(app.selection.selection_status_text, "OK");

    app.session.suppress_criteria_reset = 0;
    ExpectRestored("Overhang");
    Click("Form1", "UBOH");
    EXPECT_EQ(app.selection.selection_status_text, "");
    EXPECT_EQ(Ctl("SavePanel").Caption(), "   Selection:  None");
}

TEST_F(UnbalancedLoadsTest, AChosenSpanTypeOrTheFileReaderPutsTheButtonsToRestWithoutRestoring)
{
    Fill("UNIF", -1, "100");
    Fill("LUNIF", -1, "40");
    RemoveBackspan();
    Click("Form1", "OHbutton");
    EXPECT_EQ(Ctl("UBSpan").Caption(), "Unbalance Span");
    EXPECT_EQ(Ctl("UBSpan").ForeColor(), std::nullopt);
    EXPECT_TRUE(Ctl("UBOH").Enabled());
    EXPECT_EQ(Text("UNIF"), "");
    EXPECT_EQ(Text("LUNIF"), "");

    // Code choosing the span type already chosen runs nothing, so a file
    // read in this state needs the reader to put the buttons to rest.
    Fill("PT", 4, "900");
    Fill("LPT", 4, "300");
    RemoveOverhang();
    Run([&] { Ctl("OHbutton").SetValue(true); });
    ASSERT_EQ(Ctl("UBOH").Caption(), "Restore OH LL");
    Run([&] { criteria::PutUnbalanceButtonsToRest(Criteria()); });
    EXPECT_EQ(Ctl("UBOH").Caption(), "Unbalance OH");
    EXPECT_EQ(Ctl("UBOH").ForeColor(), std::nullopt);
    EXPECT_TRUE(Ctl("UBSpan").Enabled());
    EXPECT_FALSE(criteria::LoadsUnbalanced(Criteria()));
    EXPECT_EQ(Text("PT", 4), " 600");  // the loads are the reader's to write

    // The next removal stores afresh and the restore gives back only what it took.
    Fill("LPT", 4, "100");
    RemoveOverhang();
    ExpectRestored("Overhang");
    Click("Form1", "UBOH");
    EXPECT_EQ(Text("PT", 4), " 600");
    EXPECT_EQ(Text("LPT", 4), "100");
}

TEST_F(UnbalancedLoadsTest, AnErrorOnTheWayIsReportedAndWhatWasWrittenStays)
{
    Fill("UNIF", -1, "100");
    Fill("LUNIF", -1, "40");
    Fill("PT", 1, "50");
    Ctl("PT", 1).on_change = [](forms::Control&) { throw std::runtime_error("box fault"); };
    Expect("Error unbalancing loads on span.", MsgIcon::None, "Kelvorin");
    Click("Form1", "UBSpan");
    EXPECT_EQ(Text("UNIF"), " 60");
    EXPECT_EQ(Ctl("UBSpan").Caption(), "Restore Span LL");
}

// Backspan L = 12 ft with w = 100 plf total (40 live); point load F of
// 1,500 lb total (900 live) on the overhang, a = 4 ft from R2.
// Moments about R2: R1 = (w L^2 / 2 - P a) / L, and R2 = w L + P - R1.
//   balanced:               R1 = (100 x 72 - 1500 x 4) / 12 = (7200 - 6000) / 12 = 100 lb,
//                           R2 = 1200 + 1500 - 100 = 2600 lb;
//   backspan live removed:  w = 60: R1 = (4320 - 6000) / 12 = -140 lb (uplift),
//                           R2 = 720 + 1500 + 140 = 2360 lb;
//   overhang live removed:  P = 600: R1 = (7200 - 2400) / 12 = 400 lb,
//                           R2 = 1200 + 600 - 400 = 1400 lb.
class UnbalancedReactionsTest : public UnbalancedLoadsTest {
protected:
    void SetUp() override
    {
        UnbalancedLoadsTest::SetUp();
        Fill("Span", -1, "12");
        Fill("UNIF", -1, "100");
        Fill("LUNIF", -1, "40");
        Fill("PT", 4, "1500");
        Fill("LPT", 4, "900");
        Fill("DIS", 4, "4");
    }
    // "OK Calculate", then back to the criteria form.
    void Calculate()
    {
        Click("Form1", "CmdOK");
        ASSERT_FALSE(Criteria().Visible()) << "the calculation stopped: " << LastMessage().prompt;
        Return();
    }
    void ExpectReactions(float r1, float r2)
    {
        EXPECT_NEAR(app.analysis.r1_total, r1, 0.01);
        EXPECT_NEAR(app.analysis.r2_total, r2, 0.01);
    }
};

TEST_F(UnbalancedReactionsTest, OkCalculateFindsTheReactionsOfEachState)
{
    Calculate();
    ExpectReactions(100, 2600);

    RemoveBackspan();
    Calculate();
    ExpectReactions(-140, 2360);
    ExpectRestored("backspan");
    Click("Form1", "UBSpan");
    EXPECT_DOUBLE_EQ(Value("UNIF"), 100);
    EXPECT_DOUBLE_EQ(Value("LUNIF"), 40);

    RemoveOverhang();
    Calculate();
    ExpectReactions(400, 1400);
    ExpectRestored("Overhang");
    Click("Form1", "UBOH");
    EXPECT_DOUBLE_EQ(Value("PT", 4), 1500);
    EXPECT_DOUBLE_EQ(Value("LPT", 4), 900);

    Calculate();
    ExpectReactions(100, 2600);
}

}  // namespace
}  // namespace kelvorin::testing
