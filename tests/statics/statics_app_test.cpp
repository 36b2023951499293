// The statics and the deflection routine over the application: the span
// type and the loads come from the criteria form, the results go to the
// shared state.

#include <gtest/gtest.h>

#include "criteria_fixture.h"
#include "statics/beam_statics.h"
#include "statics/deflection.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using statics::SpanType;

TEST_F(CriteriaTest, OverhangRunReadsTheBoxesAndFillsTheSharedState)
{
    // Choosing the span type comes first; the boxes set afterwards describe a 10 ft backspan, 1000
    // lb at 2 ft past R2 in point slot 4, and 100 plf over 0.5..1.5 ft past R2 in partial slot 3,
    // which is 100 lb at 1 ft.
    ChooseSpanType(SpanType::Overhang);
    SetBox("Span", "10");
    SetBox("PT", 4, "1000");
    SetBox("DIS", 4, "2");
    SetBox("PAR", 3, "100");
    SetBox("BEGP", 3, "0.5");
    SetBox("ENDP", 3, "1.5");
    // The pointer is set to the hourglass here so the last check can show that AnalyseBeam puts it
    // back to the default.
    Form("Form1").SetMousePointer(forms::MousePointer::Hourglass);
    std::vector<int> progress;
    // The callback records every progress value the run reports, so their order and repeats can be
    // compared at the end.
    statics::AnalyseBeam(app, [&progress](int value) { progress.push_back(value); });

    // R1 = -(1000 x 2 + 100 x 1 x 1) / 10.
    EXPECT_FLOAT_EQ(app.analysis.r1_total, -210);
    // R2 takes the whole 1100 lb plus the 210 lb lifted off R1.
    EXPECT_FLOAT_EQ(app.analysis.r2_total, 1310);
    // The overhang moment is 1000 x 2 + 100 x 1, and it governs the design moment.
    EXPECT_FLOAT_EQ(app.analysis.overhang_moment, 2100);
    EXPECT_FLOAT_EQ(app.analysis.design_moment, 2100);
    // The backspan moment is negative from station 1 to station 199, at 199 x 0.05 ft.
    EXPECT_FLOAT_EQ(app.analysis.last_negative_moment_x, 9.95f);
    EXPECT_FLOAT_EQ(app.loads.total_load, 1100);
    EXPECT_EQ(app.loads.partial_load_starts, (std::array<float, 5>{0, 0, 0, 0.5f, 0}));
    EXPECT_FLOAT_EQ(app.stations.cells[200][state::StationTable::kPosition], 10);
    EXPECT_EQ(progress, (std::vector<int>{10, 20, 25, 30, 35, 55, 55, 60, 65, 95, 98}));
    EXPECT_EQ(Form("Form1").Pointer(), forms::MousePointer::Default);
}

// The reactions come from 20 plf over 15 ft, 150 lb each side, plus the 900 lb rising load split a
// third to R1 and two thirds to R2; the largest moment instead follows the UNIF box as a plain
// uniform load.
TEST_F(CriteriaTest, HipsRunTakesTheRisingLoadFromTheCalculator)
{
    ChooseSpanType(SpanType::HipsAndValleys);
    SetBox("Span", "15");
    SetBox("IncUnifTL", "20");
    SetBox("UNIF", "81.584");  // 1.0264 x 900 / 15 + 20
    app.loads.increasing_load_w = 900;
    statics::AnalyseBeam(app, [](int) {});
    EXPECT_FLOAT_EQ(app.analysis.r1_total, 150 + 300);
    EXPECT_FLOAT_EQ(app.analysis.r2_total, 150 + 600);
    EXPECT_NEAR(app.analysis.max_moment, 81.584 * 225 / 8, 1e-2);
}

// A simple span with a live point load: total 1000 lb and live 400 lb at
// mid-span of 20 ft, wet wood: immediate 0.013 x 1587.5 x 0.00864 in and
// 0.013 x 635 x 0.00864 in live.
class DeflectionAppTest : public CriteriaTest {
protected:
    const statics::DeflectionMember member{0, 1.6f, 1000, false};

    // Each test starts from this simple span; the limits give an allowance of 240 in / 240 = 1 in
    // for the total and 240 in / 360 for the live load.
    void SetUp() override
    {
        ChooseSpanType(SpanType::Simple);
        SetBox("PT", 2, "1000");
        SetBox("LPT", 2, "400");
        SetBox("DIS", 2, "10");
        SetBox("MaxDefl", "240");
        SetBox("LMaxDefl", "360");
        SetCheck("Wet", true);
        app.geometry.span_length = 20;
    }

    // Every output is set to 9 and both flags to -1 first, so each test can tell which fields the
    // routine writes, clears to 0 or leaves alone.
    void FillWithEarlierValues()
    {
        state::Deflections& d = app.analysis.deflection;
        for (float* value : {&d.defl_total, &d.defl_total_allow, &d.defl_total_ratio, &d.defl_live,
                             &d.defl_live_allow, &d.defl_live_ratio, &d.defl_dead, &d.creep_factor,
                             &d.defl_overhang_total, &d.defl_overhang_total_allow, &d.defl_overhang_total_ratio,
                             &d.defl_overhang_live, &d.defl_overhang_live_allow, &d.defl_overhang_live_ratio,
                             &d.defl_overhang_dead}) {
            *value = 9;
        }
        d.defl_live_flag = d.defl_overhang_live_flag = -1;
    }

    // Registers the one message box each failing run must show, answered with OK.
    void ExpectDeflectionMessage()
    {
        platform.ExpectMessage({MsgAnswer::Ok, "Error in deflection calc", "Kelvorin", platform::MsgIcon::Exclamation,
                                platform::MsgButtons::Ok});
    }
};

TEST_F(DeflectionAppTest, ReadsTheBoxesLimitsAndWetUse)
{
    FillWithEarlierValues();
    EXPECT_TRUE(statics::ComputeDeflection(app, member));
    const state::Deflections& d = app.analysis.deflection;
    const double total = 0.013 * 1587.5 * 0.00864;
    const double live = 0.013 * 635 * 0.00864;
    // Only the dead part, total less live, is multiplied by the wet creep factor of 2.
    EXPECT_NEAR(d.defl_total, live + (total - live) * 2, 1e-7);
    EXPECT_NEAR(d.defl_live, live, 1e-7);
    EXPECT_FLOAT_EQ(d.defl_total_allow, 1);
    EXPECT_FLOAT_EQ(d.defl_live_allow, 240.0f / 360);
    EXPECT_EQ(d.creep_factor, 2.0f);
    // Outside an overhang the tip values are 0 and the tip ratios are left.
    EXPECT_EQ(d.defl_overhang_total, 0);
    EXPECT_EQ(d.defl_overhang_live_allow, 0);
    EXPECT_EQ(d.defl_overhang_total_ratio, 9);
    EXPECT_EQ(d.defl_overhang_live_ratio, 9);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(DeflectionAppTest, OverhangWithoutLiveLoadLeavesTheTipLiveAllowance)
{
    ChooseSpanType(SpanType::Overhang);  // the span type's rules may clear the wet use
    SetCheck("Wet", true);
    SetBox("PT", 4, "500");
    SetBox("DIS", 4, "4");
    // A 500 lb load at the 4 ft tip with no live load anywhere.
    app.geometry.span_length = 12;
    app.geometry.overhang_length = 4;
    FillWithEarlierValues();
    EXPECT_TRUE(statics::ComputeDeflection(app, member));
    const state::Deflections& d = app.analysis.deflection;
    // With no live load the tip live flag is 0 and the tip live allowance keeps its earlier 9.
    EXPECT_EQ(d.defl_overhang_live_flag, 0);
    EXPECT_EQ(d.defl_live, 0);
    EXPECT_EQ(d.defl_overhang_live_allow, 9);
    EXPECT_NEAR(d.defl_overhang_total, 0.04608 * 2, 1e-7);  // wet: all dead
}

TEST_F(DeflectionAppTest, AFaultLeavesNothingOfTheEarlierSize)
{
    FillWithEarlierValues();
    ExpectDeflectionMessage();
    // A member whose fields are all 0 makes the routine fail and show the message.
    EXPECT_FALSE(statics::ComputeDeflection(app, {0, 0, 0, false}));  // E' I = 0
    const state::Deflections& d = app.analysis.deflection;
    // Every listed field, tip values included, ends at 0 rather than 9.
    for (float value : {d.defl_total, d.defl_total_allow, d.defl_total_ratio, d.defl_live, d.defl_live_allow,
                        d.defl_live_ratio, d.defl_dead, d.creep_factor, d.defl_overhang_total,
                        d.defl_overhang_total_ratio, d.defl_overhang_live_allow, d.defl_overhang_live_ratio}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(d.defl_live_flag, 0);
    EXPECT_EQ(d.defl_overhang_live_flag, 0);
}

TEST_F(DeflectionAppTest, AFaultKeepsWhatWasWrittenBeforeIt)
{
    // A total limit of 0 makes the run fail partway through.
    SetBox("MaxDefl", "0");
    FillWithEarlierValues();
    ExpectDeflectionMessage();
    EXPECT_FALSE(statics::ComputeDeflection(app, member));
    const state::Deflections& d = app.analysis.deflection;
    // The total deflection was already written before the fault and keeps its value, while the
    // allowance, live deflection and creep factor are cleared to 0.
    EXPECT_NEAR(d.defl_total, 0.013 * 1587.5 * 0.00864, 1e-7);  // immediate, before creep
    EXPECT_EQ(d.defl_total_allow, 0);
    EXPECT_EQ(d.defl_live, 0);
    EXPECT_EQ(d.creep_factor, 0);
}

}  // namespace
}  // namespace kelvorin::testing
