// The data block and the check table of the record, with hand-derived
// values.

#include "record_fixture.h"

namespace kelvorin::testing {
namespace {

class RecordDataRowsTest : public RecordTest {};

TEST_F(RecordDataRowsTest, SimpleSpanRowsByHand)
{
    ShowRecord();
    EXPECT_EQ(Label("Label61"), "12.0");
    EXPECT_EQ(Label("Label143"), "5.0");
    EXPECT_EQ(Label("Label67"), "60");
    EXPECT_EQ(Label("Label12"), "Beam Span");
    EXPECT_EQ(Label("Label62"), "1250 #");
    EXPECT_EQ(Label("Label63"), "1250 #");
    EXPECT_EQ(Label("Label65"), "3750");
    EXPECT_EQ(Label("Label66"), "1250 #");
    EXPECT_EQ(Label("Label168"), "1100 #");  // shear reduction on, as designed
    EXPECT_EQ(Label("Label135"), "0.10 in");
    EXPECT_EQ(Label("Label134"), "(1.5) DL Defl=");
    EXPECT_EQ(Label("Label136"), "");  // sawn lumber: no camber
    EXPECT_EQ(Label("Label69"), "L / 720");
    // Bearing area: R / F'c-perp = 1250 / 625 = 2.0 in^2.
    EXPECT_EQ(Label("Label71"), "R1= 2.0 in\u00b2");
    EXPECT_EQ(Label("Label133"), "R2= 2.0 in\u00b2");
    for (const char* empty : {"Label130", "Label131", "Label140", "Label141", "Label187"}) {
        EXPECT_EQ(Label(empty), "") << empty;
    }
    // Check table: 15 / 30 = 50 %, 90 / 180 = 50 %, 0.2 / 0.6 = 33 %.
    EXPECT_EQ(Label("Label13"), "15.00");
    EXPECT_EQ(Label("Label14"), "30.00");
    EXPECT_EQ(Label("Label111"), "OK");
    EXPECT_EQ(Label("Label152"), "50%");
    EXPECT_EQ(Label("Label153"), "50%");
    EXPECT_EQ(Label("Label154"), "33%");
    EXPECT_EQ(Label("Label17"), "0.60");
    EXPECT_EQ(Label("Label18"), "0.20");
    EXPECT_EQ(Label("Label113"), "OK");
    EXPECT_EQ(Label("Label26"), "180");

    Set("Reducechk", false);
    ShowRecordAgain();
    EXPECT_EQ(Label("Label168"), "N/A ");
}

TEST_F(RecordDataRowsTest, RatioAndReactionTexts)
{
    struct Case {
        float ratio;
        const char* text;
    };
    const Case ratios[] = {{1000, "L / 1,000"}, {1000.5f, "L / >1000"}, {-1000, "L / 1,000"},
                           {-1000.5f, "L / < -1000"}, {-250, "L / 250"}};
    for (const Case& c : ratios) {
        app.analysis.deflection.defl_total_ratio = c.ratio;
        ShowRecordAgain();
        EXPECT_EQ(Label("Label69"), c.text) << c.ratio;
    }
    // The two reactions' patterns differ at zero.
    app.analysis.r1 = 0;
    app.analysis.r2 = 0;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label62"), "0 #");
    EXPECT_EQ(Label("Label63"), " #");
}

TEST_F(RecordDataRowsTest, OverhangShowsLengthsAndTheLargerDeadLoadDeflection)
{
    Set("OHbutton", true);
    app.geometry.overhang_length = 3.5f;
    app.analysis.deflection.defl_overhang_dead = -0.25f;
    app.analysis.deflection.defl_overhang_total_allow = 0.35f;
    app.analysis.deflection.defl_overhang_total = 0.004f;
    app.analysis.overhang_design_moment = 5000;
    ShowRecord();
    EXPECT_EQ(Label("Label131"), "3.5 ft");
    EXPECT_EQ(Label("Label141"), "15.5 ft");
    EXPECT_EQ(Label("Label135"), "-0.25 in.");
    EXPECT_EQ(Label("Label65"), "5000");
    EXPECT_EQ(Label("Label157"), "<0.01");
    EXPECT_EQ(Label("Label156"), "OH TL Defl");
    EXPECT_EQ(Label("Label161"), "");  // no overhang live load computed

    // Back to a simple span: the overhang rows empty again.
    Set("OHbutton", false);
    Set("SimpleSpanbutton", true);
    ShowRecordAgain();
    EXPECT_EQ(Label("Label131"), "");
    EXPECT_EQ(Label("Label141"), "");
    EXPECT_EQ(Label("Label157"), "");
    EXPECT_EQ(Label("Label146"), "");
}

TEST_F(RecordDataRowsTest, TwoEqualSpansDoubleTheLengthAndWeight)
{
    Set("Multibutton", true);
    Set("TwoSpan", true);
    ShowRecord();
    EXPECT_EQ(Label("Label12"), "2 Spans, each at");
    EXPECT_EQ(Label("Label61"), "12.0");
    EXPECT_EQ(Label("Label141"), "24.0 ft");
    EXPECT_EQ(Label("Label67"), "120");
}

TEST_F(RecordDataRowsTest, CamberForGlulamOnlyOnAWoodBeam)
{
    app.member_section.size_class = "GLB";
    app.analysis.deflection.defl_dead = 0.3f;  // camber 1.5 x 0.3 = 0.45
    ShowRecord();
    EXPECT_EQ(Label("Label137"), "0.45 in");
    EXPECT_EQ(Label("Label136"), "Recom Camber=");
    app.analysis.deflection.defl_dead = 0.004f;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label137"), "<0.01 in.");

    // A steel channel after the glulam member keeps "GLB" as size class.
    app.session.steel_beam_flag = -1;
    Set("CFbutton", true);
    ShowRecordAgain();
    EXPECT_EQ(Label("Label137"), "");
    EXPECT_EQ(Label("Label136"), "");
}

TEST_F(RecordDataRowsTest, NoSplitsExampleGivesTwentySquareInches)
{
    // NDS 1997, a sawn member whose section and deflection hold: F'v 150,
    // no-splits 300, V reduced 4000 on A = 30 in^2, fv = 1.5 x 4000 / 30 =
    // 200: A req = 1.5 x 4000 / 150 = 40 in^2; with no splits
    // 1.5 x 4000 / 150 / 2 = 20.00.
    app.nds.SetFlag(state::Nds::E1997, -1);
    app.design_checks.ch_no_splits_flag = -1;  // as the test report leaves it
    app.design_values.fv_prime = 150;
    app.design_values.fv_prime_no_splits = 300;
    app.member_section.a = 30;
    app.design_checks.fv_actual = 200;
    app.analysis.v_reduced = 4000;
    app.design_checks.a_req = 40;
    ShowRecord();
    EXPECT_EQ(Label("Label15"), "20.00");
    EXPECT_EQ(Label("Label26"), "300");
    EXPECT_EQ(Label("Label112"), "OK");
    EXPECT_EQ(Label("Label153"), "67%");
    EXPECT_EQ(Label("Label41"), "2.00");
    EXPECT_EQ(Label("Label48"), "(No Splits)");
}

// Southern Pine passes as a member without splits at twice CMFv x 90 x CD,
// not at twice its own F'v, and its critical area is the one that takes.
TEST_F(RecordDataRowsTest, SouthernPineNoSplitsAreaIsTheOneFvNinetyNeeds)
{
    // NDS 1997, CMFv = CD = 1: F'v 120 psi; V reduced 4000 lb on A = 40 in^2,
    // fv = 1.5 x 4000 / 40 = 150 psi > 120, A req = 1.5 x 4000 / 120 =
    // 50 in^2. The report then takes Fv = 90, F'v = 90, no-splits F'v 180
    // >= 150: the critical area is 1.5 x 4000 / 90 / 2 = 33.33 in^2 (not
    // 50 / 2 = 25.00), the ratio 150 / 180 = 83%.
    Set("group", true, 5);
    app.nds.SetFlag(state::Nds::E1997, -1);
    app.adjustment_factors.cm_fv = 1.0f;
    app.adjustment_factors.cd = 1.0f;
    app.member_section.a = 40;
    app.analysis.v_reduced = 4000;
    app.design_checks.fv_actual = 150;
    app.design_checks.a_req = 50;
    // As the test report leaves them.
    app.design_values.fv = 90;
    app.design_values.fv_prime = 90;
    app.design_values.fv_prime_no_splits = 180;
    app.design_checks.ch_no_splits_flag = -1;
    ShowRecord();
    EXPECT_EQ(Label("Label15"), "33.33");
    EXPECT_EQ(Label("Label26"), "180");
    EXPECT_EQ(Label("Label112"), "OK");
    EXPECT_EQ(Label("Label153"), "83%");
}

// A negative shear stress is judged by its magnitude, as the report judges it.
TEST_F(RecordDataRowsTest, ANegativeShearStressBeyondFvPrimeFails)
{
    app.design_values.fv_prime = 150;
    app.design_checks.fv_actual = -200;
    ShowRecord();
    EXPECT_EQ(Label("Label112"), "Fails");
    EXPECT_EQ(Label("Label153"), "133%");
    app.design_checks.fv_actual = -120;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label112"), "OK");
    EXPECT_EQ(Label("Label153"), "80%");
}

TEST_F(RecordDataRowsTest, LiveLoadCells)
{
    state::Deflections& defl = app.analysis.deflection;
    defl.defl_live_flag = -1;
    defl.defl_live_allow = 0.4f;
    defl.defl_live = 0.004f;
    defl.defl_live_ratio = 36000;
    app.analysis.r1_live = 0;
    app.analysis.r2_live = 0;
    Box("LMaxDefl", "360");
    ShowRecord();
    EXPECT_EQ(Label("Label106"), "<0.01");
    EXPECT_EQ(Label("Label110"), "LL Defl");
    EXPECT_EQ(Label("Label45"), "L / 360");
    EXPECT_EQ(Label("Label107"), "L / >1000");
    EXPECT_EQ(Label("Label64"), "0 #");
    EXPECT_EQ(Label("Label145"), " #");
    EXPECT_EQ(Label("Label155"), "1%");

    defl.defl_live = 0.5f;  // fails
    defl.defl_live_ratio = -1200;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label114"), "Fails");
    EXPECT_EQ(Label("Label107"), "L / < 1000");

    defl.defl_live = 0;
    ShowRecordAgain();
    for (const char* empty : {"Label106", "Label114", "Label45", "Label107", "Label43", "Label44"}) {
        EXPECT_EQ(Label(empty), "") << empty;
    }
    EXPECT_EQ(Label("Label155"), "0%");

    defl.defl_live_flag = 0;
    ShowRecordAgain();
    for (const char* empty : {"Label109", "Label110", "Label155", "Label145", "Label64", "Label53", "Label51"}) {
        EXPECT_EQ(Label(empty), "") << empty;
    }
}

TEST_F(RecordDataRowsTest, AZeroDivisorIsAFaultForEachQuotient)
{
    struct Case {
        const char* what;
        float* value;
    };
    const Case cases[] = {
        {"S", &app.member_section.s},
        {"F'v", &app.design_values.fv_prime},
        {"allowable deflection", &app.analysis.deflection.defl_total_allow},
        {"F'c-perp", &app.design_values.fc_perp_prime},
    };
    for (const Case& c : cases) {
        const float kept = *c.value;
        *c.value = 0;
        platform.QueueAnswer(platform::MsgAnswer::Ok);
        ShowRecordAgain();
        EXPECT_FALSE(Loaded("Form6")) << c.what;
        EXPECT_EQ(platform.messages().back().prompt.substr(0, 34), "An Error was detected when loading") << c.what;
        *c.value = kept;
    }
}

}  // namespace
}  // namespace kelvorin::testing
