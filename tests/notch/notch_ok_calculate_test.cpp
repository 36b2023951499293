// "OK Calculate" on the tool against notches worked by hand from the NDS
// allowable-shear equations (3.4.3.2), Fv' = Fv CM Ch CD Cvr with every
// factor 1 unless named, 0.666667 for 2/3:
//
// Sawn b = 3.5, d = 11.25, dn = 9, Fv = 180, V = 2000 lb:
//   An = 3.5 x 9 = 31.5 ("31.5");  Fv' = 180 ("180.0")
//   minimum dn 3/4 d = 8.4375, shown 8.44; dn 9 is not below it
//   tension:  Vr' = (9/11.25)^2 x 180 x 0.666667 x 31.5 = 0.64 x 3780.0019
//             = 2419.20 lb ("2419"); V / Vr' = 2000 / 2419.20 = 82.672 % ("82.67")
//   compression, e = 4 <= dn: (11.25 - (2.25/9) 4) = 10.25 in. effective,
//             Vr' = 10.25 x 180 x 0.666667 x 3.5 = 4305.00 ("4305"),
//             2000 / 4305.00 = 46.458 % ("46.46")
//   compression, e = 10 > dn: a member of depth dn, fv = 3V / (2 An)
//             = 6000 / 63 = 95.238 psi ("95.24"), fv / Fv' = 52.910 % ("52.91")
//   tapered:  Vr' = 180 x 0.666667 x 31.5 = 3780.00 ("3780"); the angle of
//             rp 6 per 12 is atan(0.5) = 26.565 deg ("26.57")
//   dn = 12 > d: full depth, dn taken as 11.25: An = 3.5 x 11.25 = 39.375
//             ("39.38"), Vr' = 1 x 120.00006 x 39.375 = 4725.00 ("4725")
// Round d = 10, dn = 7.5: segment of h = 2.5 on r = 5, half chord
//   sqrt(2.5 x 7.5) = 4.3301, angle 120 deg: sector 26.1799, triangle
//   10.8253; An = 78.54 - 15.3546 = 63.185 ("63.19"). d = 12, dn = 9:
//   sector 37.6991, triangle 15.5885, An = 113.0976 - 22.1107 = 90.987
//   ("90.99"). dn = 5 = d / 2: no area, the run fails. dn = 12 > d = 10:
//   full circle 0.7854 x 100 = 78.54 ("78.54").
// Glu-lam b = 5.125, d = 12, dn = 11, Fv = 265, V = 3000: Cvr = 0.72,
//   Fv' = 190.8 ("190.8"); An = 56.375; Vr' = (11/12)^2 x 190.8 x 0.666667
//   x 56.375 = 0.84028 x 7170.90 = 6025.55 ("6026"); 3000 / 6025.55 =
//   49.788 % ("49.79"). Minimum dn 9/10 d = 10.8. Wet (CM 0.875) and
//   permanent (CD 0.9): Fv' = 265 x 0.875 x 0.9 x 0.72 = 150.255 ("150.26"),
//   Vr' = 0.84028 x 150.255 x 0.666667 x 56.375 = 4745.12 ("4745"),
//   3000 / 4745.12 = 63.223 % ("63.22").
// Glu-lam tapered, d = 12, dn = 9, e = 36 = 3d passes the e rule, e = 40
//   fails it; minimum span 3e / 12 = 9.0 and 10.0 ft; Vr' = 190.8 x
//   0.666667 x 5.125 x 9 = 5867.1 > V = 2000, dn 9 above 0.334 x 12 = 4.008.

#include <gtest/gtest.h>

#include "notch_calc_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::ExpectedMessage;
using platform::MsgAnswer;
using platform::MsgIcon;

constexpr forms::Color kDarkRed{128, 0, 0};

struct ShownResults {
    const char* an;
    const char* adj_fv;
    const char* critical;
    const char* ratio;
    const char* status;
};

struct HandCase {
    const char* name;
    NotchEntries entries;
    ShownResults shown;
    bool by_stress = false;
};

class NotchHandCaseTest : public NotchCalcTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(NotchHandCaseTest, ShowsTheHandWorkedResults)
{
    const HandCase& c = GetParam();
    EnterNotch(c.entries);
    Calculate();
    const ShownResults& r = c.shown;
    EXPECT_EQ(Caption("AnLabel"), r.an);
    EXPECT_EQ(Caption("AdjFvLabel"), r.adj_fv);
    EXPECT_EQ(Caption("CriticalfvLabel"), r.critical);
    EXPECT_EQ(Caption("RatioFvLabel"), r.ratio);
    EXPECT_EQ(Caption("ShearStatusLabel"), r.status);
    EXPECT_EQ(Caption("CritLabel"), c.by_stress ? "Allowable fv =" : "Allowable Vr' =");
    EXPECT_EQ(Caption("CritPsiLabel"), c.by_stress ? "psi" : "lbs");
    EXPECT_EQ(Caption("RatioTitleLabel"), c.by_stress ? "Ratio fv / Fv' =" : "Ratio V / Vr' =");
    EXPECT_EQ(app.notch.vr_method_flag, c.by_stress ? 0 : -1);
    EXPECT_TRUE(ResultsReady());
}

constexpr const char* kOk = "OK  Fv ratio less than 100%";

NotchEntries Sawn(std::int16_t notch, std::string e = {})
{
    NotchEntries n;
    n.notch = notch;
    n.e = std::move(e);
    return n;
}

NotchEntries Wet(NotchEntries n, std::int16_t duration)
{
    n.wet = true;
    n.duration = duration;
    return n;
}

NotchEntries Glulam()
{
    NotchEntries n;
    n.member = 2;
    n.v = "3000";
    n.b = "5.125";
    n.d = "12";
    n.dn = "11";
    n.fv = "265";
    return n;
}

INSTANTIATE_TEST_SUITE_P(
    Notches, NotchHandCaseTest,
    ::testing::Values(HandCase{"SawnTension", Sawn(0), {"31.5", "180.0", "2419", "82.67", kOk}},
                      HandCase{"SawnCompression", Sawn(1, "4"), {"31.5", "180.0", "4305", "46.46", kOk}},
                      HandCase{"SawnCompressionBeyondDn", Sawn(1, "10"), {"31.5", "180.0", "95.24", "52.91", kOk},
                               true},
                      HandCase{"SawnTapered", Sawn(2, "0"), {"31.5", "180.0", "3780", "52.91", kOk}},
                      HandCase{"GlulamTension", Glulam(), {"56.38", "190.8", "6026", "49.79", kOk}},
                      HandCase{"SawnWetSnow", Wet(Sawn(0), 1), {"31.5", "200.79", "2699", "74.11", kOk}},
                      HandCase{"GlulamWetPermanent", Wet(Glulam(), 3), {"56.38", "150.26", "4745", "63.22", kOk}}),
    [](const ::testing::TestParamInfo<HandCase>& info) { return info.param.name; });

TEST_F(NotchCalcTest, PassingTensionNotchShowsItsMinimumAndNoTaperedValues)
{
    EnterNotch(Sawn(0));
    Calculate();
    EXPECT_EQ(Caption("DnMinimum"), "3/4d = Minimum dn = 8.44 in.");
    EXPECT_EQ(Caption("MinSpanLabel"), "n/a");
    EXPECT_EQ(Caption("AngleLabel"), "n/a");
    EXPECT_EQ(Tool("ShearStatusLabel").ForeColor(), forms::kBlack);
    EXPECT_NEAR(app.notch.vr_prime_lb, 2419.2012, 1e-3);
    EXPECT_NEAR(app.notch.an_in2, 31.5, 1e-12);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(NotchCalcTest, TaperedNotchShowsTheRafterAngle)
{
    EnterNotch(Sawn(2, "0"));
    Calculate();
    EXPECT_EQ(Caption("AngleLabel"), "26.57");
    EXPECT_EQ(Caption("MinSpanLabel"), "n/a");
}

TEST_F(NotchCalcTest, CalculatingTwiceShowsTheSameResults)
{
    EnterNotch(Sawn(1, "4"));
    Calculate();
    const std::string vr = Caption("CriticalfvLabel");
    const std::string ratio = Caption("RatioFvLabel");
    Calculate();
    EXPECT_EQ(Caption("CriticalfvLabel"), vr);
    EXPECT_EQ(Caption("RatioFvLabel"), ratio);
    EXPECT_TRUE(ResultsReady());
}

struct RoundCase {
    const char* name;
    const char* d;
    const char* dn;
    const char* an;
};

class RoundMemberTest : public NotchCalcTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundMemberTest, NetAreaOfTheNotchedLog)
{
    const RoundCase& c = GetParam();
    NotchEntries n;
    n.member = 1;
    n.d = c.d;
    n.dn = c.dn;
    EnterNotch(n);
    if (std::string_view(c.dn) == "12") {
        platform.ExpectMessage({MsgAnswer::Ok, "Beam is full depth at the critical shear point.", "Tessivane"});
    }
    Calculate();
    EXPECT_EQ(Caption("AnLabel"), c.an);
    EXPECT_TRUE(ResultsReady());
}

INSTANTIATE_TEST_SUITE_P(Logs, RoundMemberTest,
                         ::testing::Values(RoundCase{"TenByThreeQuarters", "10", "7.5", "63.19"},
                                           RoundCase{"TwelveByThreeQuarters", "12", "9", "90.99"},
                                           RoundCase{"DnBeyondTheDiameter", "10", "12", "78.54"}),
                         [](const ::testing::TestParamInfo<RoundCase>& info) { return info.param.name; });

TEST_F(NotchCalcTest, RoundNotchToTheCentreFailsWithNoResults)
{
    NotchEntries n;
    n.member = 1;
    n.d = "10";
    n.dn = "7.5";
    EnterNotch(n);
    Calculate();
    ASSERT_TRUE(ResultsReady());
    Enter("dnTextbox", "5");
    platform.ExpectMessage(
        {MsgAnswer::Ok, "Error: Notch requirements could not be calculated.", "Kelvorin", MsgIcon::Exclamation});
    Calculate();
    ExpectNoResults();
}

TEST_F(NotchCalcTest, GlulamTaperedNotchFailsWithEBeyondThreeDepths)
{
    NotchEntries n = Glulam();
    n.v = "2000";
    n.notch = 2;
    n.dn = "9";
    n.e = "40";
    EnterNotch(n);
    EXPECT_EQ(Caption("eAdequateLabel"), "> 3d  N.G.!");
    Calculate();
    EXPECT_EQ(Caption("ShearStatusLabel"), "FAILS!  e > 3d");
    EXPECT_EQ(Tool("ShearStatusLabel").ForeColor(), kDarkRed);
    EXPECT_EQ(Caption("MinSpanLabel"), "10.0");
    EXPECT_EQ(Caption("DnMinimum"), "1/3d = Minimum dn = 4.01 in.");

    Enter("eTextbox", "36");
    EXPECT_EQ(Caption("eAdequateLabel"), "< 3d  OK");
    Calculate();
    EXPECT_EQ(Caption("ShearStatusLabel"), kOk);
    EXPECT_EQ(Tool("ShearStatusLabel").ForeColor(), forms::kBlack);
    EXPECT_EQ(Caption("MinSpanLabel"), "9.0");
}

TEST_F(NotchCalcTest, DnBelowTheMinimumFails)
{
    NotchEntries n = Sawn(0);
    n.v = "1500";  // Vr' = (8.4/11.25)^2 x 120.00006 x 29.4 = 1966.89: 76.26 %
    n.dn = "8.4";
    EnterNotch(n);
    Calculate();
    EXPECT_EQ(Caption("ShearStatusLabel"), "FAILS!  Actual dn < Minimum dn");
    EXPECT_EQ(Tool("ShearStatusLabel").ForeColor(), kDarkRed);
}

TEST_F(NotchCalcTest, RatioAboveOneHundredFails)
{
    NotchEntries n = Sawn(0);
    n.v = "2500";  // 2500 / 2419.20 = 103.34 %
    EnterNotch(n);
    Calculate();
    EXPECT_EQ(Caption("RatioFvLabel"), "103.34");
    EXPECT_EQ(Caption("ShearStatusLabel"), "FAILS!  Fv ratio greater than 100%");
}

}  // namespace
}  // namespace kelvorin::testing
