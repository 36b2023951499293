// The test report form itself: the step buttons it is shown with, its
// status summary, its activation, "OK  Select Member", " Add Notes", the
// help messages and the close box.

#include <gtest/gtest.h>

#include "criteria/accepted_criteria.h"
#include "report/report_activation.h"
#include "report/report_status.h"
#include "report/size_step_rules.h"
#include "report_fixture.h"

namespace kelvorin::testing {
namespace {

using report::ButtonsWhenShown;
using report::ShownMember;
using report::StepButtons;

// Depth +, Depth -, Breadth +, Breadth -.
StepButtons Buttons(bool depth_up, bool depth_down, bool breadth_up, bool breadth_down)
{
    return {depth_up, depth_down, breadth_up, breadth_down};
}

// Each case gives a breadth, a depth, a group (with three further flags on some) and the four
// buttons that should be enabled, where false marks a refused step. So 2x by 14 in group 0 refuses
// Depth + and Breadth -, while empty texts in group 7 refuse nothing.
TEST(ButtonsWhenShown, SpeciesGroupAndCustomSizes)
{
    struct Case {
        ShownMember member;
        StepButtons buttons;
    };
    const std::vector<Case> cases{
        {{"2x", "14", 0}, Buttons(false, true, true, false)},
        {{"6x", "6", 5}, Buttons(true, false, true, false)},
        {{"(4) 2x", "4", 3}, Buttons(true, false, false, true)},
        {{"4x", "16", 0}, Buttons(false, true, true, false)},
        {{"3-1/8x", "9", 0}, Buttons(true, false, true, false)},
        {{"10-3/4x", "54", 0}, Buttons(false, true, false, true)},
        {{"12x", "14", 0}, Buttons(true, true, true, true)},
        {{"12x", "12", 0}, Buttons(true, false, true, true)},
        {{"14x", "16", 0}, Buttons(false, true, false, true)},
        {{"(4) 2x", "10", 5}, Buttons(true, true, false, true)},
        {{"(4) 2x", "10", 0}, Buttons(true, true, true, true)},
        {{"6x", "10", 8}, Buttons(true, true, true, false)},
        {{"", "", 7}, Buttons(true, true, true, true)},
        {{"x", "12 ", 0}, Buttons(true, true, true, true)},  // texts compare whole
        {{"(4) 2x", "10", 8, false, true}, Buttons(true, true, false, true)},
        {{"2x", "10", 8, false, true}, Buttons(true, true, true, false)},
        {{"(2) 2x", "10", 8, true}, Buttons(true, true, false, false)},
        {{"3-1/2x", "12", 8, false, false, true}, Buttons(true, true, true, false)},
        {{"5-1/2x", "12", 8, false, false, true}, Buttons(true, true, false, true)},
        {{"5-1/2x", "12", 0, false, false, true}, Buttons(true, true, true, true)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ButtonsWhenShown(c.member), c.buttons) << c.member.breadth << " by " << c.member.depth;
    }
}

// A round timber ignores breadth, depth and group, and both breadth steps are off. Depth + stays
// on up to a diameter of 35 and Depth - from 6 upward, so 35.5 loses Depth +, and 5.9 and 0 lose
// Depth -.
TEST(ButtonsWhenShown, RoundTimbersStepByTheirDiameter)
{
    struct Case {
        double diameter;
        bool depth_up;
        bool depth_down;
    };
    for (const Case& c : std::vector<Case>{{35, true, true}, {35.5, false, true}, {6, true, true}, {5.9, true, false},
                                           {0, true, false}}) {
        ShownMember member{"12x", "12", 0};  // whatever the group and the boxes
        member.round = true;
        member.diameter = c.diameter;
        EXPECT_EQ(ButtonsWhenShown(member), Buttons(c.depth_up, c.depth_down, false, false)) << c.diameter;
    }
}

// Each test starts from passing member results, so a status reads OK unless the test changes them.
// SetStatuses writes captions to the six status panels in order.
class ReportFormTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        PassingResults();
    }
    void ShowReport() { Run([&] { Form5().Show(); }); }
    void SetStatuses(std::vector<std::string> captions)
    {
        const char* const panels[] = {"SecStatus", "ShearStatus", "DeflStatus", "LDeflStatus", "OHDeflStatus",
                                      "OHLDeflStatus"};
        Run([&] {
            // captions must hold at most six entries, one per panel; a shorter list leaves the
            // later panels as they were.
            for (std::size_t i = 0; i < captions.size(); ++i) Ctl(panels[i]).SetCaption(captions[i]);
        });
    }
};

// The summary is Fail when any panel reads exactly 'Fail', OK when none fails and at least one
// reads OK, and empty when all are empty. 'fail' and 'Fail ' do not match, so the last case sums
// to OK.
TEST_F(ReportFormTest, StatusSummary)
{
    ShowReport();
    struct Case {
        std::vector<std::string> statuses;
        const char* summary;
    };
    const std::vector<Case> cases{
        {{"OK", "OK", "OK", "OK", "OK", "OK"}, "OK"},
        {{"OK", "", "OK", "", "", ""}, "OK"},
        {{"OK", "Fail", "OK", "", "", ""}, "Fail"},
        {{"", "", "", "", "", ""}, ""},
        {{"", "", "", "", "", "Fail"}, "Fail"},
        {{"OK", "fail", "Fail ", "", "", ""}, "OK"},
    };
    for (const Case& c : cases) {
        SetStatuses(c.statuses);
        EXPECT_EQ(report::ReportStatusSummary(app), c.summary);
    }
}

// Activating an overhang member shows the unbalanced-load help and hides the steel pick buttons.
// It enables the step buttons for the member and stores the summary and a shown flag of -1 in the
// session.
TEST_F(ReportFormTest, ActivationShowsTheControlsOfTheMemberFillsAndStoresItsStatus)
{
    Choose("OHbutton");
    PassingResults();
    Member("2x", "14", "DF-L #2");
    ShowReport();
    EXPECT_TRUE(Ctl("Unbalancedlabel").Visible());
    EXPECT_TRUE(Ctl("unbalancedbutton").Visible());
    EXPECT_FALSE(Ctl("StlBack").Visible());
    EXPECT_FALSE(Ctl("StlForward").Visible());
    EXPECT_FALSE(Ctl("CmdNextWidthDn").Enabled());
    EXPECT_FALSE(Ctl("CmdNextSize").Enabled());
    EXPECT_TRUE(Ctl("CmdNextWidth").Enabled());
    EXPECT_TRUE(Ctl("CmdNextSizeDn").Enabled());
    // The display choice joins breadth and depth with one space and the species with two.
    EXPECT_EQ(Caption("DisplayChoice"), "2x 14  DF-L #2");
    EXPECT_EQ(app.selection.selection_status_text, "OK");
    EXPECT_EQ(app.session.report_shown_flag, -1);
}

// For a steel group the wood step buttons are hidden and only the pick list's Back and Next
// remain. The checked shape is the list's first entry, so Back is disabled.
TEST_F(ReportFormTest, SteelActivationDisablesOnlyAtTheEndsOfThePickList)
{
    Group(9);
    PassingResults();
    Run([&] {
        forms::Form& form22 = Form("Form22");
        // Five picks, index 0 to 4, read W 8x 10 to W 8x 14, and the choice box names the first.
        for (std::int16_t i = 0; i < 5; ++i) form22.Ctl("StlPick", i).SetCaption("W 8x " + std::to_string(10 + i));
        form22.Ctl("StlChoice").SetText("W 8x 10");
    });
    app.steel.checked_shape = "W 8x 10";  // as its check left it
    ShowReport();
    for (const char* name : {"CmdNextSize", "CmdNextSizeDn", "CmdNextWidth", "CmdNextWidthDn"}) {
        EXPECT_FALSE(Ctl(name).Visible()) << name;
    }
    EXPECT_TRUE(Ctl("StlBack").Visible());
    EXPECT_FALSE(Ctl("StlBack").Enabled());
    // Fewer than sixteen candidates: entry 15 is empty, Next stays enabled.
    EXPECT_TRUE(Ctl("StlForward").Enabled());
}

// Select Member moves to the data record and hides the report without unloading it. It also clears
// the pending saved-selection flag.
TEST_F(ReportFormTest, SelectMemberShowsTheDataRecordAndHidesTheReport)
{
    ShowReport();
    app.selection.saved_selection_flag = true;
    // The record a loaded file wrote, which the pending selection keeps.
    app.form("Form6").Ctl("Label61").SetCaption("16.0");
    Run([&] { criteria::AcceptCriteria(app); });  // as "OK Calculate" leaves it
    Click("Form5", "Command2");
    EXPECT_TRUE(Showing("Form6"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_TRUE(Loaded("Form5"));
    EXPECT_FALSE(app.selection.saved_selection_flag);
}

// The report opens with Select Member focused. The tab order is pinned in full, so adding or
// reordering a report control changes this list.
TEST_F(ReportFormTest, SelectMemberHasTheFocusFirst)
{
    ShowReport();
    ASSERT_NE(Form5().ActiveControl(), nullptr);
    EXPECT_EQ(Form5().ActiveControl()->Name(), "Command2");
    std::vector<std::string> order;
    for (forms::Control* control : app.forms().TabOrder(Form5())) order.push_back(control->Name());
    const std::vector<std::string> expected{"Command2",   "CmdNextWidth", "CmdNextWidthDn", "CmdNextSize",
                                            "CmdNextSizeDn", "StlForward", "StlBack",        "Command1",
                                            "unbalancedbutton", "Command3D1"};
    EXPECT_EQ(order, expected);
}

// With Load and Print on and a saved selection, OK on the criteria form runs the restored member's
// check and the report with no click. It fills the data record and ends with the report header
// form showing; report_advancing is false again at the end.
TEST_F(ReportFormTest, LoadAndPrintAdvancesToTheDataRecordByItself)
{
    // A criteria file with a saved selection, loaded for printing: the
    // selection form tests the restored member by itself.
    app.session.load_and_print_flag = -1;
    app.selection.saved_selection_flag = true;
    app.selection.selected_breadth_text = "(3) 2x";
    app.selection.selected_depth_text = "12";
    app.selection.selected_species_text = "DF-L #2";
    Run([&] { Form1().Show(); });
    forms::user::Click(Form1().Ctl("CmdOK"));
    EXPECT_EQ(Caption("DisplayChoice"), "(3) 2x 12  DF-L #2");
    EXPECT_EQ(app.selection.selection_status_text, "OK");
    // The data record was filled and handed on to the report header form
    // for printing; the report gave the focus back once and did not hand on
    // again.
    EXPECT_TRUE(Loaded("Form6"));
    EXPECT_TRUE(Showing("Form7"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_FALSE(app.session.report_advancing);
    app.session.load_and_print_flag = 0;
}

// Add Notes opens the notes form over the report, and Done closes it and refills the report from
// the state. Lowering the section modulus to 10, below the 18.00 the passing results require,
// therefore turns the bending status and the stored summary to Fail.
TEST_F(ReportFormTest, AddNotesThenDoneRefillsTheReport)
{
    ShowReport();
    Click("Form5", "Command1");
    ASSERT_TRUE(Showing("Form21"));
    EXPECT_TRUE(Showing("Form5"));
    app.member_section.s = 10.0f;  // what a new fill would show
    Click("Form21", "Command1");
    EXPECT_FALSE(Showing("Form21"));
    EXPECT_EQ(Caption("SecStatus"), "Fail");
    EXPECT_EQ(app.selection.selection_status_text, "Fail");
}

// Both help texts are compared whole. Command3D1 gives the report help and unbalancedbutton the
// unbalanced-load help, each shown with no icon and an OK button.
TEST_F(ReportFormTest, HelpMessages)
{
    Choose("OHbutton");
    PassingResults();
    ShowReport();
    // Paragraphs apart by two carriage returns, no line feed.
    const std::string report =
        "TEST REPORT\r\r"
        "'Actual' is the actual Section Modulus, Area and calculated Deflection for the member selected.\r\r"
        "'Critical' is the calculated Section Modulus where the member will fail in bending, the calculated Area at "
        "which the member will fail in Shear, and the limiting Deflection criteria for live and dead loads as set on "
        "form 1.\r\r"
        "'Ratio' is the ratio of Actual to Critical where the beam will fail when greater than 100%, (when the "
        "member's actual properties go beyond the allowable).";
    Expect(report, platform::MsgIcon::None);
    Click("Form5", "Command3D1");
    EXPECT_EQ(LastMessage().prompt, report);
    const std::string unbalanced =
        "UNBALANCED LOADS\r\r"
        "Overhanging beams should be tested for unbalanced loads in three variations.\r\r"
        "1. Backspan and overhang with full dead and live loads applied.\r\r"
        "2. Same as No.1 but with live loads removed from the backspan.\r\r"
        "3. Same as No.1 but with live loads removed from the overhang.\r\r"
        "Compare the moment, shear, and deflection for the critical case.  Also be aware of a possible UPLIFT "
        "condition at the left reaction R1.";
    Expect(unbalanced, platform::MsgIcon::None);
    Click("Form5", "unbalancedbutton");
    EXPECT_EQ(LastMessage().prompt, unbalanced);
    EXPECT_EQ(LastMessage().buttons, platform::MsgButtons::Ok);
}

// The report's close box asks the exit question with OK and Cancel, and Cancel leaves the report
// showing.
TEST_F(ReportFormTest, CloseBoxAsksTheExitQuestionAndCancelKeepsTheReport)
{
    ShowReport();
    platform.ExpectMessage({platform::MsgAnswer::Cancel, std::string("Do you wish to exit Kelvorin?"), "Kelvorin",
                            platform::MsgIcon::Question, platform::MsgButtons::OkCancel});
    forms::user::CloseBox(Form5());
    EXPECT_TRUE(Showing("Form5"));
}

// Clearing report_fill_completed empties the summary even though the panels still read OK from the
// last fill.
TEST_F(ReportFormTest, AFailedFillLeavesTheStatusEmpty)
{
    ShowReport();
    ASSERT_EQ(app.selection.selection_status_text, "OK");
    app.session.report_fill_completed = false;  // as a fill that stopped half-way leaves it
    EXPECT_EQ(report::ReportStatusSummary(app), "");
}

}  // namespace
}  // namespace kelvorin::testing
