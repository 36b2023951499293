// The steel step buttons "Previous" and "Next" against a double of the
// steel check: the pick list positions they step to, the enabling they
// leave, and a check that does not complete.

#include <gtest/gtest.h>

#include "criteria/accepted_criteria.h"
#include "report/report_fill.h"
#include "report/steel_steps.h"
#include "report_fixture.h"
#include "steel/shape_table.h"
#include "steel/steel_message_texts.h"

namespace kelvorin::testing {
namespace {

using steel::SteelCalcEnd;

// The prompt Previous shows when the current shape is first found at entry 0, even with the button
// enabled, as after "More" when entry 8 repeats entry 0.
constexpr const char* kCannotMoveBack =
    "Kelvorin is unable to move back. Please return to the Steel Selection (Form 2) to adjust your selection";
// The prompt Next shows when the current shape is in no entry of the pick list.
constexpr const char* kCannotMoveForward =
    "Kelvorin is unable to move forward. Please return to the Steel Selection (Form 2) to adjust your selection";

// Each test starts from the report form with criteria accepted, so a step may test a shape unless
// a test marks the criteria changed.
class SteelStepTest : public ReportTest {
protected:
    void SetUp() override
    {
        // The base setup runs first; the steps below work on the app it builds.
        ReportTest::SetUp();
        Group(9);
        PassingResults();
        app.session.steel_beam_flag = -1;
        // The report's fill finds the shape under test in the table.
        Run([&] { steel::ChooseAndFillFamily(app); });
        // The criteria as "OK Calculate" leaves them.
        Run([&] { criteria::AcceptCriteria(app); });
    }
    // Candidates in entries 0 to count - 1, wide-flange shapes in table order.
    void PickList(int count, const std::string& under_test)
    {
        // All 16 entries are written, those from count on blanked, so a second call (as at 209)
        // leaves no entry of an earlier list; the depth of entry i is 8 + i, so entry 3 shows
        // "11".
        Run([&] {
            forms::Form& form22 = Form("Form22");
            for (std::int16_t i = 0; i < 16; ++i) {
                const bool filled = i < count;
                form22.Ctl("StlPick", i).SetCaption(filled ? Shape(i) : "");
                form22.Ctl("StlWidLab", i).SetCaption(filled ? "5-1/4" : "");
                form22.Ctl("StlDepLab", i).SetCaption(filled ? std::to_string(8 + i) : "");
            }
            form22.Ctl("StlChoice").SetText(under_test);
            // The report form is shown after the list is filled, so its activation sets the
            // buttons' enabling from the final list.
            Form5().Show();
        });
    }
    // entry must be 0 to 15, the size of the table.
    static std::string Shape(int entry)
    {
        static const char* const kShapes[16] = {"W 6x 9",   "W 8x 10",  "W 6x 12",  "W 10x 12",
                                                "W 6x 15",  "W 8x 13",  "W 12x 14", "W 8x 15",
                                                "W 10x 15", "W 5x 16",  "W 6x 16",  "W 12x 16",
                                                "W 10x 17", "W 8x 18",  "W 5x 19",  "W 10x 19"};
        return kShapes[entry];
    }

    // The double records the size text it is asked to check and returns the current value of end,
    // read at each call, so a test may change end between steps; only a completed check loads the
    // report form.
    steel::SteelCheck Double()
    {
        return [this](state::App& a) {
            checked.push_back(a.steel.steel_size_text);
            if (end == SteelCalcEnd::Completed) report::LoadForm5(a);
            return end;
        };
    }
    // Each step gets a fresh double over the same checked and end.
    void Back() { Run([&] { report::StepSteelBack(app, Double()); }); }
    void Forward() { Run([&] { report::StepSteelForward(app, Double()); }); }
    std::string Choice() { return Form("Form22").Ctl("StlChoice").Text(); }
    bool BackEnabled() { return Ctl("StlBack").Enabled(); }
    bool ForwardEnabled() { return Ctl("StlForward").Enabled(); }

    // Shapes the double checked, in order; empty means no step reached a check.
    std::vector<std::string> checked;
    SteelCalcEnd end = SteelCalcEnd::Completed;
};

TEST_F(SteelStepTest, NextStepsToTheEndOfTheCandidates)
{
    // Shape(2) sits at entry 2 of 5 filled entries.
    PickList(5, Shape(2));
    Forward();
    EXPECT_EQ(Choice(), Shape(3));
    EXPECT_EQ(app.steel.steel_size_text, Shape(3));
    EXPECT_EQ(app.steel.steel_depth_text, "11");
    EXPECT_EQ(Caption("DisplayChoice"), Shape(3) + "   36 ksi Wide Flange Steel");
    EXPECT_TRUE(ForwardEnabled());
    EXPECT_TRUE(BackEnabled());
    Forward();
    EXPECT_EQ(Choice(), Shape(4));
    // Entry 4 is the last filled one, so after reaching it Next disables itself.
    EXPECT_FALSE(ForwardEnabled());
    EXPECT_EQ(checked, (std::vector<std::string>{Shape(3), Shape(4)}));
}

TEST_F(SteelStepTest, NextAtTheLastCandidateDisablesItselfAndChecksNothing)
{
    PickList(5, Shape(4));
    EXPECT_TRUE(ForwardEnabled());  // only entry 15 disables it on activation
    // Entry 5 is blank, so Next only disables itself.
    Forward();
    EXPECT_FALSE(ForwardEnabled());
    EXPECT_TRUE(checked.empty());
    EXPECT_EQ(Choice(), Shape(4));
}

TEST_F(SteelStepTest, FullListEnds)
{
    PickList(16, Shape(14));
    Forward();
    EXPECT_EQ(Choice(), Shape(15));
    EXPECT_FALSE(ForwardEnabled());
    Run([&] { Form5().Hide(); Form("Form22").Show(); Form5().Show(); });  // activated again at entry 15
    EXPECT_FALSE(ForwardEnabled());
}

TEST_F(SteelStepTest, PreviousStepsToTheFirstCandidateAndDisablesItself)
{
    PickList(5, Shape(1));
    // Next is disabled first so the step below shows that Previous re-enables it.
    Run([&] { Ctl("StlForward").SetEnabled(false); });
    Back();
    EXPECT_EQ(Choice(), Shape(0));
    EXPECT_FALSE(BackEnabled());
    EXPECT_TRUE(ForwardEnabled());
    // Previous leaves the size labels to the fill.
    EXPECT_EQ(Caption("StlBreadthLabel"), "Actual Size is  5-1/4  x ");
    EXPECT_EQ(Caption("StlDepthLabel"), "8");
}

TEST_F(SteelStepTest, PreviousAtTheFirstEntryCannotMoveBack)
{
    PickList(5, Shape(0));
    // Previous is enabled by hand so the click reaches the step while at entry 0.
    Run([&] { Ctl("StlBack").SetEnabled(true); });
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string(kCannotMoveBack), std::string("Kelvorin"),
                            platform::MsgIcon::None, platform::MsgButtons::Ok});
    Back();
    EXPECT_EQ(LastMessage().prompt, kCannotMoveBack);
    EXPECT_EQ(Choice(), Shape(0));
    EXPECT_TRUE(checked.empty());
}

TEST_F(SteelStepTest, TheFirstOfTwoEqualEntriesIsTheCurrentOne)
{
    // After "More": entries 0 to 7 repeat entries 8 to 15.
    PickList(16, Shape(7));
    Run([&] {
        forms::Form& form22 = Form("Form22");
        for (std::int16_t i = 0; i < 8; ++i) form22.Ctl("StlPick", i).SetCaption(Shape(i + 8));
        form22.Ctl("StlChoice").SetText(Shape(15));  // at entry 7, first held there
    });
    // Shape(15) is first held at entry 7, so Next steps to entry 8.
    Forward();
    EXPECT_EQ(Choice(), Shape(8));  // entry 8 holds what entry 0 holds
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string(kCannotMoveBack), std::nullopt, std::nullopt,
                            std::nullopt});
    // Shape(8) is first found at entry 0, so Previous cannot move back.
    Back();
}

TEST_F(SteelStepTest, AShapeInNoEntryCannotMove)
{
    // This shape is in none of the five entries.
    PickList(5, "W 12x 30");
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string(kCannotMoveForward), std::string("Kelvorin"),
                            platform::MsgIcon::None, platform::MsgButtons::Ok});
    Forward();
    EXPECT_EQ(LastMessage().prompt, kCannotMoveForward);
    EXPECT_TRUE(checked.empty());
    EXPECT_EQ(Choice(), "W 12x 30");
}

TEST_F(SteelStepTest, ACheckThatDoesNotCompletePutsTheShapeBack)
{
    PickList(5, Shape(2));
    app.steel.steel_breadth_text = "5-1/4";
    app.steel.steel_depth_text = "10";
    // The report form is loaded with a known breadth and depth so its captions can be compared
    // after each failing check.
    Run([&] { Form5().Show(); report::LoadForm5(app); });
    const std::string shown = Caption("DisplayChoice");
    const std::string breadth_label = Caption("StlBreadthLabel");
    Run([&] { Ctl("StlBack").SetEnabled(false); });
    // The choice is put back to Shape(2) after each end, so every pass steps from the same entry;
    // the size text is emptied while the depth, labels and enabling stay as before.
    for (SteelCalcEnd failing : {SteelCalcEnd::NoMatchingRow, SteelCalcEnd::UnbracedTooLong, SteelCalcEnd::NoShearCase}) {
        end = failing;
        Forward();
        EXPECT_EQ(Choice(), Shape(2));
        EXPECT_EQ(app.steel.steel_size_text, "");
        EXPECT_EQ(app.steel.steel_depth_text, "10");
        EXPECT_EQ(Caption("StlBreadthLabel"), breadth_label);
        EXPECT_EQ(Caption("DisplayChoice"), shown);
        EXPECT_FALSE(BackEnabled());
        EXPECT_TRUE(ForwardEnabled());
    }
}

// Criteria changed since "OK Calculate": a step that would test a shape
// asks for "OK Calculate" and changes nothing; a step with nowhere to go
// still only disables itself.
TEST_F(SteelStepTest, NoShapeIsTestedOnCriteriaChangedSinceOkCalculate)
{
    PickList(5, Shape(2));
    const std::string size_text = app.steel.steel_size_text;
    // Changing the criteria after setup makes every step that would test a shape stop at the "OK
    // Calculate" prompt.
    Run([&] { criteria::MarkCriteriaChanged(app); });
    for (const bool forward : {true, false}) {
        platform.ExpectMessage({platform::MsgAnswer::Ok, std::string(criteria::kCalculateFirst), std::string("Kelvorin"),
                                platform::MsgIcon::Information, platform::MsgButtons::Ok});
        // Either direction gives the same prompt, runs no check and shows the criteria form.
        forward ? Forward() : Back();
        EXPECT_TRUE(checked.empty());
        EXPECT_EQ(Choice(), Shape(2));
        EXPECT_EQ(app.steel.steel_size_text, size_text);
        EXPECT_TRUE(ForwardEnabled());
        EXPECT_TRUE(BackEnabled());
        EXPECT_TRUE(Showing("Form1"));
    }
    // At the last filled entry there is nowhere to go, so no prompt is expected and Next just
    // disables itself.
    PickList(5, Shape(4));
    Forward();
    EXPECT_FALSE(ForwardEnabled());
    EXPECT_TRUE(checked.empty());
}

// The selection form was never activated: no family's rows are filled.
TEST_F(SteelStepTest, TheProgramsSteelCheckFindsNoShapeInAFamilyNeverFilled)
{
    PickList(5, Shape(2));
    // With the table emptied, the program's own check, reached by the real click rather than the
    // double, finds no matching shape.
    app.steel_table = {};
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string(steel_texts::kNoMatchingShape), std::string("Kelvorin"),
                            std::nullopt, platform::MsgButtons::Ok});
    forms::user::Click(Ctl("StlForward"));
    EXPECT_EQ(Choice(), Shape(2));
}

}  // namespace
}  // namespace kelvorin::testing
