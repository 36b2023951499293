// The standard sizes picker: its lists as it opens for a sawn and a glu-lam
// member, the net sizes of every choice, the species options, and Insert
// and Cancel on the notch tool's breadth and depth boxes.
//
// Net sizes are the dressed sizes of the lumber tables: sawn breadths 2x to
// 4x are 1/2 in. under nominal, 6x and wider 1/2 in.; depths of 2x to 4x
// stock are 1/2 in. under nominal to 6 in., 3/4 in. under from 8 to 16 in.,
// 1/2 in. from 18 in.; 6x and wider stock 1/2 in. under nominal throughout.
// Glu-lam depths are whole laminations: 1-1/2 in. each from 6 in. for the
// western species (6 + 1.5 i), 1-3/8 in. each from 5-1/2 in. for southern
// pine (5.5 + 1.375 i): i = 4 gives 12 and 11, i = 27 gives 46.5 and 42.625.

#include <gtest/gtest.h>

#include "notch_member_fixture.h"

namespace kelvorin::testing {
namespace {

using Items = std::vector<std::string>;

// The list items carry their leading blanks, and the list checks compare exactly, so the padding
// is checked too. Breadth positions 0 to 8 are 2x to 16x, so position 2 is 4x and position 3 is
// 6x.
const Items kSawnBreadths{"    2x", "    3x", "    4x", "    6x", "    8x",
                          "   10x", "   12x", "   14x", "   16x"};
// Positions 0 to 10 are nominal 4 to 24 in. in steps of 2, so position 3 is 10 in., where a sawn
// member opens.
const Items kSawnDepths{"    4", "    6", "    8", "   10", "   12", "   14",
                        "   16", "   18", "   20", "   22", "   24"};
// Nine western breadths; a glu-lam member opens at position 1, 3-1/8x.
const Items kWesternBreadths{"   2-1/2x", "   3-1/8x", "   3-1/2x", "   5-1/8x", "   5-1/2x",
                             "   6-3/4x", "   8-3/4x", "   10-3/4x", "   12-3/4x"};
// Ten southern pine breadths; position 4, 5x, is the one Insert is checked with.
const Items kSouthernBreadths{"   2-1/2x", "   3x",     "   3-1/8x", "   3-1/2x", "   5x",
                              "   5-1/8x", "   5-1/2x", "   6-3/4x", "   8-1/2x", "   10-1/2x"};
// 28 entries: index 2 is 6 + 3 = 9, the opening depth, index 10 is 21 and index 27 is 46-1/2.
const Items kWesternDepths{"   6",      "   7-1/2", "   9",      "   10-1/2", "   12",      "   13-1/2", "   15",
                           "   16-1/2", "   18",    "   19-1/2", "   21",     "   22-1/2",  "   24",     "   25-1/2",
                           "   27",     "   28-1/2", "   30",    "   31-1/2", "   33",      "   34-1/2", "   36",
                           "   37-1/2", "   39",    "   40-1/2", "   42",     "   43-1/2",  "   45",     "   46-1/2"};
// These continue the 1-1/2 in. step from 48 (i = 28) to 54 (i = 32). The picker lists them only as
// it first opens, at positions 28 to 32.
const Items kDeepWesternDepths{"   48", "   49-1/2", "   51", "   52-1/2", "   54"};
// 28 entries: index 1 is 5.5 + 1.375 = 6-7/8 and index 4 is 11.
const Items kSouthernDepths{"   5-1/2",  "   6-7/8",  "   8-1/4",  "   9-5/8",  "   11",     "   12-3/8", "   13-3/4",
                            "   15-1/8", "   16-1/2", "   17-7/8", "   19-1/4", "   20-5/8", "   22",     "   23-3/8",
                            "   24-3/4", "   26-1/8", "   27-1/2", "   28-7/8", "   30-1/4", "   31-5/8", "   33",
                            "   34-3/8", "   35-3/4", "   37-1/8", "   38-1/2", "   39-7/8", "   41-1/4", "   42-5/8"};

// Every test starts with the notch tool open. A test then picks a member and opens the picker
// through OpenFor.
class StdSizesPickerTest : public NotchMemberTest {
protected:
    void SetUp() override
    {
        OpenTool();
    }
    // The tests pass 0 for a sawn member and 2 for a glu-lam one. The member is chosen before the
    // picker opens because the frame and lists the picker shows depend on it.
    forms::Form& OpenFor(std::int16_t member)
    {
        ChooseMember(member);
        return OpenPicker();
    }
    // A net size is read as the caption text of a label on the picker; an empty caption means that
    // size is not set.
    std::string Net(std::string_view label) { return Picker(label).Caption(); }
};

TEST_F(StdSizesPickerTest, ASawnMemberOpensAt2x10AndInsertsItAtOnce)
{
    // A sawn member opens at 2x10: breadth 1.5 (2 less 1/2), and depth 9.25 (10 less 3/4, since 10
    // falls in the 8 to 16 in. band for 2x to 4x stock).
    forms::Form& picker = OpenFor(0);
    EXPECT_TRUE(picker.Visible());
    // The caption is compared exactly, blanks included.
    EXPECT_EQ(picker.Caption(), "Kelvorin    Standard Member Sizes ");
    EXPECT_TRUE(Picker("SSFrame").Visible());
    EXPECT_FALSE(Picker("GLBFrame").Visible());
    EXPECT_EQ(Picker("SSFrame").Caption(), "Solid Sawn Wood");
    EXPECT_EQ(ListOf("BreadthSSList"), kSawnBreadths);
    EXPECT_EQ(ListOf("DepthSSList"), kSawnDepths);
    EXPECT_EQ(Picker("BreadthSSList").ListIndex(), 0);
    EXPECT_EQ(Picker("DepthSSList").ListIndex(), 3);
    EXPECT_EQ(Net("NetBreadthLabel"), "1.5");
    EXPECT_EQ(Net("NetDepthLabel"), "9.25");

    // Command1 inserts from the sawn frame: both net sizes go into the tool's boxes and the picker
    // unloads, with no choice made first.
    forms::user::Click(Picker("Command1"));
    EXPECT_EQ(ToolText("breadthtextbox"), "1.5");
    EXPECT_EQ(ToolText("depthtextbox"), "9.25");
    EXPECT_FALSE(Loaded("StdSizesForm"));
}

// Every sawn depth under the last breadth of dimension lumber (4x) and the
// first of timbers (6x).
struct SawnDepthRow {
    // Gives the instance its test name through the generator lambda at the instantiation.
    const char* name;
    // A position in DepthSSList, not a depth in inches.
    std::int16_t depth;
    // The net depth expected under the 4x breadth; under_6x is the one expected under 6x.
    const char* under_4x;
    const char* under_6x;
};

class SawnNetDepthTest : public StdSizesPickerTest, public ::testing::WithParamInterface<SawnDepthRow> {};

TEST_P(SawnNetDepthTest, FollowsTheBreadthsSizeClass)
{
    OpenFor(0);
    // The depth is chosen again after each breadth because a new sawn breadth clears the depth
    // selection.
    Choose("BreadthSSList", 2);
    Choose("DepthSSList", GetParam().depth);
    EXPECT_EQ(Net("NetBreadthLabel"), "3.5");
    EXPECT_EQ(Net("NetDepthLabel"), GetParam().under_4x);
    Choose("BreadthSSList", 3);
    Choose("DepthSSList", GetParam().depth);
    EXPECT_EQ(Net("NetBreadthLabel"), "5.5");
    EXPECT_EQ(Net("NetDepthLabel"), GetParam().under_6x);
}

// Nominal8 at position 2 gives 7.25 under 4x (8 less 3/4) but 7.5 under 6x (8 less 1/2). At 4, 6
// and from 18 in. up the two classes agree.
INSTANTIATE_TEST_SUITE_P(EveryDepth, SawnNetDepthTest,
                         ::testing::Values(SawnDepthRow{"Nominal4", 0, "3.5", "3.5"},
                                           SawnDepthRow{"Nominal6", 1, "5.5", "5.5"},
                                           SawnDepthRow{"Nominal8", 2, "7.25", "7.5"},
                                           SawnDepthRow{"Nominal10", 3, "9.25", "9.5"},
                                           SawnDepthRow{"Nominal12", 4, "11.25", "11.5"},
                                           SawnDepthRow{"Nominal14", 5, "13.25", "13.5"},
                                           SawnDepthRow{"Nominal16", 6, "15.25", "15.5"},
                                           SawnDepthRow{"Nominal18", 7, "17.5", "17.5"},
                                           SawnDepthRow{"Nominal20", 8, "19.5", "19.5"},
                                           SawnDepthRow{"Nominal22", 9, "21.5", "21.5"},
                                           SawnDepthRow{"Nominal24", 10, "23.5", "23.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StdSizesPickerTest, SawnBreadthsGiveTheirNetSizes)
{
    OpenFor(0);
    // Every sawn breadth nets 1/2 in. under nominal: 3x gives 2.5 and 16x gives 15.5. The streamed
    // list item names the position that failed.
    const char* nets[] = {"1.5", "2.5", "3.5", "5.5", "7.5", "9.5", "11.5", "13.5", "15.5"};
    for (std::int16_t position = 0; position < 9; ++position) {
        Choose("BreadthSSList", position);
        EXPECT_EQ(Net("NetBreadthLabel"), nets[position]) << kSawnBreadths[position];
    }
    // With a 2x breadth, position 7 (18 in.) checks the edge of the depth bands: from 18 in. the
    // drop is 1/2 in., so 17.5 and not 17.25.
    Choose("BreadthSSList", 0);
    Choose("DepthSSList", 7);
    EXPECT_EQ(Net("NetDepthLabel"), "17.5");  // 2x18
}

TEST_F(StdSizesPickerTest, ANewBreadthAfterTheDepthLeavesTheDepthToChooseAgain)
{
    // The depth box holds 7.25 before the picker opens, so the test can show that Insert writes an
    // empty depth over it.
    Run([&] { Tool("depthtextbox").SetText("7.25"); });
    OpenFor(0);
    Choose("DepthSSList", 4);
    EXPECT_EQ(Net("NetDepthLabel"), "11.25");
    // Position 4 is 8x. Choosing it after the depth blanks the net depth and sets the depth
    // selection to -1.
    Choose("BreadthSSList", 4);
    EXPECT_EQ(Net("NetDepthLabel"), "");
    EXPECT_EQ(Picker("DepthSSList").ListIndex(), -1);

    // Insert writes the 8x net, 7.5, and an empty depth.
    forms::user::Click(Picker("Command1"));
    EXPECT_EQ(ToolText("breadthtextbox"), "7.5");
    EXPECT_EQ(ToolText("depthtextbox"), "");
}

TEST_F(StdSizesPickerTest, AGlulamMemberOpensAt3And1EighthBy9With33Depths)
{
    // A glu-lam member opens on western species at 3-1/8 by 9: breadth index 1 nets 3.125, and
    // depth index 2 is 6 + 1.5 * 2 = 9.
    forms::Form& picker = OpenFor(2);
    EXPECT_TRUE(picker.Visible());
    EXPECT_FALSE(Picker("SSFrame").Visible());
    EXPECT_TRUE(Picker("GLBFrame").Visible());
    EXPECT_EQ(Picker("GLBFrame").Caption(), "GLu-Lam Beams");
    // A set option reads nonzero, so the test asks only that the value is not 0.
    EXPECT_NE(Picker("WesternGLBOption").Value(), 0);
    EXPECT_EQ(Picker("SoPineGLBOption").Value(), 0);
    EXPECT_EQ(ListOf("BreadthGLBList"), kWesternBreadths);
    // The opening list is the 28 regular depths followed by the five deep ones.
    Items opening = kWesternDepths;
    opening.insert(opening.end(), kDeepWesternDepths.begin(), kDeepWesternDepths.end());
    EXPECT_EQ(ListOf("DepthGLBList"), opening);
    // The count is checked on its own, 28 + 5 = 33, so a wrong length is reported plainly.
    EXPECT_EQ(ListOf("DepthGLBList").size(), 33u);
    EXPECT_EQ(Picker("BreadthGLBList").ListIndex(), 1);
    EXPECT_EQ(Picker("DepthGLBList").ListIndex(), 2);
    EXPECT_EQ(Net("NetGLBBreadth"), "3.125");
    EXPECT_EQ(Net("NetGLBDepth"), "9");
}

// The five deepest western depths, listed only at opening, take their
// nominal depth as decimal as every other western depth does.
TEST_F(StdSizesPickerTest, TheDeepestWesternDepthsInsertTheirOwnDepth)
{
    OpenFor(2);
    const char* decimals[] = {"48", "49.5", "51", "52.5", "54"};
    for (std::int16_t i = 0; i < 5; ++i) {
        // Positions 28 to 32 reach the deep entries.
        Choose("DepthGLBList", static_cast<std::int16_t>(28 + i));
        EXPECT_EQ(Net("NetGLBDepth"), decimals[i]) << kDeepWesternDepths[i];
    }
    // Command3 inserts from the glu-lam frame: the opening breadth 3.125 and the last depth
    // chosen, 54.
    forms::user::Click(Picker("Command3"));
    EXPECT_EQ(ToolText("breadthtextbox"), "3.125");
    EXPECT_EQ(ToolText("depthtextbox"), "54");
}

TEST_F(StdSizesPickerTest, SouthernPineOffersTenBreadthsAnd28Depths)
{
    OpenFor(2);
    // Changing species blanks both nets and both selections and refills the lists.
    forms::user::Click(Picker("SoPineGLBOption"));
    EXPECT_EQ(Net("NetGLBBreadth"), "");
    EXPECT_EQ(Net("NetGLBDepth"), "");
    EXPECT_EQ(ListOf("BreadthGLBList"), kSouthernBreadths);
    EXPECT_EQ(ListOf("DepthGLBList"), kSouthernDepths);
    EXPECT_EQ(Picker("BreadthGLBList").ListIndex(), -1);
    EXPECT_EQ(Picker("DepthGLBList").ListIndex(), -1);

    // Breadth position 4 is 5x, net 5; depth position 4 is 5.5 + 1.375 * 4 = 11.
    Choose("BreadthGLBList", 4);
    Choose("DepthGLBList", 4);
    EXPECT_EQ(Net("NetGLBBreadth"), "5");
    EXPECT_EQ(Net("NetGLBDepth"), "11");
    // 5.5 + 1.375 * 27 = 5.5 + 37.125 = 42.625.
    Choose("DepthGLBList", 27);
    EXPECT_EQ(Net("NetGLBDepth"), "42.625");
    Choose("DepthGLBList", 1);
    EXPECT_EQ(Net("NetGLBDepth"), "6.875");
    // Depth 4 is chosen again before Insert, so 11 is written rather than the 6.875 shown last.
    Choose("DepthGLBList", 4);
    forms::user::Click(Picker("Command3"));
    EXPECT_EQ(ToolText("breadthtextbox"), "5");
    EXPECT_EQ(ToolText("depthtextbox"), "11");
}

TEST_F(StdSizesPickerTest, TheWesternOptionRefillsTo28Depths)
{
    OpenFor(2);
    forms::user::Click(Picker("SoPineGLBOption"));
    // Going back to western lists only the 28 regular depths. Position 27, the last, gives 6 +
    // 40.5 = 46.5.
    forms::user::Click(Picker("WesternGLBOption"));
    EXPECT_EQ(ListOf("BreadthGLBList"), kWesternBreadths);
    EXPECT_EQ(ListOf("DepthGLBList"), kWesternDepths);
    Choose("DepthGLBList", 27);
    EXPECT_EQ(Net("NetGLBDepth"), "46.5");
    Choose("DepthGLBList", 4);
    EXPECT_EQ(Net("NetGLBDepth"), "12");
}

TEST_F(StdSizesPickerTest, GlulamBreadthsGiveTheNetSizesOfTheirSpecies)
{
    OpenFor(2);
    // Each glu-lam net breadth is its listed size as a decimal: 3-1/8 gives 3.125 and 12-3/4 gives
    // 12.75.
    const char* western[] = {"2.5", "3.125", "3.5", "5.125", "5.5", "6.75", "8.75", "10.75", "12.75"};
    for (std::int16_t position = 0; position < 9; ++position) {
        Choose("BreadthGLBList", position);
        EXPECT_EQ(Net("NetGLBBreadth"), western[position]) << kWesternBreadths[position];
    }
    forms::user::Click(Picker("SoPineGLBOption"));
    // The southern list holds 3x, 5x, 8-1/2x and 10-1/2x, which the western list lacks, so its
    // positions differ.
    const char* southern[] = {"2.5", "3", "3.125", "3.5", "5", "5.125", "5.5", "6.75", "8.5", "10.5"};
    for (std::int16_t position = 0; position < 10; ++position) {
        Choose("BreadthGLBList", position);
        EXPECT_EQ(Net("NetGLBBreadth"), southern[position]) << kSouthernBreadths[position];
    }
}

TEST_F(StdSizesPickerTest, AGlulamBreadthAfterTheDepthKeepsTheDepth)
{
    OpenFor(2);
    // Unlike a sawn breadth, a new glu-lam breadth keeps the depth: index 10 stays selected and
    // nets 6 + 15 = 21.
    Choose("DepthGLBList", 10);
    Choose("BreadthGLBList", 5);
    EXPECT_EQ(Net("NetGLBBreadth"), "6.75");
    EXPECT_EQ(Net("NetGLBDepth"), "21");
    EXPECT_EQ(Picker("DepthGLBList").ListIndex(), 10);
}

TEST_F(StdSizesPickerTest, CancelLeavesTheToolAsItWas)
{
    // Command2 cancels the sawn frame and Command4 the glu-lam frame, so the member is chosen to
    // match each one.
    for (const char* cancel : {"Command2", "Command4"}) {
        OpenFor(cancel == std::string("Command2") ? 0 : 2);
        // The boxes are set while the picker is open, so cancelling must leave these values in
        // place.
        Run([&] {
            Tool("breadthtextbox").SetText("3.5");
            Tool("depthtextbox").SetText("11.25");
        });
        forms::user::Click(Picker(cancel));
        EXPECT_FALSE(Loaded("StdSizesForm")) << cancel;
        EXPECT_EQ(ToolText("breadthtextbox"), "3.5") << cancel;
        EXPECT_EQ(ToolText("depthtextbox"), "11.25") << cancel;
    }
}

// The tool's entry rules judge the box that has the focus, so each box
// takes the focus before its text: as the text changes, the box being
// written is the focused one.
TEST_F(StdSizesPickerTest, InsertFocusesEachBoxBeforeSettingIt)
{
    // Records, at each change, which box changed and whether it had the focus.
    std::vector<std::string> focusedAtChange;
    for (const char* name : {"breadthtextbox", "depthtextbox"}) {
        forms::Control& box = Tool(name);
        // The box's earlier handler is copied into the lambda and still called, so the tool's own
        // response to the change still runs.
        box.on_change = [&focusedAtChange, handler = box.on_change](forms::Control& changed) {
            focusedAtChange.push_back(changed.Name() + (changed.HasFocus() ? " focused" : " not focused"));
            if (handler) handler(changed);
        };
    }
    for (std::int16_t member : {std::int16_t{0}, std::int16_t{2}}) {
        OpenFor(member);
        // Cleared after the picker opens, so only the changes Insert makes are recorded.
        focusedAtChange.clear();
        forms::user::Click(Picker(member == 0 ? "Command1" : "Command3"));
        // Insert makes exactly two changes, breadth first, each while its box has the focus, and
        // the depth box keeps the focus afterwards.
        EXPECT_EQ(focusedAtChange, (Items{"breadthtextbox focused", "depthtextbox focused"})) << member;
        EXPECT_TRUE(Tool("depthtextbox").HasFocus()) << member;
        EXPECT_FALSE(Loaded("StdSizesForm"));
    }
}

}  // namespace
}  // namespace kelvorin::testing
