// The record's header, selected member, conditions and status lines, the
// keep mode and the fault path of the fill.

#include <functional>
#include <utility>

#include "record_fixture.h"

namespace kelvorin::testing {
namespace {

class RecordHeaderTest : public RecordTest {};

TEST_F(RecordHeaderTest, HeaderLinesCarryTheirPrefixesAndKeepTheirTextWhenTheBoxIsEmpty)
{
    Box("Proj", "Smith Residence");
    Box("ID", "B-3");
    Run([&] {
        Form("Form7").Ctl("Datebox").SetText("3/05/25");
        Form("Form7").Ctl("Initialbox").SetText("JQ");
    });
    ShowRecord();
    EXPECT_EQ(Label("Label1"), "Project: Smith Residence");
    EXPECT_EQ(Label("Label2"), "Beam ID: B-3");
    EXPECT_EQ(Label("Label3"), "");  // no description: the design caption stays
    EXPECT_EQ(Label("Label4"), "Date: 3/05/25");
    EXPECT_EQ(Label("Label169"), "Prepared by: JQ");

    Box("Proj", "");
    ShowRecordAgain();
    EXPECT_EQ(Label("Label1"), "Project: Smith Residence");
}

TEST_F(RecordHeaderTest, SelectedMemberTakesTheIncisedPrefixAndTheSpacing)
{
    app.selection.selected_member_text = "2x10 DF-L #2";
    struct Case {
        bool repetitive;
        const char* spacing;
        std::int16_t incised;
        const char* line;
    };
    const Case cases[] = {
        {true, "Ctr0", 0, "2x10 DF-L #2"},
        {true, "Ctr16", 0, "2x10 DF-L #2 @ 16 in oc"},
        {true, "Ctr19", -1, "PT 2x10 DF-L #2 @ 19.2 in oc"},
        {true, "ctr24", 0, "2x10 DF-L #2 @ 24 in oc"},
        {false, "Ctr12", 0, "2x10 DF-L #2"},
    };
    for (const Case& c : cases) {
        Set("Rep", c.repetitive);
        Set(c.spacing, true);
        app.loads.incised_flag = c.incised;
        app.selection.selected_member_text = "2x10 DF-L #2";
        ShowRecordAgain();
        EXPECT_EQ(Label("Label5"), c.line) << c.spacing;
    }
}

TEST_F(RecordHeaderTest, ConditionsLineJoinsItsPiecesInOrder)
{
    Set("OHbutton", true);
    Set("Rep", true);
    Set("Wet", true);
    app.analysis.deflection.defl_overhang_total_allow = 0.2f;
    ShowRecord();
    EXPECT_EQ(Label("Label6"), "NDS 2018, Overhang, Repetitive Use, Wet Use");
}

TEST_F(RecordHeaderTest, ConditionsForEditionlessGlulamUpliftAndUnbalancedLoads)
{
    for (state::Nds each : state::kAllNds) app.nds.SetFlag(each, 0);
    app.member_section.size_class = "GLB";
    app.loads.incised_flag = -1;  // "PT " but no ", Incised" for glulam
    app.analysis.r1 = -10;
    app.design_checks.ch_no_splits_flag = -1;
    app.design_values.fv_prime_no_splits = 360;
    app.design_values.msr_lumber_flag = -1;
    Run([&] {
        Criteria().Ctl("UBSpan").SetCaption("Restore Span LL");
        Criteria().Ctl("UBOH").SetCaption("Restore OH LL");
    });
    ShowRecord();
    EXPECT_EQ(Label("Label6"), ", No Splits, Uplift @ R1, Unbalanced Backspan LL, MSR Lumber");
    EXPECT_EQ(Label("Label5").substr(0, 3), "PT ");
}

TEST_F(RecordHeaderTest, SteelConditionsStartWithTheReportsSize)
{
    app.session.steel_beam_flag = -1;
    app.design_values.fc_perp_prime = 0;  // not used for steel bearings
    Run([&] {
        forms::Form& report = Form("Form5");
        report.Ctl("StlBreadthLabel").SetCaption("3/8 x");
        report.Ctl("StlDepthLabel").SetCaption("11-1/4");
    });
    Set("PLbutton", true);
    ShowRecord();
    EXPECT_EQ(Label("Label6"), "3/8 x 11-1/4 in., plus 2x wood sistered each side");
}

// The record stores the report's overall status as the selection status.
TEST_F(RecordHeaderTest, SelectionStatusFromTheReportPanels)
{
    struct Case {
        const char* section;
        const char* other;
        const char* status;
    };
    const Case cases[] = {
        {"OK", "Fail", "Fail"}, {"OK", "", "OK"}, {"", "", ""}, {"OK", "FAIL", "OK"}, {"OK", "Fail ", "OK"},
    };
    for (const Case& c : cases) {
        Run([&] {
            forms::Form& report = Form("Form5");
            report.Ctl("SecStatus").SetCaption(c.section);
            report.Ctl("OHLDeflStatus").SetCaption(c.other);
        });
        app.session.report_fill_completed = true;
        app.selection.selection_status_text = "stale";
        ShowRecordAgain();
        EXPECT_EQ(app.selection.selection_status_text, c.status) << c.section << "/" << c.other;
    }
}

TEST_F(RecordHeaderTest, KeepModeWritesNothingAndDisablesTheBackCommands)
{
    app.session.report_shown_flag = 0;
    app.selection.selection_status_text = "earlier";
    Run([&] { Record().Show(); });
    EXPECT_EQ(Label("Label61"), "Label61");
    EXPECT_FALSE(Record().Ctl("MnuBack").Enabled());
    EXPECT_FALSE(Record().Ctl("backmnu").Enabled());
    EXPECT_EQ(app.selection.selection_status_text, "earlier");

    app.selection.saved_selection_flag = true;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label61"), "Label61");

    app.selection.saved_selection_flag = false;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label61"), "12.0");
    EXPECT_TRUE(Record().Ctl("MnuBack").Enabled());
    EXPECT_TRUE(Criteria().Ctl("MnuDataRecord").Enabled());
}

// A record on screen shown again (the window manager's fall-back, a click
// on it) keeps the beam it was filled for while what the fill would read is
// not the report's member on the accepted criteria: a criteria box changed,
// a new "OK Calculate" with no report since, a check of another member
// before the report shows it. The shared span stands for every result the
// next check or calculation has written.
TEST_F(RecordHeaderTest, ARecordShownAgainKeepsItsBeamUntilTheReportStandsForAnother)
{
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a criteria box changed", [&] { Box("Span", "16"); }},
        {"a new calculation, no report yet", [&] { Run([&] { criteria::AcceptCriteria(app); }); }},
        {"another member checked", [&] { ++app.session.member_checks_run; }},
    };
    for (const auto& [change, make] : changes) {
        Box("Span", "12");
        app.geometry.span_length = 12;
        ShowRecordAgain();
        ASSERT_EQ(Label("Label61"), "12.0") << change;
        app.geometry.span_length = 16;
        make();
        Run([&] { Criteria().Show(); });
        Run([&] { Record().Show(); });
        EXPECT_EQ(Label("Label61"), "12.0") << change;
        EXPECT_TRUE(Record().Ctl("MnuBack").Enabled()) << change << ": the report is still there to go back to";
    }
    ShowRecordAgain();  // the report now shows the 16 ft beam's member
    EXPECT_EQ(Label("Label61"), "16.0");
}

TEST_F(RecordHeaderTest, HeadingLinesComeFromTheDefaultsAndTheSecondHides)
{
    app.report.default_heading1 = "ACME Engineering";
    app.report.default_heading2 = "Structural Calculations";
    ShowRecord();
    EXPECT_EQ(Label("Label132"), "ACME Engineering");
    EXPECT_EQ(Label("Label133Missing"), "Structural Calculations");
    EXPECT_FALSE(Visible("Label133Missing"));
}

TEST_F(RecordHeaderTest, AFaultShowsOneMessageAndLeavesNoHalfFilledRecord)
{
    app.member_section.s = 0;  // the section ratio divides by S
    app.printing.load_and_print_return_flag = -1;
    app.session.load_and_print_flag = -1;
    platform.ExpectMessage({platform::MsgAnswer::Ok,
                            "An Error was detected when loading the Data Record.  Please return to Criteria Form1 and "
                            "proceed through a beam calculation to ensure all the data is correct on the Data Record.",
                            "Kelvorin", platform::MsgIcon::Exclamation, platform::MsgButtons::Ok});
    ShowRecord();
    EXPECT_FALSE(Loaded("Form6"));
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Showing("Form7"));  // no half record handed on for printing
    EXPECT_EQ(app.printing.load_and_print_return_flag, 0);
    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(Label("Label61"), "Label61");  // a fresh reference: the design
}

}  // namespace
}  // namespace kelvorin::testing
