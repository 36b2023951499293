// The load boxes "OK Calculate" rewrites once every check has passed: the
// dead loads times the roof-slope factor, then every load times the
// spacing factor of repetitive members; and the criteria form's return,
// which writes the typed loads back.

#include <gtest/gtest.h>

#include "ok_calculate_fixture.h"

namespace kelvorin::testing {
namespace {

class LoadRewriteTest : public OkCalculateTest {
public:
    void SetUp() override
    {
        OkCalculateTest::SetUp();
        Enter("Span", "20");
        Enter("UNIF", "100");
        Enter("LUNIF", "40");
    }

    void SlopeAt(const std::string& pitch)
    {
        Check("Roofbutton", true);
        Enter("Pitchtext", pitch);
    }
    void Spacing(const char* option)
    {
        Check("Rep", true);
        Choose(option);
    }
    // The criteria form becomes the active form again.
    void Return() { Run([&] { Criteria().Show(); }); }
};

TEST_F(LoadRewriteTest, SlopeRaisesTheDeadPartOfUniformAndPartialLoads)
{
    SlopeAt("12");
    Partial(1, "50", "20", "0", "10");
    Point(0, "1000", "400", "5");
    Calculate();
    // 20 / cos(45 deg) = 28.2842712 ft to a Single, / 20 to a Single.
    EXPECT_EQ(app.loads.slope_factor, 1.4142135381698608f);
    // 100 + 60 x 1.4142135381698608 - 60 and 50 + 30 x ... - 30.
    EXPECT_EQ(Ctl("UNIF").Text(), "124.852812290192");
    EXPECT_EQ(Ctl("PAR", 1).Text(), "62.4264061450958");
    // Live loads, point loads and empty partial slots keep their text.
    EXPECT_EQ(Ctl("LUNIF").Text(), "40");
    EXPECT_EQ(Ctl("LPAR", 1).Text(), "20");
    EXPECT_EQ(Ctl("PT", 0).Text(), "1000");
    EXPECT_EQ(Ctl("PAR", 0).Text(), "");
    EXPECT_EQ(app.loads.saved_uniform_load, 100);
    EXPECT_EQ(app.loads.saved_partial_loads, (std::array<float, 5>{0, 50, 0, 0, 0}));
    // The analysis takes the rewritten boxes: 124.85 x 20 + 62.43 x 10 + 1000.
    EXPECT_NEAR(app.loads.total_load, 124.852812290192 * 20 + 624.264061450958 + 1000, 1e-3);

    Return();
    EXPECT_EQ(Ctl("UNIF").Text(), "100");
    EXPECT_EQ(Ctl("PAR", 1).Text(), "50");
}

TEST_F(LoadRewriteTest, PitchTextZeroPointZeroGivesFactorOneAndStillRewrites)
{
    SlopeAt("0.0");
    Enter("UNIF", "37.4");
    Enter("LUNIF", "20");
    Calculate();
    EXPECT_EQ(app.loads.slope_factor, 1.0f);
    EXPECT_EQ(Ctl("UNIF").Text(), "37.4");
    EXPECT_EQ(app.loads.saved_uniform_load, 37.4f);
}

TEST_F(LoadRewriteTest, WithoutTheSlopeAdjustmentTheFactorIsOne)
{
    app.loads.slope_factor = 3;
    Calculate();
    EXPECT_EQ(app.loads.slope_factor, 1.0f);
    EXPECT_EQ(Ctl("UNIF").Text(), "100");
}

struct SpacingCase {
    const char* option;
    const char* uniform;
    const char* live_point;
    const char* partial;
};

TEST_F(LoadRewriteTest, SpacingMultipliesEveryLoadAboveZero)
{
    // 100, 250 and 12.5 times 1.3333 (not 4/3), 1.6 and 2.
    const SpacingCase cases[] = {
        {"Ctr16", "133.33", "333.325", "16.66625"},
        {"Ctr19", "160", "400", "20"},
        {"ctr24", "200", "500", "25"},
        {"Ctr12", "100", "250", "12.5"},
        {"Ctr0", "100", "250", "12.5"},
    };
    Point(1, "500", "250", "5");
    Partial(2, "12.5", "", "0", "4");
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.option);
        Spacing(c.option);
        Calculate();
        EXPECT_EQ(Ctl("UNIF").Text(), c.uniform);
        EXPECT_EQ(Ctl("LPT", 1).Text(), c.live_point);
        EXPECT_EQ(Ctl("PAR", 2).Text(), c.partial);
        EXPECT_EQ(Ctl("PT", 0).Text(), "");    // 0: as typed
        EXPECT_EQ(Ctl("DIS", 1).Text(), "5");  // positions never
        EXPECT_EQ(Ctl("Span").Text(), "20");
        EXPECT_EQ(app.session.spacing_multiplied_flag, -1);
        Return();
        EXPECT_EQ(Ctl("UNIF").Text(), "100");
        EXPECT_EQ(Ctl("LPT", 1).Text(), "250");
        EXPECT_EQ(app.session.spacing_multiplied_flag, 0);
    }
}

// The boxes come back as typed by the factor they were multiplied by, even
// when the options name another spacing (or none) by the time the criteria
// form is active again, as a criteria file loaded meanwhile may leave them.
TEST_F(LoadRewriteTest, TheFactorDividedBackIsTheFactorApplied)
{
    struct Case {
        const char* applied;
        const char* multiplied;  // 100 x the factor
        const char* later;       // the option chosen before the return
        bool repetitive_later;
    };
    const Case cases[] = {
        {"Ctr16", "133.33", "ctr24", true},
        {"Ctr19", "160", "Ctr16", true},
        {"ctr24", "200", "Ctr19", true},
        {"ctr24", "200", "Ctr0", true},
        {"Ctr16", "133.33", "Ctr16", false},
        {"Ctr0", "100", "ctr24", true},
        {"Ctr12", "100", "Ctr16", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.applied) + " then " + c.later);
        Enter("UNIF", "100");
        Spacing(c.applied);
        Calculate();
        ASSERT_EQ(Ctl("UNIF").Text(), c.multiplied);
        Run([&] {
            Criteria().Ctl(c.later).SetValue(true);
            Criteria().Ctl("Rep").SetValue(static_cast<std::int16_t>(c.repetitive_later ? 1 : 0));
        });
        Return();
        EXPECT_EQ(Ctl("UNIF").Text(), "100");
        EXPECT_EQ(Ctl("LUNIF").Text(), "40");
    }
}

TEST_F(LoadRewriteTest, WithoutRepetitiveUseNothingIsMultipliedButTheRunIsNoted)
{
    Calculate();
    EXPECT_EQ(Ctl("UNIF").Text(), "100");
    EXPECT_EQ(app.session.spacing_multiplied_flag, -1);
}

TEST_F(LoadRewriteTest, SlopeFirstThenSpacing)
{
    SlopeAt("12");
    Spacing("Ctr16");
    Calculate();
    // (40 + 60 x 1.4142135381698608) x 1.3333 = 124.852812290192 x 1.3333.
    EXPECT_EQ(Ctl("UNIF").Text(), "166.466254626513");
    EXPECT_EQ(Ctl("LUNIF").Text(), "53.332");
    // Uniform reactions of the adjusted load: 166.466 x 20 / 2.
    EXPECT_NEAR(app.analysis.r1_total, 1664.66254626513, 1e-3);
    EXPECT_NEAR(app.analysis.r1_live, 533.32, 1e-3);
}

}  // namespace
}  // namespace kelvorin::testing
