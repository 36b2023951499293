// The test report fill: captions, percentages, statuses and colours of the
// report from the results a member check leaves.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "report/report_fill_texts.h"
#include "report/report_status.h"
#include "steel/shape_table.h"
#include "wood/member_verdict.h"
#include "report_fixture.h"

namespace kelvorin::testing {
namespace {

using report::FillEnd;

// These are the alert and note texts the fill writes, compared whole against the captions.
constexpr const char* kCourtesyAlert =
    "A Courtesy Alert:  Deflection is greater than 1/3 inch.  It's your judgement call if this is acceptable...";
constexpr const char* kNoSplitsNote =
    "Note:  This beam fails in shear unless specified to have NO SPLITS.  If this option is acceptable to you, "
    "Kelvorin will automatically adjust the Shear Stress factor, Ch, from 1.0 to 2.0 and the Data Record will show "
    "this beam as acceptable with NO SPLITS. Otherwise, you will need to select a different beam.";
constexpr const char* kTimberStrandAlert =
    "ALERT! Timberstrand members 7-1/4 in. and smaller are limited to 5/16 in. deflection.  Please increase depth.";

class ReportFillTest : public ReportTest {
public:
    void SetUp() override
    {
        ReportTest::SetUp();
        PassingResults();
    }
    state::Deflections& Defl() { return app.analysis.deflection; }
    void Overhang()
    {
        Choose("OHbutton");
        Defl().defl_overhang_total = 0.05f;
        Defl().defl_overhang_total_allow = 0.1f;
        Defl().defl_overhang_live_flag = -1;
        Defl().defl_overhang_live = 0.03f;
        Defl().defl_overhang_live_allow = 0.0667f;
    }
};

// The passing results give bending 18.00 / 21.39 = 84%, shear fv / F'v = 100 / 180 = 56%, and
// deflections 0.30 / 0.60 and 0.20 / 0.40, both 50%. A 0.60 limit at L / 240 means a 144 in. span,
// so 144 / 0.30 = 480 and 144 / 0.20 = 720.
TEST_F(ReportFillTest, APassingMemberShowsItsValuesRatiosAndStatuses)
{
    ASSERT_EQ(Fill(), FillEnd::Completed);
    EXPECT_EQ(Caption("DisplayChoice"), "2x 10  DF-L #2");
    EXPECT_EQ(app.selection.selected_member_text, "2x 10  DF-L #2");
    EXPECT_EQ(app.selection.selected_breadth_text, "2x");
    EXPECT_EQ(Caption("GradeLabel"), "NDS 2018 Values");
    const std::vector<std::pair<const char*, const char*>> expected{
        {"SectionProp", "21.39"}, {"SectionReq", "18.00"}, {"SecStatus", "OK"},    {"SecPercent", "84%"},
        {"ShearProp", "13.88"},   {"ShearReq", "10.00"},   {"ShearStatus", "OK"},  {"HorPercent", "56%"},
        {"DeflProp", "0.30"},     {"DeflReq", "0.60"},     {"DeflStatus", "OK"},   {"DeflPercent", "50%"},
        {"LDeflProp", "0.20"},    {"LDeflReq", "0.40"},    {"LDeflStatus", "OK"},  {"LDeflPercent", "50%"},
        {"OHDeflProp", ""},       {"OHDeflStatus", ""},    {"OHLDeflProp", ""},    {"OHLDeflStatus", ""},
    };
    for (const auto& [panel, text] : expected) EXPECT_EQ(Caption(panel), text) << panel;
    for (const char* status : {"SecStatus", "ShearStatus", "DeflStatus", "LDeflStatus"}) {
        EXPECT_TRUE(Black(status)) << status;
        EXPECT_FALSE(Ctl(status).GetFont().underline) << status;
    }
    // A simple span: both overhang checks are empty under grey headings.
    EXPECT_TRUE(Grey("Label7"));
    EXPECT_TRUE(Grey("Label8"));
    // Label5 heads the live-load rows and stays black while a live check exists.
    EXPECT_TRUE(Black("Label5"));
    EXPECT_EQ(Caption("Label11"), "Total Load Deflection    Max: L / 240   Actual: L / 480");
    EXPECT_EQ(Caption("Label6"), "Live Load Deflection     Max: L / 360   Actual: L / 720");
    EXPECT_EQ(Caption("DeadDefl"), "Dead Load Deflection (x 1.5 for creep)= 0.10  ");
    EXPECT_EQ(Caption("Label10"), "Reactions: R1 LL = 720   R2 LL = 720");
    EXPECT_EQ(Caption("Label15"), "Reactions: R1 TL = 1250   R2 TL = 1250");
    EXPECT_EQ(Caption("DeflTooHigh"), "");
    EXPECT_EQ(Caption("Modifiers"), "");
    EXPECT_EQ(report::ReportStatusSummary(app), "OK");
}

// Section 18.00 / 17 = 106%, shear 190 / 180 = 106% and live 0.41 / 0.40 = 103% each fail and show
// in dark red, underlined, while total deflection still passes.
TEST_F(ReportFillTest, FailingChecksShowFailInDarkRedWithEmphasis)
{
    app.member_section.s = 17.0f;
    app.design_checks.fv_actual = 190.0f;
    Defl().defl_live = 0.41f;
    ASSERT_EQ(Fill(), FillEnd::Completed);
    for (const char* status : {"SecStatus", "ShearStatus", "LDeflStatus"}) {
        EXPECT_EQ(Caption(status), "Fail") << status;
        EXPECT_TRUE(DarkRed(status)) << status;
        EXPECT_TRUE(Ctl(status).GetFont().underline) << status;
    }
    EXPECT_EQ(Caption("DeflStatus"), "OK");
    EXPECT_EQ(Caption("SecPercent"), "106%");
    EXPECT_EQ(Caption("HorPercent"), "106%");
    EXPECT_EQ(Caption("LDeflPercent"), "103%");
    EXPECT_EQ(report::ReportStatusSummary(app), "Fail");

    // The next fill of a passing member resets colour and emphasis.
    PassingResults();
    Fill();
    EXPECT_EQ(Caption("SecStatus"), "OK");
    EXPECT_TRUE(Black("SecStatus"));
    EXPECT_FALSE(Ctl("SecStatus").GetFont().underline);
}

// A value exactly at its limit passes each check and shows 100%. The negative live deflection is
// judged by its size, so -0.40 against 0.40 passes too.
TEST_F(ReportFillTest, EqualityPassesEverywhere)
{
    app.design_checks.s_req = app.member_section.s;
    app.design_checks.fv_actual = app.design_values.fv_prime;
    Defl().defl_total = Defl().defl_total_allow;
    Defl().defl_live = -Defl().defl_live_allow;  // upward counts by its size
    Fill();
    for (const char* status : {"SecStatus", "ShearStatus", "DeflStatus", "LDeflStatus"}) {
        EXPECT_EQ(Caption(status), "OK") << status;
        EXPECT_TRUE(Black(status)) << status;
    }
    EXPECT_EQ(Caption("SecPercent"), "100%");
}

// A negative fv shows a required area of plain 0 but is judged and rated by its size: -100 gives
// 100 / 180 = 56% and passes, while -190 gives 106% and fails.
TEST_F(ReportFillTest, NegativeShearStressShowsZeroAreaAndIsJudgedByItsSize)
{
    app.design_checks.fv_actual = -100.0f;
    Fill();
    EXPECT_EQ(Caption("ShearReq"), "0");
    EXPECT_EQ(Caption("ShearStatus"), "OK");
    EXPECT_EQ(Caption("HorPercent"), "56%");
    app.design_checks.fv_actual = -190.0f;
    Fill();
    EXPECT_EQ(Caption("ShearStatus"), "Fail");
    EXPECT_EQ(Caption("HorPercent"), "106%");
}

// Without live load the fill empties the live rows, Label6 and the dead-load note, and turns
// Label5 grey. The total-load reactions move up into Label10 in black, leaving Label15 empty.
TEST_F(ReportFillTest, WithoutLiveLoadOnlyTheTotalLoadLinesRemain)
{
    Defl().defl_live_flag = 0;
    Defl().defl_live = 0;
    Defl().defl_live_ratio = 0;
    app.analysis.r1_live = 0;
    app.analysis.r2_live = 0;
    Fill();
    for (const char* panel : {"LDeflProp", "LDeflReq", "LDeflStatus", "LDeflPercent"}) EXPECT_EQ(Caption(panel), "");
    EXPECT_TRUE(Grey("Label5"));
    EXPECT_EQ(Caption("Label6"), "");
    EXPECT_EQ(Caption("DeadDefl"), "");
    EXPECT_EQ(Caption("Label10"), "Reactions: R1 TL = 1250   R2 TL = 1250");
    EXPECT_TRUE(Black("Label10"));
    EXPECT_EQ(Caption("Label15"), "");

    // The uplift warning stays when only the total-load line shows.
    app.analysis.r1 = -50.0f;
    // A zero R2 is written as an empty value, as the caption below shows.
    app.analysis.r2 = 0;
    Fill();
    EXPECT_EQ(Caption("Label10"), "Uplift @ R1 TL = -50   R2 TL = ");
    EXPECT_TRUE(DarkRed("Label10"));
    EXPECT_EQ(Caption("Label15"), "");
}

// A negative R1 and R1 live turn both reaction lines into dark red uplift lines. Once both
// reactions are positive the next fill sets both back to black.
TEST_F(ReportFillTest, UpliftLinesWithLiveLoad)
{
    app.analysis.r1 = -120.0f;
    app.analysis.r1_live = -40.0f;
    app.analysis.r2_live = 900.0f;
    Fill();
    EXPECT_EQ(Caption("Label10"), "Uplift @ R1 LL = -40   R2 LL = 900");
    EXPECT_TRUE(DarkRed("Label10"));
    EXPECT_EQ(Caption("Label15"), "Uplift @ R1 TL = -120   R2 TL = 1250");
    EXPECT_TRUE(DarkRed("Label15"));
    app.analysis.r1 = 300.0f;
    app.analysis.r1_live = 200.0f;
    Fill();
    EXPECT_TRUE(Black("Label10"));
    EXPECT_TRUE(Black("Label15"));
}

// Overhang allowances show two decimals, so 0.0667 reads 0.07, but the percent uses the unrounded
// value: 0.03 / 0.0667 = 45%, not 0.03 / 0.07.
TEST_F(ReportFillTest, OverhangChecks)
{
    Overhang();
    Fill();
    EXPECT_EQ(Caption("OHDeflProp"), "0.05");
    EXPECT_EQ(Caption("OHDeflReq"), "0.10");
    EXPECT_EQ(Caption("OHDeflPercent"), "50%");
    EXPECT_EQ(Caption("OHDeflStatus"), "OK");
    EXPECT_EQ(Caption("OHLDeflProp"), "0.03");
    EXPECT_EQ(Caption("OHLDeflReq"), "0.07");
    EXPECT_EQ(Caption("OHLDeflPercent"), "45%");
    EXPECT_EQ(Caption("OHLDeflStatus"), "OK");
    EXPECT_TRUE(Black("Label7"));
    EXPECT_TRUE(Black("Label8"));

    // An overhang live deflection of exactly 0 shows its values, but no
    // status: neither word applies, and nothing of the last fill stays.
    Defl().defl_overhang_live = 0;
    Fill();
    EXPECT_EQ(Caption("OHLDeflProp"), "0.00");
    EXPECT_EQ(Caption("OHLDeflStatus"), "");
    EXPECT_EQ(report::ReportStatusSummary(app), "OK");
}

// The ratio shows as a number up to exactly 1000 and as >1000 above it, so 1000.5 already reads
// >1000.
TEST_F(ReportFillTest, LimitLinesAtTheThousand)
{
    Defl().defl_total_ratio = 1000.0f;
    Defl().defl_live_ratio = 1000.5f;
    Fill();
    EXPECT_EQ(Caption("Label11"), "Total Load Deflection    Max: L / 240   Actual: L / 1000");
    EXPECT_EQ(Caption("Label6"), "Live Load Deflection     Max: L / 360   Actual: L / >1000");
}

// Each edition writes its own label, and no edition set gives the 2001 label.
TEST_F(ReportFillTest, EditionLabelOfWoodMembers)
{
    const std::vector<std::pair<std::optional<state::Nds>, const char*>> cases{
        {state::Nds::E1997, "NDS 1997 Values"}, {state::Nds::E2001, "NDS 2001 Values"},
        {state::Nds::E2005, "NDS 2005 Values"}, {state::Nds::E2012, "NDS 2012 Values"},
        {state::Nds::E2015, "NDS 2015 Values"}, {state::Nds::E2018, "NDS 2018 Values"},
        {state::Nds::E2024, "NDS 2024 Values"}, {std::nullopt, "NDS 2001 Values"}};
    for (const auto& [edition, text] : cases) {
        Edition(edition);
        Fill();
        EXPECT_EQ(Caption("GradeLabel"), text);
    }
}

// A zero section modulus, F'v or total allowance leaves that percent empty without stopping the
// fill. The fill still completes and writes the reactions, and the zero modulus fails bending
// against the 18.00 required.
TEST_F(ReportFillTest, ZeroDivisorsLeaveTheirRatiosEmpty)
{
    app.member_section.s = 0;
    app.design_values.fv_prime = 0;
    Defl().defl_total_allow = 0;
    EXPECT_EQ(Fill(), FillEnd::Completed);
    EXPECT_EQ(Caption("SecPercent"), "");
    EXPECT_EQ(Caption("HorPercent"), "");
    EXPECT_EQ(Caption("DeflPercent"), "");
    EXPECT_EQ(Caption("SecStatus"), "Fail");
    EXPECT_EQ(Caption("Label15"), "Reactions: R1 TL = 1250   R2 TL = 1250");
}

// Dead deflections below 0.01 read <0.01. A glulam member adds 'is' and a camber of creep times
// dead, 1.5 x 0.30 = 0.45, or < .015 for a tiny deflection. A pitch appends its N:12 text, and
// with 0 as the first field only that text remains.
TEST_F(ReportFillTest, DeadLoadNote)
{
    struct Case {
        float dead;
        bool glulam;
        std::optional<std::string> pitch;
        const char* note;
    };
    const std::vector<Case> cases{
        {0.005f, false, std::nullopt, "Dead Load Deflection (x 1.5 for creep)= <0.01"},
        {0.3f, false, std::nullopt, "Dead Load Deflection (x 1.5 for creep)= 0.30   ...seems a bit high."},
        {0.005f, true, "6", "Dead Load Deflection (x 1.5 for creep)= is <0.01   Recommended Camber is < .015  DL adjusted for 6:12 pitch"},
        {0.3f, true, std::nullopt, "Dead Load Deflection (x 1.5 for creep)= is 0.30   Recommended Camber is 0.45"},
    };
    for (const Case& c : cases) {
        report::DeadLoadInput in{0.2f, c.dead, 1.5f, c.glulam, c.pitch};
        EXPECT_EQ(report::DeadLoadNote(in), c.note);
    }
    EXPECT_EQ(report::DeadLoadNote({0, 0.1f, 2.0f, false, "4"}), "  DL adjusted for 4:12 pitch");
    // The creep factor is printed without trailing zeros, so 2.0 shows as x 2.
    EXPECT_EQ(report::DeadLoadNote({0.1f, 0.1f, 2.0f, false, std::nullopt}),
              "Dead Load Deflection (x 2 for creep)= 0.10  ");

    // Through the form: the roof pitch option and its text.
    Tick("Roofbutton", true);
    Box("Pitchtext", "5");
    app.member_section.size_class = "GLB";
    Defl().defl_dead = 0.2f;
    Fill();
    EXPECT_EQ(Caption("DeadDefl"),
              "Dead Load Deflection (x 1.5 for creep)= is 0.20   Recommended Camber is 0.30  DL adjusted for 5:12 pitch");
}

// The cases read the three flags as repetitive, wet and incised use. The spacing text follows only
// when repetitive use is listed, an empty size class gives no line, and a GLB member reports wet
// use alone.
TEST_F(ReportFillTest, ModifiersLine)
{
    using report::ModifierInput;
    struct Case {
        ModifierInput in;
        const char* text;
    };
    const std::string sp = "Spacing @ 16 in. o.c.  ";
    const std::vector<Case> cases{
        {{true, true, true, "2x", sp}, "Values modified for: Wet, Incised and Repetitive use    Spacing @ 16 in. o.c.  "},
        {{true, true, false, "4x", sp}, "Values modified for: Wet and Repetitive use    Spacing @ 16 in. o.c.  "},
        {{true, false, true, "2x", ""}, "Values modified for: Incised, Repetitive use    "},
        {{true, false, false, "2x", sp}, "Values modified for: Repetitive use    Spacing @ 16 in. o.c.  "},
        {{false, true, true, "6x", ""}, "Values modified for: Wet use, Incised  "},
        {{false, true, false, "6x", ""}, "Values modified for: Wet use  "},
        {{false, false, true, "4x", ""}, "Values modified for: Incised  "},
        {{false, false, false, "2x", sp}, ""},
        {{true, false, false, "", sp}, ""},
        {{false, true, false, "GLB", ""}, "Values modified for: Wet use  "},
        {{true, false, true, "GLB", sp}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(report::ModifiersText(c.in), c.text);
    EXPECT_EQ(report::SpacingText(2), "Spacing @ 19.2 in. o.c.  ");
    EXPECT_EQ(report::SpacingText(std::nullopt), "");
}

// The note needs the next smaller size to pass, and it names the breadth, that depth and the
// species: 2x with 8 gives 2x 8 DF-L #2.
TEST_F(ReportFillTest, SmallerSizeNote)
{
    app.size_search.next_smaller_passes_flag = -1;
    app.size_search.next_smaller_size_text = "8";
    Fill();
    EXPECT_EQ(Caption("SmallChoice"), "Note: 2x 8 DF-L #2 may also be acceptable.");
    // A timber whose next smaller depth is less than its breadth.
    Member("12x", "12", "DF-L #1");
    app.size_search.next_smaller_size_text = "10";
    Fill();
    EXPECT_EQ(Caption("SmallChoice"), "");
    app.size_search.next_smaller_passes_flag = 0;
    Member("2x", "10", "DF-L #2");
    Fill();
    EXPECT_EQ(Caption("SmallChoice"), "");
}

// 0.34 in. is above 1/3 in. (0.333) yet within the 0.60 allowance, so the courtesy alert shows.
// Once bending fails at S = 10, the alert is dropped.
TEST_F(ReportFillTest, CourtesyAlertOnlyWithoutFailures)
{
    Defl().defl_total = 0.34f;
    Defl().defl_total_allow = 0.6f;
    Fill();
    EXPECT_EQ(Caption("DeflTooHigh"), kCourtesyAlert);
    app.member_section.s = 10.0f;
    Fill();
    EXPECT_EQ(Caption("DeflTooHigh"), "");
}

// Under NDS 1997 a Southern Pine member failing shear gets a no-splits second look. If that
// passes, the status reads OK in dark red without underline, the note shows and ch_no_splits_flag
// is -1.
TEST_F(ReportFillTest, NoSplitsUnderNds1997)
{
    Edition(state::Nds::E1997);
    Group(kSouthernPine);
    PassingResults();
    app.design_checks.fv_actual = 150.0f;
    app.design_values.fv_prime = 95.0f;
    app.adjustment_factors.cm_fv = 1.0f;
    app.adjustment_factors.cd = 1.15f;
    Fill();
    // Southern Pine: Fv becomes 90, F'v = 1.0 x 90 x 1.15 = 103.5; twice
    // that, 207, covers 150.
    EXPECT_FLOAT_EQ(app.design_values.fv, 90.0f);
    EXPECT_FLOAT_EQ(app.design_values.fv_prime, 103.5f);
    EXPECT_FLOAT_EQ(app.design_values.fv_prime_no_splits, 207.0f);
    EXPECT_EQ(Caption("ShearStatus"), "OK");
    EXPECT_TRUE(DarkRed("ShearStatus"));
    EXPECT_FALSE(Ctl("ShearStatus").GetFont().underline);
    EXPECT_EQ(Caption("NoSplitLabel"), kNoSplitsNote);
    EXPECT_EQ(app.design_checks.ch_no_splits_flag, -1);
    // 150 / 95 = 157.9%, which rounds to 158%.
    EXPECT_EQ(Caption("HorPercent"), "158%");  // of the check's own F'v, before the change
    EXPECT_EQ(report::ReportStatusSummary(app), "OK");

    // Twice F'v short of the stress: the status stays "Fail".
    PassingResults();
    app.design_checks.fv_actual = 250.0f;
    app.design_values.fv_prime = 95.0f;
    Fill();
    EXPECT_EQ(Caption("ShearStatus"), "Fail");
    // The note and flag left by the last fill are cleared.
    EXPECT_EQ(Caption("NoSplitLabel"), "");
    EXPECT_EQ(app.design_checks.ch_no_splits_flag, 0);
}

TEST_F(ReportFillTest, NoSplitsGateComparesTheShownDeflectionsAsNumbers)
{
    Edition(state::Nds::E1997);
    app.design_checks.fv_actual = 200.0f;
    Defl().defl_total_allow = 10.0f;  // "10.0", which as text sorts before "9.50"
    Defl().defl_total = 9.5f;
    Fill();
    EXPECT_EQ(Caption("DeflReq"), "10.0");
    EXPECT_EQ(Caption("DeflProp"), "9.50");
    EXPECT_EQ(Caption("ShearStatus"), "OK");
    EXPECT_EQ(app.design_checks.ch_no_splits_flag, -1);
    // Glued-laminated members never pass as no-splits members.
    app.member_section.size_class = "GLB";
    Fill();
    EXPECT_EQ(Caption("ShearStatus"), "Fail");
}

// The searches and the report judge by one verdict: the report's overall
// status is "OK" exactly for the members the verdict passes.
TEST_F(ReportFillTest, TheShownStatusIsTheSearchesVerdict)
{
    struct Case {
        const char* what;
        std::function<void(ReportFillTest&)> change;
        bool passes;
    };
    const std::vector<Case> cases{
        {"passing", [](ReportFillTest&) {}, true},
        {"bending short", [](ReportFillTest& t) { t.app.member_section.s = 17.9f; }, false},
        {"shear at F'v", [](ReportFillTest& t) { t.app.design_values.fv_prime = 100.0f; }, true},
        {"shear beyond F'v", [](ReportFillTest& t) { t.app.design_values.fv_prime = 99.0f; }, false},
        {"negative shear beyond F'v", [](ReportFillTest& t) { t.app.design_checks.fv_actual = -181.0f; }, false},
        {"total deflection", [](ReportFillTest& t) { t.Defl().defl_total = 0.61f; }, false},
        {"uplift beyond the allowance", [](ReportFillTest& t) { t.Defl().defl_total = -0.61f; }, false},
        {"live deflection", [](ReportFillTest& t) { t.Defl().defl_live = 0.41f; }, false},
        {"live deflection not checked",
         [](ReportFillTest& t) {
             t.Defl().defl_live_flag = 0;
             t.Defl().defl_live = 0.41f;
         },
         true},
        {"Rb above 50", [](ReportFillTest& t) { t.app.stability.rb_over_50_flag = -1; }, false},
        {"no splits under NDS 1997",
         [](ReportFillTest& t) {
             t.Edition(state::Nds::E1997);
             t.app.design_values.fv_prime = 60.0f;
         },
         true},
        {"no splits beyond twice F'v",
         [](ReportFillTest& t) {
             t.Edition(state::Nds::E1997);
             t.app.design_values.fv_prime = 49.0f;
         },
         false},
        {"no splits with the deflection failing",
         [](ReportFillTest& t) {
             t.Edition(state::Nds::E1997);
             t.app.design_values.fv_prime = 60.0f;
             t.Defl().defl_total = 0.61f;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Edition(state::Nds::E2018);
        // Reset here because one case sets rb_over_50_flag, which would otherwise carry into the
        // cases after it.
        app.stability = {};
        PassingResults();
        c.change(*this);
        wood::MemberVerdict verdict;
        // The verdict is taken inside Run with an empty CheckOutcome, from the same state the fill
        // reads next.
        Run([&] { verdict = wood::JudgeMember(app, wood::CheckOutcome{}); });
        EXPECT_EQ(verdict.Passes(), c.passes);
        ASSERT_EQ(Fill(), FillEnd::Completed);
        EXPECT_EQ(report::ReportStatusSummary(app), c.passes ? "OK" : "Fail");
    }
}

// Either Rb flag, for the span or for the overhang, fails bending in dark red and writes the Rb
// failure line into DeflTooHigh.
TEST_F(ReportFillTest, SlendernessAbove50FailsBending)
{
    for (bool overhang : {false, true}) {
        PassingResults();
        app.stability = {};
        (overhang ? app.stability.overhang_rb_over_50_flag : app.stability.rb_over_50_flag) = -1;
        Fill();
        EXPECT_EQ(Caption("SecStatus"), "Fail");
        EXPECT_TRUE(DarkRed("SecStatus"));
        EXPECT_EQ(Caption("DeflTooHigh"), "FAILURE: Rb > 50!");
        EXPECT_EQ(report::ReportStatusSummary(app), "Fail");
    }
}

// The group 7 member reads none of the leftover sawn state. It shows no edition label, though the
// label stays visible, no modifiers despite wet and incised, a plain dead-load note and no
// smaller-size note, and the last wood breadth text is kept.
TEST_F(ReportFillTest, SclMembersReadNoSizeClassAndShowNoEdition)
{
    Fill();  // a sawn member's report first
    Group(7);
    PassingResults();
    Tick("Wet", true);
    app.loads.incised_flag = -1;
    app.member_section.size_class = "2x";  // left by the last wood member
    app.analysis.deflection.defl_dead = 0.3f;
    app.size_search.next_smaller_passes_flag = -1;
    app.selection.selected_breadth_text = "2x";
    Run([&] {
        // The product picked first: its pick empties the size boxes.
        forms::Form& form2 = Form("Form2");
        form2.Ctl("Combo1").SetListIndex(0);
        form2.Ctl("Text5").SetText("2.0E BC Versa-Lam 2800");
        form2.Ctl("Text6").SetText("1-3/4x");
        form2.Ctl("Text7").SetText("11-7/8");
    });
    Fill();
    EXPECT_EQ(Caption("DisplayChoice"), "1-3/4x 11-7/8  2.0E BC Versa-Lam 2800");
    EXPECT_EQ(Caption("GradeLabel"), "");
    EXPECT_TRUE(Ctl("GradeLabel").Visible());
    EXPECT_EQ(Caption("Modifiers"), "");
    EXPECT_EQ(Caption("DeadDefl"), "Dead Load Deflection (x 1.5 for creep)= 0.30   ...seems a bit high.");
    EXPECT_EQ(Caption("SmallChoice"), "");
    EXPECT_EQ(app.selection.selected_breadth_text, "2x");  // the wood member's, kept
}

// At 7.25 in. deep, list entry 10 of group 7 fails 0.32 in. against the 5/16 = 0.3125 in. limit
// and shows the alert. At 9.25 in. the same 0.32 passes.
TEST_F(ReportFillTest, TimberStrandAlert)
{
    Group(7);
    PassingResults();
    Run([&] { Form("Form2").Ctl("Combo1").SetListIndex(10); });
    app.member_section.depth = 7.25f;
    Defl().defl_total = 0.32f;
    Fill();
    EXPECT_EQ(Caption("DeflStatus"), "Fail");
    EXPECT_TRUE(DarkRed("DeflStatus"));
    EXPECT_EQ(Caption("DeflTooHigh"), kTimberStrandAlert);
    // Deeper, the same deflection is within its allowance.
    app.member_section.depth = 9.25f;
    Fill();
    EXPECT_EQ(Caption("DeflStatus"), "OK");
    EXPECT_EQ(Caption("DeflTooHigh"), "");
}

// A steel shape's report names the shape and its type, shows the actual size labels in place of
// the edition label, and puts the unbraced length where the modifiers go.
TEST_F(ReportFillTest, SteelDescriptionAndBracing)
{
    Group(9);
    PassingResults();
    app.session.steel_beam_flag = -1;
    app.steel.steel_breadth_text = "5-1/4";
    app.steel.steel_depth_text = "8-1/8";
    app.steel.max_unbraced_length_text = "Lc = 5.5 ft";
    Run([&] {
        steel::ChooseAndFillFamily(app);  // the fill finds the shape's row for its bearings
        Form("Form22").Ctl("StlChoice").SetText("W 8x 18");
    });
    Fill();
    EXPECT_EQ(Caption("DisplayChoice"), "W 8x 18   36 ksi Wide Flange Steel");
    EXPECT_EQ(Caption("StlBreadthLabel"), "Actual Size is  5-1/4  x ");
    EXPECT_EQ(Caption("StlDepthLabel"), "8-1/8");
    EXPECT_FALSE(Ctl("GradeLabel").Visible());
    EXPECT_TRUE(Ctl("StlBreadthLabel").Visible());
    EXPECT_EQ(Caption("Modifiers"), "Maximum Unbraced Length: Lc = 5.5 ft");
    // The type text depends on the kind and the flag: tubes read 50 ksi with true and 46 ksi with
    // false, a flitch plate reads 36 ksi with false, and none gives nothing.
    EXPECT_EQ(report::SteelTypeText(report::SteelType::Tube, true), "   50 ksi Steel Tube");
    EXPECT_EQ(report::SteelTypeText(report::SteelType::Tube, false), "   46 ksi Steel Tube");
    EXPECT_EQ(report::SteelTypeText(report::SteelType::FlitchPlate, false), "   36 ksi steel flitch plate(s) ");
    EXPECT_EQ(report::SteelTypeText(report::SteelType::None, true), "");
}

// An overhang member with a passing smaller size is filled first, then a simple span without live
// load or smaller size. Every panel the first fill wrote must read empty after the second.
TEST_F(ReportFillTest, EveryCaptionIsRewrittenSoNothingStaleStays)
{
    Overhang();
    app.size_search.next_smaller_passes_flag = -1;
    app.size_search.next_smaller_size_text = "8";
    Fill();
    ASSERT_EQ(Caption("OHLDeflStatus"), "OK");
    // Next: a simple span member without live load or smaller size.
    Choose("SimpleSpanbutton");
    PassingResults();
    app.size_search = {};
    Defl().defl_live_flag = 0;
    Defl().defl_live_ratio = 0;
    Fill();
    for (const char* panel : {"OHDeflProp", "OHDeflStatus", "OHLDeflProp", "OHLDeflStatus", "LDeflStatus",
                              "SmallChoice", "Label6"}) {
        EXPECT_EQ(Caption(panel), "") << panel;
    }
}

}  // namespace
}  // namespace kelvorin::testing
