// The hips-and-valleys calculator: the span from the plan, the weight of the
// load rising from R1 to R2, its equivalent uniform load, the roof-slope
// adjustment of the dead loads, and its refusals.

#include <algorithm>
#include <ostream>

#include "hips_fixture.h"

namespace kelvorin::testing {
namespace {

TEST_F(HipsTest, ATwelveBySixteenFootPlanAtTwentyPsf)
{
    EnterExample();
    PressOk();
    // Diagonal sqrt(12^2 + 16^2) = 20 ft. W = 20 psf x 12 x 16 x 0.5 (two of
    // four triangles) = 1,920 lb. Equivalent uniform 1,920 x 1.0264 / 20 =
    // 98.5344 plf, written with the blank of a positive number.
    EXPECT_EQ(Ctl("Span").Text(), "20.0");
    EXPECT_EQ(app.loads.increasing_load_w, 1920.0f);
    EXPECT_EQ(Ctl("UNIF").Text(), " 98.5344");
    EXPECT_EQ(Ctl("LUNIF").Text(), "");
    EXPECT_EQ(app.loads.increasing_live_load_w, 0.0f);
    EXPECT_EQ(app.loads.slope_factor, 1.0f);
    EXPECT_TRUE(Ctl("CmdOK").Enabled());
    EXPECT_TRUE(Focused("CmdOK"));
    EXPECT_EQ(app.session.suppress_criteria_reset, 0);
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(platform.beeps(), 0);
}

TEST_F(HipsTest, EachCheckedAreaIsAQuarterOfThePlan)
{
    struct Case {
        std::initializer_list<std::int16_t> areas;
        float weight;      // 20 psf x 192 sq ft x areas / 4
        const char* unif;  // weight x 1.0264 / 20 ft
    };
    const Case cases[] = {
        {{0}, 960, " 49.2672"},
        {{0, 1}, 1920, " 98.5344"},
        {{0, 1, 3}, 2880, " 147.8016"},
        {{0, 1, 2, 3}, 3840, " 197.0688"},
        {{2}, 960, " 49.2672"},
    };
    EnterExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unif);
        CheckAreas(c.areas);
        PressOk();
        EXPECT_EQ(app.loads.increasing_load_w, c.weight);
        EXPECT_EQ(Ctl("UNIF").Text(), c.unif);
    }
}

TEST_F(HipsTest, TheSlopeAdjustsOnlyTheDeadParts)
{
    EnterExample();
    AdjustForPitch("12");
    Enter("IncTL", "30");
    Enter("IncLL", "20");
    Enter("IncUnifTL", "15");
    Enter("IncUnifLL", "5");
    PressOk();
    // Pitch 12: slope factor 1 / cos 45 deg = 1.41421. Total 30 with 20 live:
    // 20 + 10 x 1.41421 = 34.14; uniform 15 with 5 live: 5 + 10 x 1.41421 =
    // 19.14. W = 34.14 x 96 sq ft = 3,277.44 lb, live 20 x 96 = 1,920 lb.
    EXPECT_NEAR(app.loads.slope_factor, 1.41421, 1e-5);
    EXPECT_EQ(Ctl("IncTL").Text(), "34.14");
    EXPECT_EQ(Ctl("IncUnifTL").Text(), "19.14");
    EXPECT_EQ(Ctl("IncLL").Text(), "20");
    EXPECT_NEAR(app.loads.increasing_load_w, 3277.44, 1e-3);
    EXPECT_EQ(app.loads.increasing_live_load_w, 1920.0f);
    // UNIF 3,277.44 x 1.0264 / 20 + 19.14 = 168.1982 + 19.14 = 187.3382;
    // LUNIF 98.5344 + 5.
    EXPECT_NEAR(Read("UNIF"), 187.3382, 1e-3);
    EXPECT_EQ(Ctl("UNIF").Text().front(), ' ');
    EXPECT_EQ(Ctl("LUNIF").Text(), " 103.5344");
    EXPECT_EQ(app.loads.saved_increasing_load, 30.0f);
    EXPECT_EQ(app.loads.saved_inc_uniform_load, 15.0f);
    // Run again, it would adjust the adjusted loads.
    EXPECT_FALSE(Ctl("IncCalcButton").Enabled());
    EXPECT_EQ(app.loads.roof_load_rewrites.inc_tl.written, "34.14");
    EXPECT_EQ(app.loads.roof_load_rewrites.inc_tl.typed, "30");
    EXPECT_EQ(app.loads.roof_load_rewrites.inc_unif_tl.written, "19.14");
    EXPECT_EQ(app.loads.roof_load_rewrites.inc_unif_tl.typed, "15");
}

TEST_F(HipsTest, TheSpanAutoCalcReplacesATypedSpanAndTheTypedSpanServesWithoutIt)
{
    EnterExample();
    Enter("Span", "25");
    platform.ExpectMessage({platform::MsgAnswer::Ok,
                            "The Span Auto-calc feature is currently selected. Kelvorin is replacing your previous "
                            "Span entry with our calculated Span...",
                            "Kelvorin",
                            platform::MsgIcon::None,
                            {}});
    PressOk();
    EXPECT_EQ(Ctl("Span").Text(), "20.0");
    EXPECT_EQ(platform.beeps(), 0);

    // Without the auto-calc the typed 25 ft span carries the load, whatever
    // the diagonal: 1,920 x 1.0264 / 25 = 78.82752.
    forms::user::Click(Ctl("CalctheSpan"));
    Enter("Span", "25");
    PressOk();
    EXPECT_EQ(Ctl("Span").Text(), "25");
    EXPECT_EQ(Ctl("UNIF").Text(), " 78.82752");
}

TEST_F(HipsTest, ASpanWithTwoDecimals)
{
    // sqrt(10^2 + 11^2) = 14.8661 ft: "###.0#" gives 14.87.
    Enter("Trib1", "10");
    Enter("Trib2", "11");
    Enter("IncTL", "20");
    PressOk();
    EXPECT_EQ(Ctl("Span").Text(), "14.87");
}

TEST_F(HipsTest, LiveLoadsFollowEachRun)
{
    EnterExample();
    Enter("IncLL", "10");
    PressOk();
    EXPECT_EQ(app.loads.increasing_live_load_w, 960.0f);  // 10 psf x 96 sq ft
    EXPECT_EQ(Ctl("LUNIF").Text(), " 49.2672");
    Enter("IncLL", "");
    PressOk();
    EXPECT_EQ(app.loads.increasing_live_load_w, 0.0f);
    EXPECT_EQ(Ctl("LUNIF").Text(), "");
}

TEST_F(HipsTest, ATypedLiveUniformLoadStaysWithoutRoofLiveLoad)
{
    EnterExample();
    Enter("IncUnifTL", "15");
    Enter("IncUnifLL", "10");
    PressOk();
    // No roof live load: LUNIF is 0 x 1.0264 / 20 + 10, not emptied.
    EXPECT_EQ(Ctl("LUNIF").Text(), " 10");
    EXPECT_EQ(Ctl("UNIF").Text(), " 113.5344");
}

struct RefusalCase {
    const char* name;
    void (*enter)(HipsTest&);
    const char* message;
    const char* focus;
    std::int16_t index;
    const char* span;  // the span box afterwards
};

// A failing case names itself rather than dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class HipsRefusalTest : public HipsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HipsRefusalTest, RefusesAndStoresNothing)
{
    const RefusalCase& c = GetParam();
    c.enter(*this);
    const std::string unif = Ctl("UNIF").Text();
    platform.QueueAnswer(platform::MsgAnswer::Ok);
    PressOk();
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(LastMessage().prompt, c.message);
    EXPECT_EQ(LastMessage().title, "Kelvorin");
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_TRUE(Focused(c.focus, c.index));
    EXPECT_EQ(Ctl("Span").Text(), c.span);
    EXPECT_EQ(app.loads.increasing_load_w, 0.0f);
    EXPECT_EQ(Ctl("UNIF").Text(), unif);
    EXPECT_FALSE(Ctl("CmdOK").Enabled());
    // Every way out turns the criteria-changed reset on again.
    EXPECT_EQ(app.session.suppress_criteria_reset, 0);
}

constexpr const char* kTooLarge = "The tributary lengths or loads are too large to calculate.";

INSTANTIATE_TEST_SUITE_P(
    Cases, HipsRefusalTest,
    ::testing::Values(
        RefusalCase{"NoTotal", [](HipsTest&) {}, "Please enter a total (Live + Dead) load in PSF.", "IncTL", -1, ""},
        RefusalCase{"SlopeWithoutLive",
                    [](HipsTest& t) {
                        t.EnterExample();
                        t.AdjustForPitch("12");
                    },
                    "The Roof Slope Adjustment is checked. Please enter the Live Load in PSF so Kelvorin can "
                    "complete the calculation.",
                    "IncLL", -1, ""},
        RefusalCase{"NoPlan", [](HipsTest& t) { t.Enter("IncTL", "20"); },
                    "Please enter distances (lengths) for the tributary area calculation.", "Trib1", -1, ""},
        RefusalCase{"NoSpan",
                    [](HipsTest& t) {
                        t.EnterExample();
                        forms::user::Click(t.Ctl("CalctheSpan"));
                    },
                    "Please enter a Span or select the Span Auto-calc feature.", "Span", -1, ""},
        // The span is written in the step before the areas are counted.
        RefusalCase{"NoArea",
                    [](HipsTest& t) {
                        t.EnterExample();
                        t.CheckAreas({});
                    },
                    " Please select at least one 'area' on roof plan diagram to be include in the area calculation. "
                    "The white squares are checkboxes and at least one must be 'checked'.",
                    "Areas", 0, "20.0"},
        // 1E+20 x 1E+20 sq ft is beyond a Single.
        RefusalCase{"PlanTooLarge",
                    [](HipsTest& t) {
                        t.EnterExample();
                        t.Enter("Trib1", "1E+20");
                        t.Enter("Trib2", "1E+20");
                    },
                    kTooLarge, "Trib1", -1, ""},
        // A plan of 1E+34 sq ft fits, but 99,999 psf x half of it does not.
        RefusalCase{"WeightTooLarge",
                    [](HipsTest& t) {
                        t.Enter("Trib1", "1E+17");
                        t.Enter("Trib2", "1E+17");
                        t.Enter("IncTL", "99999");
                    },
                    kTooLarge, "Trib1", -1, ""}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(HipsTest, ATooLargePlanKeepsTheEarlierRun)
{
    EnterExample();
    PressOk();
    Enter("Trib1", "1E+20");
    Enter("Trib2", "1E+20");
    platform.QueueAnswer(platform::MsgAnswer::Ok);
    PressOk();
    EXPECT_EQ(LastMessage().prompt, kTooLarge);
    EXPECT_EQ(app.loads.increasing_load_w, 1920.0f);
    EXPECT_EQ(Ctl("UNIF").Text(), " 98.5344");
    EXPECT_EQ(Ctl("Span").Text(), "20.0");
}

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

TEST_F(HipsTest, OkCalculateCarriesTheRisingLoadToTheReactions)
{
    EnterExample();
    PressOk();
    // No live load: "OK Calculate" cautions that the total is taken as dead load.
    platform.ExpectMessage({platform::MsgAnswer::Ok, "No live loads have been entered", {}, {}, {}});
    forms::user::Click(Ctl("CmdOK"));
    // W = 1,920 lb rising from 0 at R1 to its peak at R2: its resultant lies
    // at 2 L / 3 from R1, so R1 = W / 3 = 640 lb and R2 = 2 W / 3 = 1,280 lb.
    EXPECT_NEAR(app.analysis.r1_total, 640.0, 1e-2);
    EXPECT_NEAR(app.analysis.r2_total, 1280.0, 1e-2);
    EXPECT_EQ(app.analysis.r1_live, 0.0f);
}

}  // namespace
}  // namespace kelvorin::testing
