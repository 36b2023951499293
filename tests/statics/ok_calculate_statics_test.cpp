// "OK Calculate" from typed criteria to the analysed beam in the shared
// state, checked against statics worked by hand.

#include <cmath>

#include <gtest/gtest.h>

#include "ok_calculate_fixture.h"
#include "statics/ok_calculate.h"

namespace kelvorin::testing {
namespace {

class StaticsEndToEndTest : public OkCalculateTest {
public:
    const state::BeamAnalysisResults& results() const { return app.analysis; }
};

// Relative tolerance of the float results.
constexpr double kClose = 1e-5;

void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * kClose + 1e-4);
}

TEST_F(StaticsEndToEndTest, SimpleSpanUniformLoad)
{
    // w = 100 plf (60 live) over L = 10 ft: R = wL/2 = 500, M = wL^2/8 = 1250
    // at L/2.
    Enter("Span", "10");
    Enter("UNIF", "100");
    Enter("LUNIF", "60");
    Calculate();
    ExpectClose(results().r1_total, 500);
    ExpectClose(results().r2_total, 500);
    ExpectClose(results().r1_live, 300);
    ExpectClose(results().max_moment, 1250);
    ExpectClose(results().max_moment_at, 5);
    ExpectClose(results().design_moment, 1250);
    EXPECT_EQ(results().overhang_moment, 0);
    EXPECT_EQ(results().last_negative_moment_x, 0);
    ExpectClose(app.loads.total_load, 1000);
}

TEST_F(StaticsEndToEndTest, SimpleSpanPointPartialAndCombinedLoads)
{
    Enter("Span", "10");
    // P = 1200 lb at a = 4 ft: R1 = P(L - a)/L = 720, M = P a (L - a)/L = 2880
    // at a (station 80).
    Point(0, "1200", "600", "4");
    Calculate();
    ExpectClose(results().r1_total, 720);
    ExpectClose(results().r2_total, 480);
    ExpectClose(results().r1_live, 360);
    ExpectClose(results().design_moment, 2880);
    ExpectClose(results().max_moment_at, 4);

    // q = 200 plf from 2 to 6 ft: 800 lb at 4 ft, R1 = 800 x 6/10 = 480;
    // shear 0 at 2 + 480/200 = 4.4 ft: M = 480 x 4.4 - 200 x 2.4^2/2 = 1536.
    Run([&] { Criteria().Show(); });
    Point(0, "", "", "");
    Partial(0, "200", "100", "2", "6");
    Calculate();
    ExpectClose(results().r1_total, 480);
    ExpectClose(results().r2_total, 320);
    ExpectClose(results().design_moment, 1536);
    ExpectClose(results().max_moment_at, 4.4);

    // All three with 100 plf: R1 = 500 + 720 + 480 = 1700, R2 = 1300; the
    // shear changes sign under the point load: M(4) = 1700 x 4 - 100 x 4^2/2
    // - 200 x 2^2/2 = 5600.
    Run([&] { Criteria().Show(); });
    Point(0, "1200", "600", "4");
    Enter("UNIF", "100");
    Enter("LUNIF", "60");
    Calculate();
    ExpectClose(results().r1_total, 1700);
    ExpectClose(results().r2_total, 1300);
    ExpectClose(results().design_moment, 5600);
    ExpectClose(results().max_moment_at, 4);
    ExpectClose(app.loads.total_load, 3000);
}

TEST_F(StaticsEndToEndTest, OverhangLoadLiftsR1)
{
    // L = 10 ft, 1000 lb at 2 ft past R2: R1 = -1000 x 2/10 = -200,
    // R2 = 1200, moment at R2 = 2000; the backspan moment -200 x is negative
    // at every station, so MaxMoment stays 0 and the last negative station
    // before R2 is 199 (9.95 ft).
    Choose("OHbutton");
    Enter("Span", "10");
    Point(4, "1000", "500", "2");
    Calculate();
    ExpectClose(results().r1_total, -200);
    ExpectClose(results().r2_total, 1200);
    ExpectClose(results().r1_live, -100);
    ExpectClose(results().overhang_moment, 2000);
    EXPECT_EQ(results().max_moment, 0);
    EXPECT_EQ(results().max_moment_at, 0);
    ExpectClose(results().last_negative_moment_x, 9.95);
    ExpectClose(results().design_moment, 2000);
    ExpectClose(app.geometry.overhang_length, 2);
}

TEST_F(StaticsEndToEndTest, OverhangPartialLoadStartsAreKept)
{
    Choose("OHbutton");
    Enter("Span", "12");
    Partial(0, "100", "40", "0", "12");
    Partial(3, "80", "30", "1", "3");
    Calculate();
    EXPECT_EQ(app.loads.partial_load_starts, (std::array<float, 5>{0, 0, 0, 1, 0}));
    // R1 = (100 x 12 x 6 - 80 x 2 x 2) / 12 = 573.33.
    ExpectClose(results().r1_total, (7200.0 - 320) / 12);
    // Moment at R2 of the overhang load: 160 lb at 2 ft = 320.
    ExpectClose(results().overhang_moment, 320);
}

struct EqualSpansCase {
    const char* option;
    double r1;
    double r2;
    double design_moment;
};

TEST_F(StaticsEndToEndTest, EqualSpansTakeTheirCoefficients)
{
    // w = 100 plf, L = 10 ft: two spans 0.375 wL, 1.25 wL, wL^2/8; three
    // spans 0.4 wL, 1.1 wL, wL^2/10.
    const EqualSpansCase cases[] = {{"TwoSpan", 375, 1250, 1250}, {"ThreeSpan", 400, 1100, 1000}};
    for (const EqualSpansCase& c : cases) {
        SCOPED_TRACE(c.option);
        Run([&] { Criteria().Show(); });
        Choose("Multibutton");
        Choose(c.option);
        Enter("Span", "10");
        Enter("UNIF", "100");
        Enter("LUNIF", "60");
        Calculate();
        ExpectClose(results().r1_total, c.r1);
        ExpectClose(results().r2_total, c.r2);
        ExpectClose(results().r1_live, c.r1 * 0.6);
        ExpectClose(results().design_moment, c.design_moment);
        EXPECT_EQ(results().max_moment, 0);
        EXPECT_EQ(app.stations.cells[100][state::StationTable::kPosition], 0);
    }
}

TEST_F(StaticsEndToEndTest, HipsAndValleysTakeTheRisingLoad)
{
    // The boxes as the hips-and-valleys calculator leaves them: W = 900 lb
    // (600 live) rising over L = 15 ft, no ordinary uniform load; the
    // moment-equivalent uniform load is 1.0264 W / L.
    Choose("IncButton");
    Run([&] {
        Ctl("Span").SetText("15");
        Ctl("UNIF").SetText("61.584");
        Ctl("LUNIF").SetText("41.056");
    });
    app.loads.increasing_load_w = 900;
    app.loads.increasing_live_load_w = 600;
    Run([&] { statics::RunOkCalculate(app); });

    // R1 = W/3, R2 = 2W/3.
    ExpectClose(results().r1_total, 300);
    ExpectClose(results().r2_total, 600);
    ExpectClose(results().r1_live, 200);
    ExpectClose(results().r2_live, 400);
    // The largest moment of a load rising to one end: 2 W L / (9 sqrt 3).
    const double exact = 2 * 900 * 15 / (9 * std::sqrt(3.0));
    EXPECT_NEAR(results().max_moment, exact, exact * 1e-4);
    EXPECT_EQ(results().design_moment, results().max_moment);
    // The analysis totals take the boxes in every mode: 61.584 x 15.
    ExpectClose(app.loads.total_load, 923.76);
    EXPECT_TRUE(Handed());
}

}  // namespace
}  // namespace kelvorin::testing
