// The whole wood beam check against the NDS by hand, one row per family
// and edition difference. Every row checks the default beam of the fixture
// (simple span L = 12 ft, w = 200 plf total, 120 plf live; R = 1,200 lb,
// M = wL^2/8 = 3,600 ft-lb from "OK Calculate") with the member's self
// weight ws = b d 0.243 plf added:
//   M = 3,600 + ws L^2 / 8 = 3,600 + 18 ws,   V = (200 + ws) L / 2 = 6 (200 + ws),
//   SReq = 12 M / F'b,   fv = 1.5 V / A (round: 1.33333 V / A),
//   reduced shear (uniform load only): V - (ws + 200) d / 12,
//   live deflection 0.013 W L^3 / (E' I) (the deflection routine's 0.013
//   for 5/384) with W = 120 x 12 = 1,440 lb, L = 144 in: 5.5897620E7 /
//   (E' 1E6 I); allowed L / 360 = 0.4 in.
// The shear reduction near the supports is off unless the row says so.
// CD = Cr = 1.0 unless the row says otherwise.

#include <cmath>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "wood_check_fixture.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

struct HandCase {
    const char* what;
    std::function<void(WoodCheckTest&)> setup;
    float cf, cm_fb, ci_fb, cv, cl;
    float fb_prime, fv_prime, e_prime;
    float s, s_req, fv, live_deflection;
    bool passes;  // bending, shear and live deflection
};

// A failing case names itself rather than dumping its bytes.
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.what; }

class WoodCheckCaseTest : public WoodCheckTest, public ::testing::WithParamInterface<HandCase> {};

void ExpectClose(float actual, float expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-4 + 1e-6) << what;
}

TEST_P(WoodCheckCaseTest, MatchesTheHandCalculation)
{
    const HandCase& c = GetParam();
    c.setup(*this);
    const wood::CheckOutcome outcome = Check();
    ASSERT_TRUE(outcome.Completed()) << outcome.message;

    const state::AdjustmentFactors& f = app.adjustment_factors;
    ExpectClose(f.cf, c.cf, "CF");
    ExpectClose(f.cm_fb, c.cm_fb, "CM for Fb");
    ExpectClose(f.ci_fb, c.ci_fb, "Ci for Fb");
    ExpectClose(f.cv, c.cv, "CV");
    ExpectClose(app.stability.cl, c.cl, "CL");
    ExpectClose(app.design_values.fb_prime, c.fb_prime, "F'b");
    ExpectClose(app.design_values.fv_prime, c.fv_prime, "F'v");
    ExpectClose(app.design_values.e_prime, c.e_prime, "E'");
    ExpectClose(app.member_section.s, c.s, "S");
    ExpectClose(app.design_checks.s_req, c.s_req, "SReq");
    ExpectClose(app.design_checks.fv_actual, c.fv, "fv");
    const state::Deflections& d = app.analysis.deflection;
    ExpectClose(d.defl_live, c.live_deflection, "live deflection");

    const bool passes = app.design_checks.s_req <= app.member_section.s &&
                        app.design_checks.fv_actual <= app.design_values.fv_prime &&
                        std::fabs(d.defl_live) <= d.defl_live_allow;
    EXPECT_EQ(passes, c.passes);
    // The test report closes every check of a test.
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_FALSE(Showing("Form3"));
}

void Sawn(WoodCheckTest& t, std::int16_t group, Nds edition, const char* b, const char* d, const char* grade)
{
    t.Group(group);
    t.Calculate();
    if (group == WoodCheckTest::kSouthernPine) t.SouthernPineHeadings();
    t.Edition(edition);
    t.Member(b, d, grade);
}

// A Hem Fir / DF-Larch member, wet and incised.
void WetIncised(WoodCheckTest& t, Nds edition, bool reduce_shear, const char* b, const char* d, const char* grade)
{
    t.Group(WoodCheckTest::kHemFir);
    t.Tick("Incised", true);
    t.Tick("Wet", true);
    t.Tick("Reducechk", reduce_shear);
    t.Calculate();
    t.Edition(edition);
    t.Member(b, d, grade);
}

// A round timber of the custom values form, custom values 1200/170/625/1.6.
void RoundTimber(WoodCheckTest& t, Nds edition, const std::string& diameter)
{
    t.Group(WoodCheckTest::kCustomValues);
    t.Calculate();
    t.Edition(edition);
    t.CustomValues("1200", "170", "625", "1.6");
    t.CustomMember("Wid6x", diameter + " in.", "Round");
    t.Run([&] {
        t.Form("Form2").Ctl("Roundoption").SetValue(true);
        t.Form("Form2").Ctl("Diam").SetText(diameter);
    });
}

const HandCase kCases[] = {
    // "(2) 2x" x "10" DF-L #2, NDS 2018: b 3.0, d 9.25; Fb 900, Fv 180, E 1.6.
    // CF 1.1 (standard set, "10"); F'b = 900 x 1.1 = 990. S = 3 x 9.25^2 / 6
    // = 42.78125; ws = 6.74325; M = 3,721.3785; SReq = 44,656.542 / 990
    // = 45.1076 > S: fails bending. A = 27.75; V = 1,240.4595; fv = 67.0519.
    // I = 197.86328: live deflection 0.17657.
    {"built-up 2x, NDS 2018, fails bending",
     [](WoodCheckTest& t) { Sawn(t, WoodCheckTest::kHemFir, Nds::E2018, "(2) 2x", "10", "DF-L #2"); }, 1.1f, 1.0f,
     1.0f, 1.0f, 1.0f, 990.0f, 180.0f, 1.6f, 42.78125f, 45.1076f, 67.0519f, 0.17657f, false},
    // "(3) 2x" x "12" HF #2 under NDS 1997, wet and incised, shear reduced:
    // b 4.5, d 11.25; Fb 850, Fv from the NDS 1997 column 75, E 1.3. CF 1.0.
    // Wet "2x": CM 0.85 / 0.97 / 0.67 / 0.9, but Fb CF = 850 <= 1150 gives
    // CM for Fb 1.0. Incised, 1997: Ci 0.85 (Fb), 0.95 (E), 1.0 (Fv).
    // F'b = 850 x 0.85 = 722.5; F'v = 0.97 x 75 = 72.75; E' = 0.9 x 1.3 x
    // 0.95 = 1.1115. S = 94.921875; ws = 12.301875; M = 3,821.4338; SReq =
    // 63.4702. V = 1,273.8113, reduced by 212.301875 x 0.9375: 1,074.7782;
    // fv = 1.5 x 1,074.7782 / 50.625 = 31.8453. I = 533.93555: 0.09419.
    {"built-up 2x, NDS 1997, wet and incised",
     [](WoodCheckTest& t) { WetIncised(t, Nds::E1997, true, "(3) 2x", "12", "HF #2"); },
     1.0f, 1.0f, 0.85f, 1.0f, 1.0f, 722.5f, 72.75f, 1.1115f, 94.921875f, 63.4702f, 31.8453f, 0.09419f, true},
    // "4x" x "14" DF-L #1, NDS 2005, span unbraced 8 ft: b 3.5, d 13.25;
    // Fb 1000, Fv 180, E 1.7; CF 1.0 ("4x" "14"). Fb* = 1000. lu = 96, lu/d
    // = 7.245: Le = 1.63 x 96 + 3 x 13.25 = 196.23; RB = sqrt(13.25 x
    // 196.23 / 3.5^2) = 14.5688; FbE = 1.7E6 x 0.3653 x 1.20 / RB^2 =
    // 3,511.03; F = 3.51103; (1 + F) / 1.9 = 2.374226; CL = 2.374226 -
    // sqrt(2.374226^2 - F / 0.95) = 0.980982; F'b = 980.98. S = 102.41146;
    // ws = 11.269125; M = 3,802.8443; SReq = 46.5188; V = 1,267.6148; fv =
    // 41.0010; I = 678.47591: 0.04846.
    {"4x with an unbraced length, NDS 2005",
     [](WoodCheckTest& t) {
         t.Box("UBLtext", "8");
         Sawn(t, WoodCheckTest::kHemFir, Nds::E2005, "4x", "14", "DF-L #1");
     },
     1.0f, 1.0f, 1.0f, 1.0f, 0.980982f, 980.982f, 180.0f, 1.7f, 102.41146f, 46.5188f, 41.0010f, 0.04846f, true},
    // "6x" x "8" DF-L #1, a posts-and-timbers section (5.5 x 7.5): Fb 1200
    // in place of the table's 1350; Fv 170, E 1.6; timber CF "8" 1.0. S =
    // 51.5625; ws = 10.02375; M = 3,780.4275; SReq = 37.8043; V = 1,260.1425;
    // fv = 45.8234; I = 193.35938: 0.18068.
    {"timber of a posts-and-timbers size",
     [](WoodCheckTest& t) { Sawn(t, WoodCheckTest::kHemFir, Nds::E2018, "6x", "8", "DF-L #1"); }, 1.0f, 1.0f, 1.0f,
     1.0f, 1.0f, 1200.0f, 170.0f, 1.6f, 51.5625f, 37.8043f, 45.8234f, 0.18068f, true},
    // "6x" x "10" keeps the beams-and-stringers 1350. S = 82.72917; ws =
    // 12.69675; M = 3,828.5415; SReq = 34.0315; V = 1,276.1805; fv = 36.6368;
    // I = 392.96354: 0.08890.
    {"timber deeper than a post",
     [](WoodCheckTest& t) { Sawn(t, WoodCheckTest::kHemFir, Nds::E2018, "6x", "10", "DF-L #1"); }, 1.0f, 1.0f, 1.0f,
     1.0f, 1.0f, 1350.0f, 170.0f, 1.6f, 82.72917f, 34.0315f, 36.6368f, 0.08890f, true},
    // Round timber of 16 in. under NDS 2001, custom values 1200/170/625/1.6:
    // CF = (12 / sqrt(0.7854 x 16^2))^(1/9) = (12 / 14.17965)^(1/9) =
    // 0.981626; F'b = 1200 x 0.981626 = 1,177.951, times the form factor
    // 1.18: 1,389.98. S = 0.0981746 x 16^3 = 402.12316; ws = 16 x 16 x
    // 0.243 x 0.7854 = 48.85816; M = 4,479.4469; SReq = 38.6720; A = 0.7854
    // x 256 = 201.0624; V = 1,493.149; fv = 1.33333 x V / A = 9.9017; I =
    // 0.0490873 x 16^4 = 3,216.98529: 0.01086.
    {"round timber, NDS 2001: form factor 1.18",
     [](WoodCheckTest& t) { RoundTimber(t, Nds::E2001, "16"); },
     0.981626f, 1.0f, 1.0f, 1.0f, 1.0f, 1389.98f, 170.0f, 1.6f, 402.12316f, 38.6720f, 9.9017f, 0.01086f, true},
    // Round timber of 12 in. under NDS 2005 (form factor 1.0 from 2005 on),
    // custom values 1200/170/625/1.6: D not above 13.5, so CF 1.0; F'b =
    // 1200. S = 0.0981746 x 12^3 = 169.64571; A = 0.7854 x 144 = 113.0976;
    // I = 0.0490873 x 12^4 = 1,017.8743; ws = 144 x 0.243 x 0.7854 =
    // 27.48272; M = 3,600 + 18 ws = 4,094.689; SReq = 40.94689; V = 6 (200 +
    // ws) = 1,364.8963; fv = 1.33333 x V / A = 16.0910; live deflection
    // 5.5897620E7 / (1.6E6 x 1,017.8743) = 0.034323.
    {"round timber, NDS 2005: form factor 1.0",
     [](WoodCheckTest& t) { RoundTimber(t, Nds::E2005, "12"); },
     1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1200.0f, 170.0f, 1.6f, 169.64571f, 40.94689f, 16.0910f, 0.034323f, true},
    // The same under NDS 2018: form factor 1.0, F'b = 1,177.951; SReq =
    // 53,753.36 / 1,177.951 = 45.6329.
    {"round timber, NDS 2018: form factor 1.0",
     [](WoodCheckTest& t) { RoundTimber(t, Nds::E2018, "16"); },
     0.981626f, 1.0f, 1.0f, 1.0f, 1.0f, 1177.951f, 170.0f, 1.6f, 402.12316f, 45.6329f, 9.9017f, 0.01086f, true},
    // Glued-laminated "5-1/8x" x "24" GLB 16F-V2 HF/HF, NDS 2018: Fb 1600,
    // Fv 195, E 1.4. CV = (21/12)^0.1 (12/24)^0.1 (5.125/5.125)^0.1 x KL 1.0
    // = 0.875^0.1 = 0.986736; CL 1 is not below CV, so F'b = 1600 x CV =
    // 1,578.78 (CF not applied). S = 5.125 x 24^2 / 6 = 492; ws = 29.889;
    // M = 4,138.002; SReq = 31.4522; A = 123; V = 1,379.334; fv = 16.8211;
    // I = 5,904: 0.0067627.
    {"glued-laminated beam with its volume factor",
     [](WoodCheckTest& t) { Sawn(t, WoodCheckTest::kHemFir, Nds::E2018, "5-1/8x", "24", "GLB 16F-V2 HF/HF"); }, 1.0f,
     1.0f, 1.0f, 0.986736f, 1.0f, 1578.78f, 195.0f, 1.4f, 492.0f, 31.4522f, 16.8211f, 0.0067627f, true},
    // The loading coefficient KL of NDS 1997: "5-1/8x" x "36" GLB 24F-V4
    // DF/DF on a 24 ft span with one point load of 4,000 lb (2,400 live) at
    // midspan and no uniform load, so R = 2,000 and M = PL/4 = 24,000 before
    // self weight. 12 ft lies between 0.45 L and 0.55 L: KL = 1.09. Fv from
    // the NDS 1997 column 190; E 1.8. CV = (21/24 x 12/36)^0.1 x 1.09 =
    // 0.2916667^0.1 x 1.09 = 0.884074 x 1.09 = 0.963641; F'b = 2400 x CV =
    // 2,312.74. S = 5.125 x 36^2 / 6 = 1,107; ws = 5.125 x 36 x 0.243 =
    // 44.8335; M = 24,000 + 44.8335 x 24^2 / 8 = 27,228.012; SReq =
    // 141.2768. A = 184.5; V = 2,000 + 12 ws = 2,538.002; fv = 20.6342.
    // Live deflection: the point load's equivalent 6.35 P a b / L^2 = 6.35 x
    // 2,400 / 4 = 3,810 lb; 0.013 x 288^3 x 3,810 / (1.8E6 x 19,926) =
    // 0.032988.
    {"glued-laminated beam, NDS 1997 centre load: KL 1.09",
     [](WoodCheckTest& t) {
         t.Box("Span", "24");
         t.Box("UNIF", "0");
         t.Box("LUNIF", "0");
         t.Box("PT", 0, "4000");
         t.Box("LPT", 0, "2400");
         t.Box("DIS", 0, "12");
         Sawn(t, WoodCheckTest::kHemFir, Nds::E1997, "5-1/8x", "36", "GLB 24F-V4 DF/DF");
     },
     1.0f, 1.0f, 1.0f, 0.963641f, 1.0f, 2312.74f, 190.0f, 1.8f, 1107.0f, 141.2768f, 20.6342f, 0.032988f, true},
    // "2x" x "8" DF-L #1 under NDS 2018, wet and incised: Fb 1000, CF 1.2,
    // Fb CF = 1,200 > 1,150 keeps CM for Fb 0.85; incised after 1997: Ci
    // 0.8 (Fb), 0.95 (E), 0.8 (Fv). F'b = 1000 x 1.2 x 0.85 x 0.8 = 816;
    // F'v = 180 x 0.97 x 0.8 = 139.68; E' = 1.7 x 0.9 x 0.95 = 1.4535. S =
    // 13.140625; ws = 2.642625; M = 3,647.5673; SReq = 53.6407: fails. A =
    // 10.875; V = 1,215.8558; fv = 167.7042 > F'v. I = 47.634766: 5.5897620E7
    // / (1.4535E6 x 47.634766) = 0.80733.
    {"2x, NDS 2018, wet and incised",
     [](WoodCheckTest& t) { WetIncised(t, Nds::E2018, false, "2x", "8", "DF-L #1"); },
     1.2f, 0.85f, 0.8f, 1.0f, 1.0f, 816.0f, 139.68f, 1.4535f, 13.140625f, 53.6407f, 167.7042f, 0.80733f, false},
    // Custom values 1500/150/400/1.5 as "(4) 2x" x "12", repetitive (Cr
    // 1.15 from the custom values form), NDS 2012: standard set, CF 1.0;
    // F'b = 1500 x 1.15 = 1,725. Repetitive use ticks "Neglect the beam
    // self-weight": M = 3,600, V = 1,200. S = 126.5625; SReq = 43,200 /
    // 1,725 = 25.0435; A = 67.5; fv = 1.5 x 1,200 / 67.5 = 26.6667; I =
    // 711.91406: 0.052345.
    {"custom values, repetitive",
     [](WoodCheckTest& t) {
         t.Group(WoodCheckTest::kCustomValues);
         t.Tick("Rep", true);
         t.Calculate();
         t.Edition(Nds::E2012);
         t.app.adjustment_factors.cr = 1.15f;
         t.CustomValues("1500", "150", "400", "1.5");
         t.CustomMember("Wid2x", "(4) 2x", "12");
     },
     1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1725.0f, 150.0f, 1.5f, 126.5625f, 25.0435f, 26.6667f, 0.052345f, true},
    // "2x" x "8" So. Pine #2 under NDS 2015: Fb 975 with the SP No. 2 set
    // of 2012 on, "8": 0.9487; E becomes 1.4. F'b = 924.98. S = 1.5 x
    // 7.25^2 / 6 = 13.140625; ws = 2.642625; M = 3,647.5673; SReq = 47.3207:
    // fails. A = 10.875; V = 1,215.8558; fv = 167.7042; I = 47.634766:
    // 5.5897620E7 / (1.4E6 x 47.634766) = 0.83819 > 0.4.
    {"Southern Pine No. 2, NDS 2015 set and E",
     [](WoodCheckTest& t) { Sawn(t, WoodCheckTest::kSouthernPine, Nds::E2015, "2x", "8", "So. Pine #2"); },
     0.9487f, 1.0f, 1.0f, 1.0f, 1.0f, 924.9825f, 175.0f, 1.4f, 13.140625f, 47.3207f, 167.7042f, 0.83819f, false},
    // The same under NDS 2005: the earlier set, "8": 1.230769, E stays 1.6.
    // F'b = 975 x 1.230769 = 1,200.0; SReq = 36.4757; live deflection
    // 0.83819 x 1.4 / 1.6 = 0.73341.
    {"Southern Pine No. 2, NDS 2005 set and E",
     [](WoodCheckTest& t) { Sawn(t, WoodCheckTest::kSouthernPine, Nds::E2005, "2x", "8", "So. Pine #2"); },
     1.230769f, 1.0f, 1.0f, 1.0f, 1.0f, 1200.0f, 175.0f, 1.6f, 13.140625f, 36.4757f, 167.7042f, 0.73341f, false},
};

INSTANTIATE_TEST_SUITE_P(Families, WoodCheckCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HandCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// The stability example of the NDS check, through the whole check: a 2x12
// (1.5 x 11.25) with Fb* = 1000 psi and E' = 1.6 (custom values 1000/180/
// 625/1.6, CF 1.0 at "12"), span unbraced 8 ft, uniform load only: lu = 96,
// lu/d = 8.533, Le = 1.63 x 96 + 3 x 11.25 = 190.23, RB = 30.84;
// 2005 rule FbE = 1.6E6 x 0.3653 x 1.2 / RB^2 = 737.4, CL = 0.6696;
// KbE rule (NDS 1997) FbE = 1.6E6 x 0.439 / RB^2 = 738.5, CL = 0.6703.
TEST_F(WoodCheckTest, TheStabilityExampleGivesItsFactorInBothRules)
{
    for (const auto& [edition, cl] : {std::pair{Nds::E2018, 0.6696f}, std::pair{Nds::E1997, 0.6703f}}) {
        Group(kCustomValues);
        Box("UBLtext", "8");
        Calculate();
        Edition(edition);
        CustomValues("1000", "180", "625", "1.6");
        CustomMember("Wid2x", "2x", "12");
        ASSERT_TRUE(Check().Completed());
        EXPECT_NEAR(app.stability.cl, cl, 5e-5);
        EXPECT_NEAR(app.design_values.fb_prime, 1000 * cl, 0.05);
    }
}

}  // namespace
}  // namespace kelvorin::testing
