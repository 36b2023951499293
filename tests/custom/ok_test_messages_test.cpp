// "OK Test": its messages 1 to 13 in their order, the size tables of custom
// wood values and of the custom SCL products, and which check it runs.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "custom_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

// The texts are compared whole, separators included, so a changed character in any message fails
// every case that expects it. kMsg1 to kMsg4 belong to the value boxes Text1 to Text4: the cases
// expect each with title "Kelvorin", no icon, one beep and focus on its box.
const std::string kMsg1 = "Please enter a valid Fb value";
const std::string kMsg2 = "Please enter a valid Fv value";
const std::string kMsg3 = "Please enter a valid Fc Perpendicular to grain Value";
const std::string kMsg4 = "Please enter a valid E(mil) value,\rExample: 1,300,000 would be entered as 1.3";
const std::string kMsg5 = "Please enter a small 'x' next to the breadth without a space between.";
// Shown for a custom SCL breadth that has an 'x' but not in the listed form: "(2) 1-3/4 x" with a
// blank before the x, and the decimal "1.75x", both get it. A breadth with no 'x' at all gets
// kMsg5 instead.
const std::string kMsg6 =
    "Please enter a valid breadth in the proper format as shown in the example below the entry box. There is no "
    "space between the breadth number and the 'x'.\r\rAcceptable breadths are:     Do not enter the comma.\r"
    "1-1/4x, (2) 1-1/4x, (3) 1-1/4x, (4) 1-1/4x,   1-1/2x, (2) 1-1/2x, (3) 1-1/2x, (4) 1-1/2x,\r"
    "1-3/4x, (2) 1-3/4x, (3) 1-3/4x, (4) 1-3/4x,   2-1/2x, 2-5/8x, 2-11/16x, 3-1/2x, 5-1/4x, 5-1/2x, 7x";
// Shown for a custom SCL depth that is not in its list, such as "12", with title kDepths and focus
// on Text7.
const std::string kMsg7 =
    "Please enter a valid depth in the proper format as shown in the example below the entry box.\r\r"
    "Acceptable depths are:    Do not enter the comma.\r"
    "3-1/2, 4-3/8, 5-1/4, 5-1/2, 7-1/4, 9-1/4, 9-1/2, 11-1/4, 11-1/2, 11-7/8, 14, 16, 18, 20, 22, 24\r\r"
    "Verify the manufacturer's requirement: Depths greater than 14 inches must be multiple built-up members.";
// A note, not a refusal: in the cases the check still runs after it (6x by 8, 14x by 16), and
// focus is left alone. With the round option set, kMsg9 follows it and no check runs.
const std::string kMsg8 =
    "Your selected beam's depth is within 1-1/2 inches of its width and probably qualifies for Post & Timber "
    "values.  If you have not already done so, you may wish to return to this form and enter the appropriate "
    "values and retest this beam.";
// The only message expected with the Information icon. The round-option cases show it and run no
// check, so a round timber is not tested through "OK Test".
const std::string kMsg9 = "Please first click the OK Calculate button above.";
// One message covers every breadth-group problem in the cases: no group chosen, "(2)2x" with its
// blank missing, a capital "2X", glulam 8-3/4x with SPG at 1 and 8-1/2x without it, and a header
// 5-1/8x. Each focuses Text6.
const std::string kMsg10 =
    "Please check Breadth entry for proper format and correct beam breadth for this type of members. Add a hyphen "
    "before fractions with no spaces and add a small 'x' to the breadth without a space.";
// Expected with the Exclamation icon for an empty name only; a name of one blank passes to the
// check.
const std::string kMsg11 =
    "Please enter the Name and Grade of your custom species selection for your documentation and printout.";
// Expected with focus on Text7. The cases pin its edges: 6x by 5, 14x by 13-1/2 and "Round" under
// 8x get it, while 6-1/2x by 6 and "Round" under "12 in." go on to the check.
const std::string kMsg12 = "Please enter a depth greater than the breadth.";
// Shown when the wood check throws: the check has still been counted once and the icon is
// Exclamation.
const std::string kMsg13 = "Error Form 2, Cmdtest Customcalc";

// Titles of the custom SCL breadth and depth messages. kDepths starts with two blanks, and the
// title is compared exactly.
const std::string kBreadths = "Kelvorin SCL Custom Breadths";
const std::string kDepths = "  Kelvorin SCL Custom Depths";

// Builds the form for one case: Wood for custom wood values, CustomScl for a custom SCL product.
// The fields record what the wood check double saw when it ran.
class OkTestFixture : public CustomFormTest {
public:
    void Wood(const char* option, const std::string& breadth, const std::string& depth,
              const std::string& name = "Custom grade")
    {
        CustomWood();
        // The double records the form's visibility and the pretest flag at the moment of the
        // check, before it can throw. Otherwise it shows Form2, so the final "some window showing"
        // assertion holds without a real report.
        wood_double = [this](state::App& a) {
            ++wood_checks;
            form2_shown_at_check = a.form("Form2").Visible();
            pretest_at_check = a.session.pretest_flag;
            if (wood_throws) throw std::runtime_error("fault");
            a.form("Form2").Show();  // a window stays, as the report would
            return wood::CheckOutcome{};
        };
        UseDoubles();
        Values();
        Run([&] { Ctl2(option).SetValue(true); });
        Set2("Text5", name);
        Set2("Text6", breadth);
        Set2("Text7", depth);
        // -1 differs from the 0 expected at check time, so pretest_at_check == 0 shows that OK
        // Test itself set the flag before checking.
        app.session.pretest_flag = -1;
    }
    // Product 23 unless a case passes another. The depth goes into scl.passing so the SCL double
    // passes a size that reaches it, and scl.checked counts the calls.
    void CustomScl(const std::string& breadth, const std::string& depth, std::int16_t product = 23)
    {
        Scl(product);
        UseDoubles();
        Values();
        Set2("Text6", breadth);
        Set2("Text7", depth);
        scl.passing.insert(depth);
    }
    int wood_checks = 0;
    bool form2_shown_at_check = true;
    std::int16_t pretest_at_check = -1;
    bool wood_throws = false;
};

// One row of the table. messages lists every message in order, and title and icon are those of the
// last one. The two counts are the expected wood and SCL check calls.
struct MessageCase {
    const char* name;
    std::function<void(OkTestFixture&)> setup;
    std::vector<std::string> messages;
    std::string title;  // of the last message
    MsgIcon icon;       // of the last message
    int beeps;
    std::string focus;  // empty: unchanged, on the button
    int wood_checks;
    int scl_checks;
};

// A complete, valid custom wood entry that reaches the wood check. The value cases start from it
// and spoil one box each, so only that box's message can appear.
void Custom2x(OkTestFixture& t) { t.Wood("Wid2x", "(2) 2x", "10"); }

// Passing neighbours pin the boundaries of the messages. For example, E typed as 3 gets kMsg4,
// while 2.99 draws no message and is checked once.
const MessageCase kMessageCases[] = {
    // The values come first and hide every size problem.
    {"Msg1FbEmptyWithABadBreadth",
     [](OkTestFixture& t) {
         t.Wood("Wid2x", "7x", "10");
         // With Fb empty, only kMsg1 comes, even though the breadth 7x under the 2x group is also
         // unusual.
         t.Set2("Text1", "");
     },
     {kMsg1}, "Kelvorin", MsgIcon::None, 1, "Text1", 0, 0},
    {"Msg2FvZero", [](OkTestFixture& t) { Custom2x(t); t.Set2("Text2", "0"); }, {kMsg2}, "Kelvorin", MsgIcon::None,
     1, "Text2", 0, 0},
    {"Msg3FcLetters", [](OkTestFixture& t) { Custom2x(t); t.Set2("Text3", "abc"); }, {kMsg3}, "Kelvorin",
     MsgIcon::None, 1, "Text3", 0, 0},
    {"Msg4EThree", [](OkTestFixture& t) { Custom2x(t); t.Set2("Text4", "3"); }, {kMsg4}, "Kelvorin", MsgIcon::None,
     1, "Text4", 0, 0},
    {"EJustBelowThreePasses", [](OkTestFixture& t) { Custom2x(t); t.Set2("Text4", "2.99"); }, {}, "", MsgIcon::None,
     0, "", 1, 0},
    {"Msg5CustomSclBreadthWithoutX", [](OkTestFixture& t) { t.CustomScl("(2) 1-3/4", "11-7/8"); }, {kMsg5},
     kBreadths, MsgIcon::None, 0, "Text6", 0, 0},
    {"Msg6CustomSclBreadthWithABlankBeforeX", [](OkTestFixture& t) { t.CustomScl("(2) 1-3/4 x", "11-7/8"); },
     {kMsg6}, kBreadths, MsgIcon::None, 0, "Text6", 0, 0},
    {"Msg6CustomSclDecimalBreadth", [](OkTestFixture& t) { t.CustomScl("1.75x", "11-7/8"); }, {kMsg6}, kBreadths,
     MsgIcon::None, 0, "Text6", 0, 0},
    {"Msg7CustomSclDepth", [](OkTestFixture& t) { t.CustomScl("(2) 1-3/4x", "12"); }, {kMsg7}, kDepths,
     MsgIcon::None, 0, "Text7", 0, 0},
    {"CustomSclSizeIsChecked", [](OkTestFixture& t) { t.CustomScl("(2) 1-3/4x", "11-7/8"); }, {}, "", MsgIcon::None,
     0, "", 0, 1},
    {"AnyTableBreadthForEitherCustomProduct",
     [](OkTestFixture& t) {
         t.CustomScl("2-11/16x", "24", 24);  // the product picked before its values and size
     },
     {}, "", MsgIcon::None, 0, "", 0, 1},
    {"Msg8NoteThenTheCheck", [](OkTestFixture& t) { t.Wood("Wid6x", "6x", "8"); }, {kMsg8}, "Kelvorin",
     MsgIcon::None, 0, "", 1, 0},
    {"Msg8NoteThenMsg9ForARound",
     [](OkTestFixture& t) {
         // The name is blank as well, yet kMsg11 never appears: the note comes, then kMsg9 ends OK
         // Test before the name is looked at.
         t.Wood("Wid6x", "8x", "10", "");
         t.Run([&] { t.Ctl2("Roundoption").SetValue(true); });
     },
     {kMsg8, kMsg9}, "Kelvorin", MsgIcon::Information, 0, "", 0, 0},
    {"Msg9RoundBeforeBreadthAndName",
     [](OkTestFixture& t) {
         // The breadth, depth and name are all unusable, yet kMsg9 comes alone, so the round
         // option is looked at before any of them.
         t.Wood("Wid6x", "nothing", "", "");
         t.Run([&] { t.Ctl2("Roundoption").SetValue(true); });
     },
     {kMsg9}, "Kelvorin", MsgIcon::Information, 0, "", 0, 0},
    {"Msg10NoBreadthGroup",
     [](OkTestFixture& t) {
         // Clearing Wid2x leaves no breadth group chosen at all.
         Custom2x(t);
         t.Run([&] { t.Ctl2("Wid2x").SetValue(false); });
     },
     {kMsg10}, "Kelvorin", MsgIcon::None, 0, "Text6", 0, 0},
    {"Msg10BlankMissing", [](OkTestFixture& t) { t.Wood("Wid2x", "(2)2x", "10"); }, {kMsg10}, "Kelvorin",
     MsgIcon::None, 0, "Text6", 0, 0},
    {"Msg10CapitalX", [](OkTestFixture& t) { t.Wood("Wid2x", "2X", "10"); }, {kMsg10}, "Kelvorin", MsgIcon::None, 0,
     "Text6", 0, 0},
    {"GlulamEightAndThreeQuarters", [](OkTestFixture& t) { t.Wood("WidGLB", "8-3/4x", "24"); }, {}, "",
     MsgIcon::None, 0, "", 1, 0},
    {"Msg10GlulamEightAndThreeQuartersWithSouthernPine",
     [](OkTestFixture& t) {
         t.Wood("WidGLB", "8-3/4x", "24");
         // The same 8-3/4x glulam that passes without SPG is refused once SPG is 1; the next two
         // cases show 8-1/2x behaving the other way round.
         t.Run([&] { t.Ctl2("SPG").SetValue(static_cast<std::int16_t>(1)); });
     },
     {kMsg10}, "Kelvorin", MsgIcon::None, 0, "Text6", 0, 0},
    {"GlulamEightAndAHalfWithSouthernPine",
     [](OkTestFixture& t) {
         t.Wood("WidGLB", "8-1/2x", "24");
         t.Run([&] { t.Ctl2("SPG").SetValue(static_cast<std::int16_t>(1)); });
     },
     {}, "", MsgIcon::None, 0, "", 1, 0},
    {"Msg10GlulamEightAndAHalf", [](OkTestFixture& t) { t.Wood("WidGLB", "8-1/2x", "24"); }, {kMsg10}, "Kelvorin",
     MsgIcon::None, 0, "Text6", 0, 0},
    {"HeaderSevenAndAQuarter", [](OkTestFixture& t) { t.Wood("WidGLBHDR", "7-1/4x", "12"); }, {}, "", MsgIcon::None,
     0, "", 1, 0},
    {"Msg10HeaderFiveAndAnEighth", [](OkTestFixture& t) { t.Wood("WidGLBHDR", "5-1/8x", "12"); }, {kMsg10},
     "Kelvorin", MsgIcon::None, 0, "Text6", 0, 0},
    {"Msg11NoName", [](OkTestFixture& t) { t.Wood("Wid2x", "(2) 2x", "10", ""); }, {kMsg11}, "Kelvorin",
     MsgIcon::Exclamation, 0, "Text5", 0, 0},
    {"ANameOfOneBlankPasses", [](OkTestFixture& t) { t.Wood("Wid2x", "(2) 2x", "10", " "); }, {}, "", MsgIcon::None,
     0, "", 1, 0},
    {"Msg12TimberShallowerThanItsBreadth", [](OkTestFixture& t) { t.Wood("Wid6x", "6x", "5"); }, {kMsg12},
     "Kelvorin", MsgIcon::None, 0, "Text7", 0, 0},
    {"HalfInchBelowAHalfInchBreadthPasses", [](OkTestFixture& t) { t.Wood("Wid6x", "6-1/2x", "6"); }, {}, "",
     MsgIcon::None, 0, "", 1, 0},
    {"Msg12FourteenByThirteenAndAHalf", [](OkTestFixture& t) { t.Wood("Wid6x", "14x", "13-1/2"); }, {kMsg12},
     "Kelvorin", MsgIcon::None, 0, "Text7", 0, 0},
    {"Msg8FourteenBySixteenThenTheCheck", [](OkTestFixture& t) { t.Wood("Wid6x", "14x", "16"); }, {kMsg8},
     "Kelvorin", MsgIcon::None, 0, "", 1, 0},
    {"Msg12RoundLeftOnARectangularTimber", [](OkTestFixture& t) { t.Wood("Wid6x", "8x", "Round"); }, {kMsg12},
     "Kelvorin", MsgIcon::None, 0, "Text7", 0, 0},
    {"RoundLeftWithAnyOtherBreadthIsChecked", [](OkTestFixture& t) { t.Wood("Wid6x", "12 in.", "Round"); }, {}, "",
     MsgIcon::None, 0, "", 1, 0},
    {"Msg13AFaultInTheHandler",
     [](OkTestFixture& t) {
         Custom2x(t);
         // The double counts the call before throwing, so kMsg13 comes with wood_checks at 1.
         t.wood_throws = true;
     },
     {kMsg13}, "Kelvorin", MsgIcon::Exclamation, 0, "", 1, 0},
};

class OkTestMessageTest : public OkTestFixture, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(OkTestMessageTest, Messages)
{
    const MessageCase& c = GetParam();
    c.setup(*this);
    // The setups never click "OK Calc", which is what makes the button available, so it is enabled
    // directly; otherwise the click in OkTest would do nothing.
    Run([&] { Ctl2("CmdTest").SetEnabled(true); });
    // Clears the record of shown windows, so Showing reflects only what happens from the click on.
    platform.ForgetShown();
    OkTest();
    EXPECT_EQ(Messages(), c.messages);
    // Title, icon and buttons are checked only when a message is expected; every expected message
    // has the OK button alone.
    if (!c.messages.empty()) {
        EXPECT_EQ(LastMessage().title, c.title);
        EXPECT_EQ(LastMessage().icon, c.icon);
        EXPECT_EQ(LastMessage().buttons, platform::MsgButtons::Ok);
    }
    EXPECT_EQ(platform.beeps(), c.beeps);
    // A named focus is checked exactly. With no name and no check run, focus must stay on the
    // button the click left it on. After a check, focus is not compared, since the check hides and
    // shows windows.
    if (!c.focus.empty()) {
        EXPECT_EQ(Focused(), c.focus);
    } else if (c.wood_checks + c.scl_checks == 0) {
        EXPECT_EQ(Focused(), "CmdTest");  // where the click left it
    }
    EXPECT_EQ(wood_checks, c.wood_checks);
    EXPECT_EQ(static_cast<int>(scl.checked.size()), c.scl_checks);
    // Form2 must be hidden and the pretest flag already 0 when the wood double runs.
    if (c.wood_checks > 0) {
        // Hidden first, and tested, not pretested.
        EXPECT_FALSE(form2_shown_at_check);
        EXPECT_EQ(pretest_at_check, 0);
    }
    // Whatever the outcome, a window stays on screen.
    EXPECT_TRUE(Showing("Form2") || Showing("Form5"));
}

INSTANTIATE_TEST_SUITE_P(OkTest, OkTestMessageTest, ::testing::ValuesIn(kMessageCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing
