// The size step buttons on the test report: each family with the wood
// check for real and a double of the SCL check, the enabling they leave,
// and a step whose check is refused.

#include <gtest/gtest.h>

#include "criteria/accepted_criteria.h"
#include "report/size_steps.h"
#include "report_fixture.h"

namespace kelvorin::testing {
namespace {

using report::StepButtons;

class SizeStepTest : public ReportTest {
protected:
    // A member tested from the selection form, the report shown anew.
    void Test(const std::string& breadth, const std::string& depth, const std::string& species = "DF-L #1")
    {
        // Leaving for Form3 first means the member is entered with the selection form showing and
        // any earlier report hidden, as after pressing "OK Test".
        Leave("Form3");
        Member(breadth, depth, species);
        // ASSERT in a void helper only returns from the helper; the message names the size, so a
        // failing call among several in one test is identified.
        ASSERT_TRUE(Check().Completed()) << breadth << " by " << depth;
        ASSERT_TRUE(Showing("Form5"));
    }
    // The user goes back to the form that proposes members, as "OK Test"
    // is pressed there.
    void Leave(const char* to)
    {
        // Run wraps the form changes. Form5 is hidden only if it is loaded, so Leave also works
        // before the report was ever shown.
        Run([&] {
            Form(to).Show();
            if (Loaded("Form5")) Form5().Hide();
        });
    }
    // Presses a button through the simulated user click. The SCL tests instead call a step
    // function directly inside Run.
    void Press(const char* button) { forms::user::Click(Ctl(button)); }
    std::string Size()
    {
        // Joins Form3's breadth and depth boxes, so "2x" and "12" read "2x by 12", the form every
        // expectation below uses.
        return Form("Form3").Ctl("Text1").Text() + " by " + Form("Form3").Ctl("Text2").Text();
    }
    // Depth +, Depth -, Breadth +, Breadth -.
    StepButtons Buttons() { return report::ReadStepButtons(app); }
};

TEST_F(SizeStepTest, DepthUpChecksTheNextDepthAndRefills)
{
    Calculate();
    Test("2x", "10");
    // The next larger depth is asserted first, so a wrong result points at the step and not at the
    // search.
    ASSERT_EQ(app.size_search.next_larger_size_text, "12");
    Press("CmdNextSize");
    EXPECT_EQ(Size(), "2x by 12");
    EXPECT_EQ(Caption("DisplayChoice"), "2x 12  DF-L #1");
    EXPECT_EQ(Caption("SectionProp"), "31.64");  // 1.5 x 11.25^2 / 6
    EXPECT_EQ(Buttons(), (StepButtons{true, true, true, false}));  // "2x": closing rule 2
    // After the step the selection counts as not saved.
    EXPECT_FALSE(app.selection.saved_selection_flag);
}

// At 14, the largest 2x depth, there is no larger size text, so the button is shown disabled.
TEST_F(SizeStepTest, DepthUpAtTheLargestDepthChangesNothingButTheButtons)
{
    Calculate();
    Test("2x", "14");
    ASSERT_EQ(app.size_search.next_larger_size_text, "");
    const std::string before = Caption("SectionProp");
    ASSERT_FALSE(Ctl("CmdNextSize").Enabled());  // as shown; the step itself:
    // Called directly, because pressing a disabled button would not reach the step.
    Run([&] { report::StepDepthUp(app); });
    EXPECT_EQ(Size(), "2x by 14");
    EXPECT_EQ(Caption("SectionProp"), before);
    // All four buttons end enabled here, unlike after a real step, where closing rules disable
    // some.
    EXPECT_EQ(Buttons(), (StepButtons{true, true, true, true}));
}

// Stepping 6 down to 4 reaches the smallest depth, so Depth - goes off; Breadth - is off for "2x".
TEST_F(SizeStepTest, DepthDownToTheSmallestDepth)
{
    Calculate();
    Test("2x", "6");
    Press("CmdNextSizeDn");
    EXPECT_EQ(Size(), "2x by 4");
    EXPECT_EQ(Caption("DisplayChoice"), "2x 4  DF-L #1");
    EXPECT_EQ(Buttons(), (StepButtons{true, false, true, false}));
}

// At 8x by 8, Depth - and Breadth + go off. At 6x by 6, Breadth - goes off as well.
TEST_F(SizeStepTest, DepthDownOntoSquareTimbers)
{
    Calculate();
    Test("8x", "10");
    Press("CmdNextSizeDn");
    EXPECT_EQ(Size(), "8x by 8");
    EXPECT_EQ(Buttons(), (StepButtons{true, false, false, true}));
    // Test re-enters a member through Form3, so the second case starts from a fresh check.
    Test("6x", "8");
    Press("CmdNextSizeDn");
    EXPECT_EQ(Size(), "6x by 6");
    EXPECT_EQ(Buttons(), (StepButtons{true, false, false, false}));
}

TEST_F(SizeStepTest, BreadthDownWalksTheSeriesAtOneDepth)
{
    Calculate();
    Test("12x", "14");
    // Each row is the breadth expected after one more Breadth - press, with the buttons it leaves.
    // The built-up "(n) 2x" sizes fall between 6x and 2x. Depth + is off at each of them and at
    // 2x, and Breadth - is off at 2x.
    const std::vector<std::pair<std::string, StepButtons>> steps{
        {"10x", {true, true, true, true}},     {"8x", {true, true, true, true}},
        {"6x", {true, true, true, true}},      {"(4) 2x", {false, true, true, true}},
        {"(3) 2x", {false, true, true, true}}, {"4x", {true, true, true, true}},
        {"(2) 2x", {false, true, true, true}}, {"2x", {false, true, true, false}},
    };
    // Each press starts from the previous row's result, so the table's order is the series order.
    for (const auto& [breadth, buttons] : steps) {
        Press("CmdNextWidthDn");
        EXPECT_EQ(Size(), breadth + " by 14");
        EXPECT_EQ(Caption("DisplayChoice"), breadth + " 14  DF-L #1");
        EXPECT_EQ(Buttons(), buttons) << breadth;
    }
}

// Breadth + from a built-up "(4) 2x" goes to 6x at the same depth, and from 12x by 14 to 14x by
// 14. Both leave Depth - and Breadth + off.
TEST_F(SizeStepTest, BreadthUpIntoTheTimbers)
{
    Calculate();
    Test("(4) 2x", "6");
    Press("CmdNextWidth");
    EXPECT_EQ(Size(), "6x by 6");
    EXPECT_EQ(Buttons(), (StepButtons{true, false, false, true}));
    Test("12x", "14");
    Press("CmdNextWidth");
    EXPECT_EQ(Size(), "14x by 14");
    EXPECT_EQ(Buttons(), (StepButtons{true, false, false, true}));
}

TEST_F(SizeStepTest, ARefusedStepPutsTheMemberBeforeItBack)
{
    Calculate();
    Test("6x", "6");
    // These readings are taken before the press, so the restore can be compared field by field.
    const float s_before = app.member_section.s;
    const std::string shown = Caption("SectionProp");
    const StepButtons buttons_before = Buttons();
    // 8x6 is no standard size: the check refuses it with its own message.
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::nullopt, std::string("Kelvorin"), std::nullopt, std::nullopt});
    Press("CmdNextWidth");
    EXPECT_EQ(Size(), "6x by 6");
    EXPECT_FLOAT_EQ(app.member_section.s, s_before);
    EXPECT_EQ(app.member_section.size_class, "6x");
    EXPECT_EQ(Caption("SectionProp"), shown);
    EXPECT_EQ(Caption("DisplayChoice"), "6x 6  DF-L #1");
    EXPECT_EQ(Buttons(), buttons_before);
}

TEST_F(SizeStepTest, ABuiltUpMemberDeeperThanItsSeriesIsRefusedAndPutBack)
{
    Calculate();
    Test("4x", "16");
    // Forced on so the press reaches the check and its refusal.
    Run([&] { Ctl("CmdNextWidth").SetEnabled(true); });  // shown disabled at "4x" by "16"
    const std::string shown = Caption("DisplayChoice");
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::nullopt, std::string("Kelvorin"), std::nullopt, std::nullopt});
    Press("CmdNextWidth");  // "(3) 2x" by "16" is no standard size
    EXPECT_EQ(Size(), "4x by 16");
    EXPECT_EQ(Caption("DisplayChoice"), shown);
    // The member section keeps the size class of the member before the step.
    EXPECT_EQ(app.member_section.size_class, "4x");
}

TEST_F(SizeStepTest, ARepetitiveUseRefusalPutsTheBuiltUpMemberBack)
{
    // Repetitive use is ticked and Ctr16 chosen before Calculate, so the refusal comes from that
    // rule and not from the size table.
    Tick("Rep", true);
    Choose("Ctr16");
    Calculate();
    Test("(4) 2x", "10");
    const std::string shown = Caption("SectionProp");
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string("do not qualify for Repetitive Use"), std::nullopt,
                            std::nullopt, std::nullopt});
    Press("CmdNextWidth");
    EXPECT_EQ(Size(), "(4) 2x by 10");
    // A "(4) 2x" member has the size class "2x", the one restored after the refusal.
    EXPECT_EQ(app.member_section.size_class, "2x");
    EXPECT_EQ(Caption("SectionProp"), shown);
}

// Starts every test from the custom values group, calculated, with the four custom values entered.
class CustomSizeStepTest : public SizeStepTest {
protected:
    void SetUp() override
    {
        SizeStepTest::SetUp();
        Group(kCustomValues);
        Calculate();
        CustomValues("1200", "180", "625", "1.6");
    }
    // Enters a round custom member on Form2 with "<diameter> in." as its size, sets the round
    // option and the diameter box, and asserts that the check completed.
    void Round(const std::string& diameter)
    {
        Leave("Form2");
        CustomMember("Wid6x", diameter + " in.", "Round");
        Run([&] {
            Form("Form2").Ctl("Roundoption").SetValue(true);
            Form("Form2").Ctl("Diam").SetText(diameter);
        });
        ASSERT_TRUE(Check().Completed());
    }
};

// 34 steps to 35 with Depth + still on. 36 is reached next and turns Depth + off. The breadth
// buttons stay off for a round member.
TEST_F(CustomSizeStepTest, RoundTimbersGrowByAnInchUpTo35)
{
    Round("34");
    Press("CmdNextSize");
    EXPECT_EQ(Form("Form2").Ctl("Diam").Text(), "35");
    EXPECT_EQ(Form("Form2").Ctl("Text6").Text(), "35 in.");
    EXPECT_EQ(Caption("DisplayChoice"), "35 in. Round  Custom grade");
    EXPECT_EQ(Buttons(), (StepButtons{true, true, false, false}));
    Press("CmdNextSize");
    EXPECT_EQ(Form("Form2").Ctl("Diam").Text(), "36");
    EXPECT_EQ(Buttons(), (StepButtons{false, true, false, false}));
}

// From 6.5 one inch down gives 5.5, and Depth - goes off there.
TEST_F(CustomSizeStepTest, RoundTimbersShrinkByAnInchDownTo6)
{
    Round("6.5");
    Press("CmdNextSizeDn");
    EXPECT_EQ(Form("Form2").Ctl("Diam").Text(), "5.5");
    EXPECT_EQ(Buttons(), (StepButtons{true, false, false, false}));
}

TEST_F(CustomSizeStepTest, ARoundMemberAfterOneWhoseSmallerDepthPassedShowsNoSmallerNote)
{
    CustomMember("Wid2x", "(3) 2x", "12");
    ASSERT_TRUE(Check().Completed());
    // A flag of -1 after the "(3) 2x" by 12 check goes with a non-empty smaller-size note.
    ASSERT_EQ(app.size_search.next_smaller_passes_flag, -1);
    ASSERT_NE(Caption("SmallChoice"), "");
    // The round member's check clears that note.
    Round("12");
    EXPECT_EQ(Caption("SmallChoice"), "");
}

// Breadth steps move Form2's size box "(2) 2x" to "(3) 2x" and back, and the selection form's box
// follows.
TEST_F(CustomSizeStepTest, CustomBreadthsStepThroughTheCustomValuesForm)
{
    CustomMember("Wid2x", "(2) 2x", "10");
    ASSERT_TRUE(Check().Completed());
    Press("CmdNextWidth");
    EXPECT_EQ(Form("Form2").Ctl("Text6").Text(), "(3) 2x");
    EXPECT_EQ(Size(), "(3) 2x by 10");
    Press("CmdNextWidthDn");
    EXPECT_EQ(Form("Form2").Ctl("Text6").Text(), "(2) 2x");
}

// The SCL check as a double: the product's depths, one result per depth.
class SclSizeStepTest : public SizeStepTest {
protected:
    // Group 7 is chosen, an earlier wood member fills the selection boxes, results are made
    // passing, and the criteria are accepted as "OK Calculate" would do.
    void SetUp() override
    {
        SizeStepTest::SetUp();
        Group(7);
        Member("2x", "10", "DF-L #2");  // an earlier wood member's boxes
        PassingResults();
        // The SCL group as "OK Calculate" accepts it.
        Run([&] { criteria::AcceptCriteria(app); });
    }
    // Fills Form2 with the product index, name, breadth and depth, shows the report, then sets the
    // depth neighbours.
    void Product(std::int16_t index, const std::string& breadth, const std::string& depth)
    {
        Run([&] {
            forms::Form& form2 = Form("Form2");
            form2.Ctl("Combo1").SetListIndex(index);
            form2.Ctl("Text5").SetText("SCL product");
            form2.Ctl("Text6").SetText(breadth);
            form2.Ctl("Text7").SetText(depth);
            Form5().Show();
        });
        SeriesAround(depth);
    }
    // The empty ends make the first and last depths have no smaller or larger neighbour. For
    // "11-7/8" the smaller becomes "9-1/4" and the larger "14". A depth not in the list, such as
    // "9-1/2", leaves both fields as they were.
    void SeriesAround(const std::string& depth)
    {
        const std::vector<std::string> series{"", "5-1/2", "7-1/4", "9-1/4", "11-7/8", "14", "16", "18", "20", ""};
        // Starting at 1 and stopping before the last entry keeps i - 1 and i + 1 inside the
        // vector.
        for (std::size_t i = 1; i + 1 < series.size(); ++i) {
            if (series[i] != depth) continue;
            app.size_search.next_smaller_size_text = series[i - 1];
            app.size_search.next_larger_size_text = series[i + 1];
        }
    }
    report::MemberChecks Checks()
    {
        report::MemberChecks checks;
        // The double counts its calls, recomputes the neighbours from the depth the step has just
        // put in Text7, and refuses only when refuse is set.
        checks.scl = [this](state::App&) {
            ++scl_checks;
            SeriesAround(Form("Form2").Ctl("Text7").Text());
            wood::CheckOutcome outcome;
            if (refuse) outcome.Refuse("refused");
            return outcome;
        };
        return checks;
    }
    void Step(void (*step)(state::App&, const report::MemberChecks&))
    {
        // The step function gets the double directly, without the report's button.
        Run([&] { step(app, Checks()); });
    }
    int scl_checks = 0;
    bool refuse = false;
};

TEST_F(SclSizeStepTest, DepthUpStepsAlongTheProductsDepths)
{
    Product(2, "(2) 1-3/4x", "11-7/8");
    Step(report::StepDepthUp);
    EXPECT_EQ(scl_checks, 1);
    EXPECT_EQ(Form("Form2").Ctl("Text7").Text(), "14");
    EXPECT_EQ(Caption("DisplayChoice"), "(2) 1-3/4x 14  SCL product");
    // The closing rules see the wood member's "2x" in the selection form.
    EXPECT_EQ(Buttons(), (StepButtons{true, true, true, false}));
}

TEST_F(SclSizeStepTest, DepthUpStopsAtTheEndOfTheSeriesWithoutACheck)
{
    Product(0, "1-3/4x", "18");
    Step(report::StepDepthUp);
    EXPECT_EQ(scl_checks, 0);
    EXPECT_EQ(Form("Form2").Ctl("Text7").Text(), "18");
    // Depth + goes off at the end, and no check ran.
    EXPECT_EQ(Buttons(), (StepButtons{false, true, true, false}));
}

TEST_F(SclSizeStepTest, DepthDownWithoutASmallerDepthEndsWithoutClosingRules)
{
    Product(0, "1-3/4x", "5-1/2");
    app.size_search.next_smaller_size_text = "";
    // Breadth + stays on afterwards, which shows that the closing rules were skipped.
    Member("14x", "10", "DF-L #1");  // closing rules would disable "Breadth +"
    Step(report::StepDepthDown);
    EXPECT_EQ(scl_checks, 0);
    EXPECT_EQ(Buttons(), (StepButtons{true, false, true, false}));
}

TEST_F(SclSizeStepTest, DepthDownAtProduct22sWideEndStopsBreadthUpToo)
{
    Product(22, "7x", "9-1/2");
    app.size_search.next_smaller_size_text = "7-1/4";
    Step(report::StepDepthDown);
    EXPECT_EQ(scl_checks, 0);
    // Product 22 at 7x also turns Breadth + off, along with Depth -.
    EXPECT_EQ(Buttons(), (StepButtons{true, false, false, false}));  // "2x" in the selection form: rule 4
}

TEST_F(SclSizeStepTest, BreadthStepsSkipTheClosingRules)
{
    Product(10, "3-1/2x", "9-1/4");
    Step(report::StepBreadthUp);
    EXPECT_EQ(scl_checks, 1);
    // The product breadth in Form2 is unchanged after the step.
    EXPECT_EQ(Form("Form2").Ctl("Text6").Text(), "3-1/2x");
    EXPECT_EQ(Buttons(), (StepButtons{true, true, false, false}));
    // The selection form's box steps all the same.
    EXPECT_EQ(Form("Form3").Ctl("Text1").Text(), "(2) 2x");
}

TEST_F(SclSizeStepTest, ARefusedSclCheckPutsEverythingBack)
{
    Product(2, "1-3/4x", "11-7/8");
    // Depth - is disabled first, so a restore of the earlier buttons differs from a reset.
    Run([&] { Form5().Ctl("CmdNextSizeDn").SetEnabled(false); });
    const StepButtons before = Buttons();
    const std::string shown = Caption("DisplayChoice");
    refuse = true;
    Step(report::StepBreadthUp);
    EXPECT_EQ(scl_checks, 1);
    EXPECT_EQ(Form("Form2").Ctl("Text6").Text(), "1-3/4x");
    EXPECT_EQ(Form("Form3").Ctl("Text1").Text(), "2x");
    EXPECT_EQ(Buttons(), before);
    EXPECT_EQ(Caption("DisplayChoice"), shown);
    // A refused depth step too leaves 11-7/8, and its neighbours read as they were for that depth.
    Step(report::StepDepthUp);
    EXPECT_EQ(Form("Form2").Ctl("Text7").Text(), "11-7/8");
    EXPECT_EQ(app.size_search.next_larger_size_text, "14");
}

TEST_F(SclSizeStepTest, TheReportsOwnButtonsRunTheSclCheck)
{
    // The real check: the step to the next larger depth checks "14".
    Product(2, "1-3/4x", "11-7/8");
    Run([&] {
        forms::Form& form2 = Form("Form2");
        const std::pair<const char*, const char*> values[] = {
            {"Text1", "2600"}, {"Text2", "285"}, {"Text3", "750"}, {"Text4", "1.9"}};
        // The four Form2 boxes get values for the real SCL check, which then passes for depth 14.
        for (const auto& [box, text] : values) form2.Ctl(box).SetText(text);
    });
    Press("CmdNextSize");
    EXPECT_EQ(Form("Form2").Ctl("Text7").Text(), "14");
    // The member section takes the new depth as a number, 14.0.
    EXPECT_EQ(app.member_section.depth, 14.0f);
    EXPECT_EQ(app.size_search.next_larger_size_text, "16");
}

}  // namespace
}  // namespace kelvorin::testing
