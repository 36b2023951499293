// The breadth groups: a choice shows the group's rows with empty depths
// (the 8x and 10x rows keep theirs), shows the group's own choices, clears
// the lumber kinds and the laminations and asks for "OK Calc" again. The
// timber shape and the Southern Pine laminations.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "entries_fixture.h"

namespace kelvorin::testing {
namespace {

// Row pairs a row's label with its button. An index of -1 means a single control, and 0 to 4 pick
// an element of the LabG/ButG arrays.
struct Row {
    const char* label;
    const char* button;
    std::int16_t index;
};

// kRows holds all fifteen rows of every breadth group. The tests loop over it to check that only
// the chosen group's rows are shown.
const std::vector<Row> kRows{{"Label22", "Button2x", -1}, {"Label23", "Button22x", -1}, {"Label24", "Button32x", -1},
                             {"Label25", "Button42x", -1}, {"Label26", "Button4x", -1}, {"Label7", "Button6x", -1},
                             {"Label21", "button8x", -1},  {"Label28", "button10x", -1}, {"LabG", "ButG", 0},
                             {"LabG", "ButG", 1},          {"LabG", "ButG", 2},        {"LabG", "ButG", 3},
                             {"LabG", "ButG", 4},          {"Label14", "but32", -1},   {"Label31", "But52", -1}};

// Key joins the button name to its index, for example "ButG3", or gives just "Button2x" for index
// -1. GroupCase::rows is written in the same form.
std::string Key(const Row& row) { return std::string(row.button) + (row.index >= 0 ? std::to_string(row.index) : ""); }

// Kind chooses which extra controls a group should show. SPG goes with Glulam, the Southern Pine,
// MSR, MEL and SSCommand1 controls with Dimension, and FormFrame and the Moresizes hint with
// Timbers.
enum class Kind { Dimension, Timbers, Glulam, Headers };

struct GroupCase {
    const char* option;
    std::set<std::string> rows;  // the rows shown, by button
    Kind kind;
};

// BreadthGroupsTest prepares a form whose controls all differ from what a group choice produces,
// so each reset can be seen.
class BreadthGroupsTest : public EntriesTest {
protected:
    // A sized form with every choice that a group resets set otherwise.
    void SizedUnder(const char* option)
    {
        // Every row caption becomes "9", SPG and MSR are set to 1, and the hint, finding, CmdTest
        // and size boxes are filled. After the group click, each of these is either cleared or
        // kept as the test expects.
        Run([&] {
            Ctl(option).SetValue(true);
            for (const Row& row : kRows) Ctl(row.button, row.index).SetCaption("9");
            Ctl("SPG").SetValue(std::int16_t{1});
            Ctl("MSRCheckbox").SetValue(std::int16_t{1});
            Ctl("Moresizes").SetCaption("hint");
            Ctl("Label16").SetCaption("finding");
            Ctl("CmdTest").SetEnabled(true);
            Ctl("Text6").SetText("2x");
            Ctl("Text7").SetText("9");
        });
    }
};

class GroupRowsTest : public BreadthGroupsTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupRowsTest, ShowsItsRowsWithEmptyDepthsAndItsOwnChoices)
{
    const GroupCase& c = GetParam();
    // The form starts under a different group so the click is always a change: Wid2x starts from
    // Wid4x, and every other option starts from Wid2x.
    SizedUnder(std::string(c.option) == "Wid2x" ? "Wid4x" : "Wid2x");
    forms::user::Click(Ctl(c.option));

    // A row's button and label are visible exactly when the group lists that row. Every depth
    // caption is cleared except button8x and button10x, which keep "9".
    for (const Row& row : kRows) {
        const bool shown = c.rows.contains(Key(row));
        EXPECT_EQ(Ctl(row.button, row.index).Visible(), shown) << Key(row);
        EXPECT_EQ(Ctl(row.label, row.index).Visible(), shown) << Key(row);
        const bool kept = Key(row) == "button8x" || Key(row) == "button10x";
        EXPECT_EQ(Caption(row.button, row.index), kept ? "9" : "") << Key(row);
    }
    // The lumber kinds and the MSR flag are hidden or cleared for every group, and
    // app.design_values.msr_lumber_flag must follow the checkbox to 0.
    const bool dimension = c.kind == Kind::Dimension;
    EXPECT_EQ(Ctl("SPG").Visible(), c.kind == Kind::Glulam);
    EXPECT_EQ(Ctl("SPG").Value(), 0);
    EXPECT_EQ(Ctl("CustomIngradeSP").Visible(), dimension);
    for (const char* name : {"MSRCheckbox", "MELCheckbox", "SSCommand1"})
        EXPECT_EQ(Ctl(name).Visible(), dimension) << name;
    EXPECT_EQ(Ctl("MSRCheckbox").Value(), 0);
    EXPECT_EQ(app.design_values.msr_lumber_flag, 0);
    EXPECT_EQ(Ctl("FormFrame").Visible(), c.kind == Kind::Timbers);
    EXPECT_EQ(Caption("Moresizes"), c.kind == Kind::Timbers ? "hint" : "");
    EXPECT_TRUE(Ctl("NDSlabel").Visible());
    // A group choice returns the shape to rectangular (-1 means chosen) with an empty, effectively
    // hidden diameter.
    EXPECT_EQ(Ctl("Rectoption").Value(), -1);
    EXPECT_EQ(Ctl("Diam").Text(), "");
    EXPECT_FALSE(Ctl("Diam").EffectivelyVisible());
    EXPECT_EQ(Caption("Label16"), "");
    EXPECT_FALSE(Ctl("CmdTest").Enabled());
    // The size boxes Text6 and Text7 survive the group change, while the finding and OK Test are
    // cleared.
    EXPECT_EQ(Ctl("Text6").Text(), "2x");
    EXPECT_EQ(Ctl("Text7").Text(), "9");
    // The glulam labels return to the default breadths, even though SPG was set to 1 before the
    // click.
    const char* glulam[] = {"3-1/8x", "5-1/8x", "6-3/4x", "8-3/4x", "10-3/4x"};
    for (std::int16_t i = 0; i < 5; ++i) EXPECT_EQ(Caption("LabG", i), glulam[i]);
}

// Each parameter is named after its option, for example "WidGLB", so a failure names the group.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupRowsTest,
    ::testing::Values(GroupCase{"Wid2x", {"Button2x", "Button22x", "Button32x", "Button42x"}, Kind::Dimension},
                      GroupCase{"Wid4x", {"Button4x"}, Kind::Dimension},
                      GroupCase{"Wid6x", {"Button6x", "button8x", "button10x"}, Kind::Timbers},
                      GroupCase{"WidGLB", {"ButG0", "ButG1", "ButG2", "ButG3", "ButG4"}, Kind::Glulam},
                      GroupCase{"WidGLBHDR", {"but32", "But52"}, Kind::Headers}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.option); });

// The Southern Pine check stays when moving to another dimension group (Wid4x) and is cleared by a
// glulam choice.
TEST_F(BreadthGroupsTest, DimensionLumberKeepsTheSouthernPineCheck)
{
    SetValue("CustomIngradeSP", 1);
    forms::user::Click(Ctl("Wid4x"));
    EXPECT_TRUE(Ctl("CustomIngradeSP").IsChecked());
    forms::user::Click(Ctl("WidGLB"));
    EXPECT_FALSE(Ctl("CustomIngradeSP").IsChecked());
}

// MSR is checked by a user click first, so the flag reads -1 before the timber choice must bring
// it back to 0.
TEST_F(BreadthGroupsTest, TimbersUncheckMsrAndHideBothKinds)
{
    forms::user::Click(Ctl("MSRCheckbox"));
    ASSERT_EQ(app.design_values.msr_lumber_flag, -1);
    forms::user::Click(Ctl("Wid6x"));
    EXPECT_EQ(Ctl("MSRCheckbox").Value(), 0);
    EXPECT_EQ(app.design_values.msr_lumber_flag, 0);
    EXPECT_FALSE(Ctl("MSRCheckbox").Visible());
    EXPECT_FALSE(Ctl("MELCheckbox").Visible());
}

// Round shows an empty, enabled diameter and hides the timber rows. Going back to rectangular
// clears a typed diameter ("14") and shows those rows again.
TEST_F(BreadthGroupsTest, RoundShowsAnEmptyDiameterAndHidesTheTimberRows)
{
    forms::user::Click(Ctl("Wid6x"));
    Run([&] { Ctl("Moresizes").SetCaption("hint"); });
    forms::user::Click(Ctl("Roundoption"));
    EXPECT_TRUE(Ctl("Diam").Visible());
    EXPECT_TRUE(Ctl("Diam").Enabled());
    EXPECT_TRUE(Ctl("Label6").Visible());
    EXPECT_EQ(Ctl("Diam").Text(), "");
    EXPECT_EQ(Caption("Moresizes"), "");
    for (const char* name : {"Label7", "Button6x", "Label21", "button8x", "Label28", "button10x"})
        EXPECT_FALSE(Ctl(name).Visible()) << name;

    forms::user::Type(Ctl("Diam"), "14");
    forms::user::Click(Ctl("Rectoption"));
    EXPECT_EQ(Ctl("Diam").Text(), "");
    EXPECT_FALSE(Ctl("Diam").Visible());
    EXPECT_FALSE(Ctl("Diam").Enabled());
    EXPECT_FALSE(Ctl("Label6").Visible());
    for (const char* name : {"Label7", "Button6x", "Label21", "button8x", "Label28", "button10x"})
        EXPECT_TRUE(Ctl(name).Visible()) << name;
}

// Switching between round and rectangular leaves OK Test enabled and the chosen size ("6x" by
// "12") untouched.
TEST_F(BreadthGroupsTest, ShapesLeaveOKTestAndTheSize)
{
    forms::user::Click(Ctl("Wid6x"));
    Run([&] {
        Ctl("CmdTest").SetEnabled(true);
        Ctl("Text6").SetText("6x");
        Ctl("Text7").SetText("12");
    });
    forms::user::Click(Ctl("Roundoption"));
    forms::user::Click(Ctl("Rectoption"));
    EXPECT_TRUE(Ctl("CmdTest").Enabled());
    EXPECT_EQ(Ctl("Text6").Text(), "6x");
    EXPECT_EQ(Ctl("Text7").Text(), "12");
}

// Choosing Wid2x while round restores Rectoption and clears the diameter. Every timber row and
// FormFrame is hidden.
TEST_F(BreadthGroupsTest, AnotherGroupReturnsARoundTimberToRectangular)
{
    forms::user::Click(Ctl("Wid6x"));
    forms::user::Click(Ctl("Roundoption"));
    forms::user::Type(Ctl("Diam"), "14");
    forms::user::Click(Ctl("Wid2x"));
    EXPECT_EQ(Ctl("Rectoption").Value(), -1);
    EXPECT_EQ(Ctl("Diam").Text(), "");
    EXPECT_FALSE(Ctl("Diam").Visible());
    EXPECT_FALSE(Ctl("FormFrame").Visible());
    for (const char* name : {"Label7", "Button6x", "Label21", "button8x", "Label28", "button10x"})
        EXPECT_FALSE(Ctl(name).Visible()) << name;
}

// SPG changes only laminations 3 and 4 (8-3/4x to 8-1/2x and 10-3/4x to 10-1/2x). The depth
// captions stay "12" and OK Test stays enabled. Clicking ButG 3 then writes the Southern Pine
// breadth into Text6, and choosing another group clears SPG and restores both labels.
TEST_F(BreadthGroupsTest, SouthernPineLaminationsSwitchTheLastTwoBreadthsOnly)
{
    forms::user::Click(Ctl("WidGLB"));
    Run([&] {
        for (std::int16_t i = 0; i < 5; ++i) Ctl("ButG", i).SetCaption("12");
        Ctl("CmdTest").SetEnabled(true);
    });
    forms::user::Click(Ctl("SPG"));
    const char* southern_pine[] = {"3-1/8x", "5-1/8x", "6-3/4x", "8-1/2x", "10-1/2x"};
    for (std::int16_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Caption("LabG", i), southern_pine[i]);
        EXPECT_EQ(Caption("ButG", i), "12");
    }
    EXPECT_TRUE(Ctl("CmdTest").Enabled());

    forms::user::Click(Ctl("ButG", 3));
    EXPECT_EQ(Ctl("Text6").Text(), "8-1/2x");

    forms::user::Click(Ctl("WidGLBHDR"));
    EXPECT_EQ(Ctl("SPG").Value(), 0);
    EXPECT_EQ(Caption("LabG", 3), "8-3/4x");
    EXPECT_EQ(Caption("LabG", 4), "10-3/4x");
}

}  // namespace
}  // namespace kelvorin::testing
