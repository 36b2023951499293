// "OK Calc" for an SCL product of the makers' list: the size buttons' depths
// found by repeated checks of the SCL double. Every depth a button keeps has
// been checked for its own breadth and passed; down at most seven moves
// while the next smaller depth passes, up at most four from a depth that
// fails, every move checked; a check that does not complete fails and its
// next sizes are not used. A search that cannot go on keeps the last depth
// that passed, and empties its button only when no depth of it passed.

#include <gtest/gtest.h>

#include "custom/scl_button_sizing.h"
#include "custom/scl_depth_removals.h"
#include "custom_form_fixture.h"
#include "scl/scl_beam_check.h"
#include "wood/member_verdict.h"

namespace kelvorin::testing {
namespace {

constexpr std::int16_t kTimberStrand = 11;  // no depth removed

class SclSizingTest : public CustomFormTest {
protected:
    void SetUp() override
    {
        CustomFormTest::SetUp();
        Scl(kTimberStrand);
        UseDoubles();
        Values();
    }
    std::string Caption(std::int16_t i) { return Ctl2("LVLbut", i).Caption(); }
    // Every caption left has passed a check of its own breadth.
    void ExpectEveryCaptionChecked()
    {
        for (std::int16_t i = 0; i < 5; ++i) {
            if (Caption(i).empty()) continue;
            EXPECT_TRUE(scl.PassedCheck(Ctl2("LVLab", i).Caption(), Caption(i))) << "LVLbut(" << i << ") "
                                                                                  << Caption(i);
        }
    }
};

struct SizingCase {
    const char* name;
    std::string start;
    std::string pass_from;  // every depth from this one up passes; empty: none
    std::set<std::string> claims_smaller_passes;
    std::map<std::string, wood::CheckEnd> ends;
    std::string caption;
    std::vector<std::string> checked;
};

// The series: 5-1/2, 7-1/4, 9-1/4, 11-1/4, 11-7/8, 14, 16, 18, 20, 22, 24.
const SizingCase kSizingCases[] = {
    {"EmptyStartIsNeverChecked", "", "5-1/2", {}, {}, "", {}},
    {"PassingStartWithFailingSmallerStays", "11-7/8", "11-7/8", {}, {}, "11-7/8", {"11-7/8"}},
    {"DownOneDepthPerCheck", "14", "9-1/4", {}, {}, "9-1/4", {"14", "11-7/8", "11-1/4", "9-1/4"}},
    {"DownAtMostSevenMovesTheSeventhChecked", "24", "5-1/2", {}, {}, "11-1/4",
     {"24", "22", "20", "18", "16", "14", "11-7/8", "11-1/4"}},
    {"TheDepthTheDownPhaseEndsOnIsJudged", "14", "14", {"14"}, {}, "14", {"14", "11-7/8", "14"}},
    {"FailingStartMovesUpEachDepthChecked", "11-1/4", "16", {}, {}, "16", {"11-1/4", "11-7/8", "14", "16"}},
    {"TheFourthMoveUpIsCheckedLikeTheOthers", "9-1/4", "16", {}, {}, "16",
     {"9-1/4", "11-1/4", "11-7/8", "14", "16"}},
    {"NoPassingDepthWithinFourMovesUpEmpties", "9-1/4", "18", {}, {}, "",
     {"9-1/4", "11-1/4", "11-7/8", "14", "16"}},
    {"TheEndOfTheSeriesEmpties", "22", "", {}, {}, "", {"22", "24"}},
    {"AFailedCheckFailsAndOffersNoNextSize", "14", "14", {}, {{"14", wood::CheckEnd::Failed}}, "", {"14"}},
    {"ARefusedCheckFailsAndOffersNoNextSize", "11-7/8", "14", {}, {{"11-7/8", wood::CheckEnd::Refused}}, "",
     {"11-7/8"}},
    {"AFailedCheckOnTheWayDownKeepsTheDepthAbove", "14", "11-7/8", {}, {{"11-7/8", wood::CheckEnd::Failed}},
     "14", {"14", "11-7/8"}},
    {"ARefusedCheckOnTheWayDownKeepsTheDepthAbove", "14", "11-7/8", {}, {{"11-7/8", wood::CheckEnd::Refused}},
     "14", {"14", "11-7/8"}},
    {"ARefusedCheckKeepsTheLastOfSeveralPassingDepths", "18", "11-7/8", {},
     {{"11-7/8", wood::CheckEnd::Refused}}, "14", {"18", "16", "14", "11-7/8"}},
    {"TheUpLimitBelowAPassingDepthKeepsIt", "14", "14", {"14", "11-7/8", "11-1/4", "9-1/4", "7-1/4"}, {}, "14",
     {"14", "11-7/8", "11-1/4", "9-1/4", "7-1/4", "5-1/2", "7-1/4", "9-1/4", "11-1/4", "11-7/8"}},
};

class SclSizingCaseTest : public SclSizingTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(SclSizingCaseTest, OneButton)
{
    const SizingCase& c = GetParam();
    if (!c.pass_from.empty()) scl.PassFrom(c.pass_from);
    scl.claims_smaller_passes = c.claims_smaller_passes;
    scl.ends = c.ends;
    scl.preliminary = {"", c.start, "", "", ""};
    OkCalc();
    EXPECT_EQ(scl.preliminary_runs, 1);
    EXPECT_EQ(Caption(1), c.caption);
    EXPECT_EQ(scl.DepthsChecked(), c.checked);
    ExpectEveryCaptionChecked();
    EXPECT_TRUE(platform.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Moves, SclSizingCaseTest, ::testing::ValuesIn(kSizingCases),
                         [](const ::testing::TestParamInfo<SizingCase>& info) { return info.param.name; });

TEST_F(SclSizingTest, ButtonsAreSizedInOrderEachForItsOwnBreadth)
{
    scl.PassFrom("11-7/8");
    scl.preliminary = {"14", "", "9-1/4", "11-7/8", "24"};
    OkCalc();
    EXPECT_EQ(Caption(0), "11-7/8");
    EXPECT_EQ(Caption(1), "");
    EXPECT_EQ(Caption(2), "11-7/8");
    EXPECT_EQ(Caption(3), "11-7/8");
    EXPECT_EQ(Caption(4), "11-7/8");  // 24 down six depths
    ExpectEveryCaptionChecked();
    ASSERT_FALSE(scl.checked.empty());
    EXPECT_EQ(scl.checked.front().breadth, Ctl2("LVLab", 0).Caption());
    EXPECT_EQ(scl.checked.back().breadth, Ctl2("LVLab", 4).Caption());
    // Outside Load and Print the boxes are emptied for the user's choice.
    EXPECT_EQ(Text2("Text5"), "");
    EXPECT_EQ(Text2("Text6"), "");
    EXPECT_EQ(Text2("Text7"), "");
    EXPECT_EQ(Caption2("Label16"), "");
    EXPECT_EQ(Form2().DefaultButton(), &Ctl2("CmdTest"));
    EXPECT_TRUE(Ctl2("CmdTest").Enabled());
}

TEST_F(SclSizingTest, LoadAndPrintKeepsTheLastSizePressed)
{
    app.session.load_and_print_flag = -1;
    Run([&] { Ctl2("CmdTest").SetEnabled(false); });
    scl.PassFrom("14");
    scl.preliminary = {"", "14", "", "16", ""};
    OkCalc();
    EXPECT_EQ(Text2("Text6"), Ctl2("LVLab", 3).Caption());
    EXPECT_EQ(Text2("Text7"), "14");  // 16 passed, and so did 14 below it
    EXPECT_TRUE(Ctl2("CmdTest").Enabled());
}

TEST_F(SclSizingTest, NoDepthLeftShowsTheMessageAndMoreSizesEmpties)
{
    Run([&] {
        Ctl2("Moresizes").SetCaption("Non-std NOMINAL timber sizes");
        Ctl2("Label16").SetCaption("stale");
    });
    scl.preliminary = {"14", "", "", "", "24"};
    OkCalc();
    EXPECT_EQ(Caption2("Label16"),
              "No beam depths in this breadth group meet the requirements (too large or too small).  You may enter a "
              "specific depth to test, select a different breadth group, or specify new values for Fb, Fv, Fc, and E "
              "above.");
    EXPECT_EQ(Caption2("Moresizes"), "");
    EXPECT_EQ(Caption2("Label20"),
              "Click on a button below, or type in any valid Kelvorin breadth and depth.  Select 'OK' to test it.");
    EXPECT_FALSE(Ctl2("Label33").Visible());
}

TEST_F(SclSizingTest, Product22RemovesTwentyFourFromItsSecondButtonOnly)
{
    Run([&] { Ctl2("Combo1").SetListIndex(22); });
    Values();  // in place of the product's own
    scl.PassFrom("24");
    scl.preliminary = {"", "24", "24", "", ""};
    OkCalc();
    EXPECT_EQ(Caption(1), "");
    EXPECT_EQ(Caption(2), "24");
    EXPECT_EQ(Caption2("Label16"), "");
}

// A fault no check traps ends "OK Calc" with its message; what was done
// before it stays.
TEST_F(SclSizingTest, AFaultEndsSizingWithItsMessage)
{
    scl.PassFrom("11-7/8");
    scl.faults.insert("9-1/4");
    scl.preliminary = {"14", "9-1/4", "16", "", ""};
    OkCalc();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error form 2, entering values"});
    EXPECT_EQ(LastMessage().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(Caption(0), "11-7/8");
    EXPECT_EQ(Caption(2), "16");  // never reached
    EXPECT_TRUE(Showing("Form2"));
}

// With the real check every depth a button keeps passes the one verdict,
// and its next smaller depth does not (the beam: 12 ft, 200 plf; 1,200 psi).
TEST_F(SclSizingTest, WithTheRealCheckEveryCaptionPassesAndItsSmallerDepthDoesNot)
{
    Run([&] {
        custom::InstallOkCommands(app, Form2());
        Ctl2("LVLbut", 0).SetCaption("14");  // left from an earlier product
    });
    OkCalc();
    int kept = 0;
    for (std::int16_t i = 0; i < 5; ++i) {
        if (Caption(i).empty()) continue;
        ++kept;
        wood::CheckOutcome outcome;
        Run([&] {
            Ctl2("Text6").SetText(Caption2("LVLab", i));
            Ctl2("Text7").SetText(Caption(i));
            outcome = scl::CalculateSclBeam(app);
        });
        EXPECT_TRUE(wood::JudgeMember(app, outcome).Passes()) << i << " " << Caption(i);
        EXPECT_NE(app.size_search.next_smaller_passes_flag, -1) << i << " " << Caption(i);
    }
    EXPECT_GE(kept, 1);
}

// Each row of the removal table: a depth it names goes from the buttons it
// names, and stays on a button it does not name.
struct RemovalCase {
    int product;
    int button;
    const char* depth;
    bool removed;
};

TEST(SclDepthRemovals, EachRowOfTheTable)
{
    const RemovalCase cases[] = {
        {0, 0, "5-1/4", true},  {0, 4, "24", true},    {0, 1, "24", false},   {0, 0, "18", false},
        {1, 1, "5-1/4", true},  {1, 2, "5-1/4", true}, {1, 3, "7-1/4", true}, {1, 2, "7-1/4", false},
        {2, 0, "16", true},     {2, 1, "16", false},   {3, 4, "18", true},    {3, 2, "18", false},
        {3, 2, "7-1/4", true},  {3, 0, "24", true},    {4, 4, "16", true},    {4, 1, "5-1/2", true},
        {5, 0, "22", true},     {5, 3, "22", false},   {6, 0, "20", true},    {6, 3, "5-1/2", true},
        {6, 3, "20", false},    {7, 0, "16", true},    {8, 0, "18", true},    {9, 0, "24", true},
        {10, 0, "24", false},   {11, 0, "5-1/2", false}, {12, 0, "16", false}, {13, 0, "16", true},
        {13, 1, "18", true},    {13, 2, "18", false},  {14, 0, "16", true},   {14, 4, "18", true},
        {14, 1, "16", false},   {15, 0, "24", false},  {16, 0, "16", true},   {17, 0, "20", true},
        {17, 0, "16", false},   {18, 0, "24", false},  {19, 0, "11-7/8", true}, {19, 1, "11-7/8", false},
        {20, 0, "16", true},    {20, 3, "16", false},  {20, 3, "22", true},   {21, 0, "18", true},
        {21, 4, "24", true},    {22, 1, "30", true},   {22, 1, "11-1/4", true}, {22, 2, "9-1/4", true},
        {22, 3, "5-1/2", true}, {22, 2, "24", false},  {22, 0, "5-1/2", false}, {25, 0, "5-1/2", true},
        {25, 3, "30", true},    {25, 2, "24", false},  {25, 4, "20", false},  {23, 0, "24", false},
    };
    for (const RemovalCase& c : cases) {
        EXPECT_EQ(custom::SclDepthRemoved(c.product, c.button, c.depth), c.removed)
            << "product " << c.product << ", LVLbut(" << c.button << ") " << c.depth;
    }
}

}  // namespace
}  // namespace kelvorin::testing
