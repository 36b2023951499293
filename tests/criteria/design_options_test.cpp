// The design options of the criteria form: the three "<>" cycles, the
// steep-pitch warning, the slope adjustment, repetitive use and spacing, and
// which options reset the member selection.

#include <string>
#include <utility>
#include <vector>

#include "shell/app_fixture.h"

namespace kelvorin::testing {
namespace {

using forms::Control;

// These are the five spacing options that Rep enables and disables. "ctr24" keeps the lowercase
// name the form gives it.
constexpr const char* kSpacings[] = {"Ctr0", "Ctr12", "Ctr16", "Ctr19", "ctr24"};

class DesignOptionsTest : public AppTest {
protected:
    void SetUp() override
    {
        Run([&] { Form("Form1").Show(); });
        // SetUp marks a member as selected, so SelectionReset() is true only if some action since
        // then has emptied the status text.
        app.selection.selection_status_text = "OK";
    }

    Control& Ctl(std::string_view name) { return Form("Form1").Ctl(name); }
    void Pick(std::string_view name) { forms::user::Click(Ctl(name)); }
    void SetByCode(std::string_view name, const std::string& text)
    {
        Run([&] { Ctl(name).SetText(text); });
    }
    bool SelectionReset() const { return app.selection.selection_status_text.empty(); }
};

TEST_F(DesignOptionsTest, DurationButtonStepsThroughCommonFactors)
{
    // Each pair is a box text and the text one press leaves. The values 1.00, 1.15, 1.25 and 0.90
    // step in a ring. Any other text restarts at 1.00, even one equal in value such as "1" or
    // "1.0".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1.00", "1.15"}, {"1.15", "1.25"}, {"1.25", "0.90"}, {"0.90", "1.00"},
        {"1", "1.00"},    {"1.0", "1.00"},  {"1.6", "1.00"},  {"0.9", "1.00"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(from);
        SetByCode("Dur", from);
        // The status is set again on each pass, so every single press must reset the selection on
        // its own.
        app.selection.selection_status_text = "OK";
        Pick("Command3D15");
        EXPECT_EQ(Ctl("Dur").Text(), to);
        EXPECT_TRUE(SelectionReset());
    }
    // An empty box draws the entry rule's warning, then starts the cycle.
    platform.QueueAnswer(platform::MsgAnswer::Ok);
    SetByCode("Dur", "");
    Pick("Command3D15");
    EXPECT_EQ(Ctl("Dur").Text(), "1.00");
    // None of the cycle's values draws the duration warning.
    EXPECT_EQ(platform.messages().size(), 1u);
}

TEST_F(DesignOptionsTest, DeflectionButtonFollowsItsOwnStepNotTheBoxes)
{
    // Typed limits do not move the cycle: the first press after the load
    // always gives 480 and 240.
    SetByCode("LMaxDefl", "600");
    SetByCode("MaxDefl", "300");
    // These are the live and total limits after each of six presses. The sixth press gives 480 and
    // 240 again, so the ring has five settings whatever the boxes held.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"480", "240"}, {"240", "180"}, {"", "360"}, {"", "240"}, {"360", "240"}, {"480", "240"}};
    for (const auto& [live, total] : expected) {
        app.selection.selection_status_text = "OK";
        Pick("Dadj");
        EXPECT_EQ(Ctl("LMaxDefl").Text(), live);
        EXPECT_EQ(Ctl("MaxDefl").Text(), total);
        EXPECT_TRUE(SelectionReset());
    }
}

TEST_F(DesignOptionsTest, DeflectionStepOutOfRangeWritesNothingAndRestarts)
{
    // Step 7 lies outside the ring. The press leaves 360 and 240 in the boxes and sets the step
    // back to 0. From step 0 the next press writes the setting with an empty live limit and 240.
    app.session.deflection_limit_step = 7;
    Pick("Dadj");
    EXPECT_EQ(Ctl("LMaxDefl").Text(), "360");
    EXPECT_EQ(Ctl("MaxDefl").Text(), "240");
    EXPECT_EQ(app.session.deflection_limit_step, 0);
    Pick("Dadj");
    EXPECT_EQ(Ctl("LMaxDefl").Text(), "");
    EXPECT_EQ(Ctl("MaxDefl").Text(), "240");
}

// The button works also while the pitch box is disabled (no slope adjustment).
TEST_F(DesignOptionsTest, PitchButtonRoundsHalfToEvenAndWrapsAfterEighteen)
{
    ASSERT_FALSE(Ctl("Pitchtext").Enabled());
    // One press rounds the pitch half to even and adds 1: 7.5 rounds to 8 and gives 9, while 6.5
    // rounds to 6 and gives 7. An empty box counts as 0. A result of 19 wraps to 0, as from 18 or
    // 17.6, but 20 steps on to 21.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "1"},   {"0", "1"},    {"17", "18"},  {"18", "0"},          {"7.5", "9"},
        {"6.5", "7"}, {"2.5", "3"}, {"20", "21"}, {"17.6", "0"},       {"99999", "99999"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(from);
        SetByCode("Pitchtext", from);
        Pick("Command3D28");
        EXPECT_EQ(Ctl("Pitchtext").Text(), to);
    }
}

TEST_F(DesignOptionsTest, LeavingASteepPitchAsksForConfirmation)
{
    Pick("Roofbutton");
    // A pitch of 24 itself draws no question. 24.5 and 30 each draw exactly one when focus leaves
    // the box, and the typed text stays either way.
    const std::vector<std::pair<std::string, bool>> cases{{"24", false}, {"24.5", true}, {"30", true}};
    for (const auto& [pitch, warned] : cases) {
        SCOPED_TRACE(pitch);
        const std::size_t before = platform.messages().size();
        forms::user::Focus(Ctl("Pitchtext"));
        SetByCode("Pitchtext", pitch);
        // The expected message is queued before focus moves away, so its Ok answers the question
        // that leaving the box raises.
        if (warned) {
            platform.ExpectMessage(
                {platform::MsgAnswer::Ok,
                 "Are you sure you want to enter a pitch greater than 24:12 for the rafter slope adjustment?",
                 "Kelvorin", platform::MsgIcon::None, platform::MsgButtons::Ok});
        }
        forms::user::Focus(Ctl("Span"));
        EXPECT_EQ(platform.messages().size() - before, warned ? 1u : 0u);
        EXPECT_EQ(Ctl("Pitchtext").Text(), pitch);
    }
}

TEST_F(DesignOptionsTest, SlopeAdjustmentEnablesThePitchAndEmptiesItWhenOff)
{
    // IncCalcButton is disabled before each click, so the test can see the click enable it again.
    Run([&] { Form("Form1").Ctl("IncCalcButton").SetEnabled(false); });
    Pick("Roofbutton");
    EXPECT_TRUE(Ctl("Pitchtext").Enabled());
    EXPECT_TRUE(Ctl("IncCalcButton").Enabled());
    EXPECT_FALSE(SelectionReset()) << "the click itself resets nothing";

    // A pitch is typed before the adjustment is turned off, so the test can check that turning it
    // off empties the box.
    SetByCode("Pitchtext", "6");
    app.selection.selection_status_text = "OK";
    Run([&] { Form("Form1").Ctl("IncCalcButton").SetEnabled(false); });
    Pick("Roofbutton");
    EXPECT_EQ(Ctl("Pitchtext").Text(), "");
    EXPECT_FALSE(Ctl("Pitchtext").Enabled());
    EXPECT_TRUE(Ctl("IncCalcButton").Enabled());
    EXPECT_TRUE(SelectionReset()) << "through the pitch box's entry rule";

    // Turning the adjustment back on enables the box but leaves it empty.
    Pick("Roofbutton");
    EXPECT_EQ(Ctl("Pitchtext").Text(), "");
    EXPECT_TRUE(Ctl("Pitchtext").Enabled());
}

TEST_F(DesignOptionsTest, RepetitiveUseOffersSpacingStartingWithNone)
{
    for (const char* name : kSpacings) ASSERT_FALSE(Ctl(name).Enabled()) << name;
    // Ticking Rep selects Ctr0 and enables all five spacings, and sets NoWeight to 1. Unticking
    // clears and disables every spacing and sets NoWeight to 0. Ticking again returns to Ctr0, not
    // the earlier Ctr16.
    Pick("Rep");
    EXPECT_NE(Ctl("Ctr0").Value(), 0);
    for (const char* name : kSpacings) EXPECT_TRUE(Ctl(name).Enabled()) << name;
    EXPECT_EQ(Ctl("NoWeight").Value(), 1);

    Pick("Ctr16");
    EXPECT_EQ(Ctl("Ctr0").Value(), 0);
    Pick("Rep");
    for (const char* name : kSpacings) {
        EXPECT_EQ(Ctl(name).Value(), 0) << name;
        EXPECT_FALSE(Ctl(name).Enabled()) << name;
    }
    EXPECT_EQ(Ctl("NoWeight").Value(), 0);

    Pick("Rep");
    EXPECT_NE(Ctl("Ctr0").Value(), 0);
    EXPECT_EQ(Ctl("Ctr16").Value(), 0);
}

TEST_F(DesignOptionsTest, OptionsThatResetTheSelection)
{
    Pick("Rep");
    // Rep is ticked first so the spacing options are enabled. In this list Rep's own press unticks
    // it. NoWeight and Incised are the only listed options that leave the selection standing.
    const std::vector<std::pair<const char*, bool>> cases{
        {"Wet", true},      {"Reducechk", true}, {"Ctr12", true},     {"Ctr19", true},  {"ctr24", true},
        {"Ctr0", true},     {"Dadj", true},      {"Rep", true},       {"NoWeight", false}, {"Incised", false},
    };
    for (const auto& [name, resets] : cases) {
        SCOPED_TRACE(name);
        app.selection.selection_status_text = "OK";
        Pick(name);
        EXPECT_EQ(SelectionReset(), resets);
    }
}

TEST_F(DesignOptionsTest, ProgramFillingTheFormKeepsTheSelection)
{
    app.session.suppress_criteria_reset = -1;
    // With suppress_criteria_reset set, none of these presses resets the selection, including the
    // options and cycle buttons that reset it in the tests above.
    for (const char* name : {"Rep", "Ctr16", "Wet", "Reducechk", "Dadj", "Command3D15", "Command3D28"}) {
        Pick(name);
    }
    EXPECT_EQ(app.selection.selection_status_text, "OK");
}

}  // namespace
}  // namespace kelvorin::testing
