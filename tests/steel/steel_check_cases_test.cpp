// The steel check of a typed size ("OK Test") against hand calculations,
// one row per family and bending class. Every row is a simple span L under
// a uniform load W (plf) with the shape's own weight w added (Fy 36 ksi,
// tubes 46 ksi, 50 ksi with the option):
//   M = (W + w) L^2 / 8,   SReq = 12 M / F'b,   R1 = R2 = (W + w) L / 2 = V,
//   A = d tw,   fv = V / A,   AReq = V / F'v (F'v = 0.40 Fy),
//   total deflection 0.013 (W + w) L (12 L)^3 / (29E6 Ix) (no creep).
// W 12x 30 (d 12.34, tw 0.26, Ix 238, Sx 38.6, Lc 6.9, Lu 10.8), L 20 ft,
//   W 500 (300 live), unbraced 8 ft: Lc 6.9 < 8 <= Lu 10.8, so the Lu case,
//   F'b 21,600. M = 530 x 400 / 8 = 26,500; SReq = 318,000 / 21,600 =
//   14.722; R = 530 x 10 = 5,300; A = 3.2084; fv = 1,651.9; AReq = 5,300 /
//   14,400 = 0.36806; deflection 0.013 x 10,600 x 240^3 / (29E6 x 238) =
//   0.27600 in.
// The same beam braced ("Any", 0 ft): Lc 6.9 > 0, Sx 38.6 >= 318,000 /
//   23,760 = 13.384: the Lc case, F'b 23,760, "Lc = 6.9 ft".
// C 7x 9.8 (d 7, tw 0.21, Ix 21.3, Sx 6.08, Lc 0, Lu 5.1), L 10, W 200,
//   unbraced 0: Lc 0 cannot hold, so the Lu case; M = 209.8 x 100 / 8 =
//   2,622.5; SReq = 31,470 / 21,600 = 1.4569; R = 1,049; A = 1.47; fv =
//   713.61; AReq = 0.072847; deflection 0.013 x 2,098 x 120^3 / (29E6 x
//   21.3) = 0.076298.
// T 4x 2x 1/4 (d 4, both walls 0.5, w 8.81, Ix 4.69, Sx 2.35), L 8, W 300:
//   M = 308.81 x 64 / 8 = 2,470.48; R = 1,235.24; A = 2.0; fv = 617.62;
//   deflection 0.013 x 2,470.48 x 96^3 / (29E6 x 4.69) = 0.20891.
//   50 ksi: F'b 30,000, F'v 20,000, SReq 0.98819, AReq 0.061762.
//   46 ksi: F'b 27,600, F'v 18,400, SReq 1.0741, AReq 0.067133.
// PL 5x 3/4 (d 5, t 0.75, w 16.76, Ix 7.81, Sx 3.13), L 6, W 200, under an
//   unbraced length of 30 ft: plates take 0.66 Fy whatever the length;
//   M = 216.76 x 36 / 8 = 975.42; SReq = 11,705.04 / 23,760 = 0.49264;
//   R = 650.28; A = 3.75; fv = 173.41; AReq = 0.045158; deflection 0.013 x
//   1,300.56 x 72^3 / (29E6 x 7.81) = 0.027863.
// The same W 12x 30 beam with the self weight neglected: w = 0, M = 25,000,
//   SReq = 300,000 / 21,600 = 13.889, R = 5,000, fv = 1,558.4, AReq =
//   0.34722, deflection 0.27600 x 500 / 530 = 0.26038 in.
// Two equal spans of 10 ft, W 500 (300 live), W 12x 30 braced ("Any"): the
//   applied loads give R1 0.375 x 5,000 = 1,875, R2 1.25 x 5,000 = 6,250,
//   M 0.125 x 500 x 100 = 6,250; with w: M = 6,250 + 0.125 x 30 x 100 =
//   6,625, SReq = 79,500 / 23,760 = 3.3460, R1 = 1,875 + 0.375 x 300 =
//   1,987.5, R2 = 6,250 + 1.25 x 300 = 6,625, V = R2 / 2 = 3,312.5, fv =
//   1,032.5, AReq = 0.23003; deflection 120^3 x 5,300 / (185 x 29E6 x 238)
//   = 0.0071726 in.
// Three equal spans, the same: R1 0.4 x 5,000 = 2,000, R2 1.1 x 5,000 =
//   5,500, M 0.1 x 500 x 100 = 5,000; M = 5,300, SReq = 2.6768, R1 =
//   2,120, R2 = 5,830, V = 0.6 (500 + 30) 10 = 3,180, fv = 991.15, AReq =
//   0.22083; deflection 120^3 x 5,300 / (145.25 x 29E6 x 238) = 0.0091354.
// Tubes and plates leave the unbraced-length text as it was.

#include <cmath>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "steel/steel_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr const char* kEarlierText = "Lc = 9.9 ft";

struct SteelCase {
    const char* what;
    std::function<void(SteelTest&)> setup;
    const char* size;
    float fy, fb_prime, fv_prime;
    bool lc_case;
    const char* unbraced_text;
    float m, s_req, r, a, fv, a_req, deflection;
    float r2 = 0, v = 0;  // where they differ from R1
};

void PrintTo(const SteelCase& c, std::ostream* os) { *os << c.what; }

class SteelCheckCaseTest : public SteelTest, public ::testing::WithParamInterface<SteelCase> {};

void ExpectClose(float actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-4 + 1e-6) << what;
}

TEST_P(SteelCheckCaseTest, MatchesTheHandCalculation)
{
    const SteelCase& c = GetParam();
    c.setup(*this);
    app.steel.max_unbraced_length_text = kEarlierText;
    OkTest(c.size);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_FALSE(Showing("Form22"));

    EXPECT_EQ(app.design_values.fb, c.fy);
    EXPECT_EQ(app.design_values.fv, c.fy);
    EXPECT_EQ(app.design_values.fb_prime, c.fb_prime);
    EXPECT_EQ(app.design_values.fv_prime, c.fv_prime);
    EXPECT_EQ(app.design_values.e_prime, 29.0f);
    EXPECT_EQ(app.steel.steel_lc_flag, c.lc_case ? -1 : 0);
    EXPECT_EQ(app.steel.steel_lu_flag, c.lc_case ? 0 : -1);
    EXPECT_EQ(app.steel.max_unbraced_length_text, c.unbraced_text);
    ExpectClose(app.analysis.m, c.m, "M");
    ExpectClose(app.design_checks.s_req, c.s_req, "SReq");
    ExpectClose(app.analysis.r1, c.r, "R1");
    ExpectClose(app.analysis.r2, c.r2 != 0 ? c.r2 : c.r, "R2");
    ExpectClose(app.analysis.v, c.v != 0 ? c.v : c.r, "V");
    ExpectClose(app.member_section.a, c.a, "A");
    ExpectClose(app.design_checks.fv_actual, c.fv, "fv");
    ExpectClose(app.design_checks.a_req, c.a_req, "AReq");
    ExpectClose(app.analysis.deflection.defl_total, c.deflection, "total deflection");
    EXPECT_EQ(app.analysis.deflection.creep_factor, 1.0f);
    EXPECT_EQ(app.selection.selected_steel_text, c.size);
}

void EqualSpans(SteelTest& t, const char* spans)
{
    t.Family("WFbutton");
    t.Choose("Multibutton");
    t.Choose(spans);
    t.Box("Span", "10");
    t.Box("UNIF", "500");
    t.Box("LUNIF", "300");
    t.Unbraced("Any");
    t.CalculateSteel();
}

void Beam(SteelTest& t, const char* family, const char* span, const char* load, const char* unbraced, bool ksi50)
{
    t.Family(family);
    t.Tick("ksi50", ksi50);
    t.SimpleBeam(span, load, load == std::string("500") ? "300" : "100");
    t.Unbraced(unbraced);
    t.CalculateSteel();
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, SteelCheckCaseTest,
    ::testing::Values(
        SteelCase{"W12x30_Lu", [](SteelTest& t) { Beam(t, "WFbutton", "20", "500", "8", false); }, "W 12x 30",
                  36000, 21600, 14400, false, "Lu = 10.8 ft", 26500, 14.7222, 5300, 3.2084, 1651.91, 0.368056,
                  0.276},
        SteelCase{"W12x30_NoSelfWeight",
                  [](SteelTest& t) {
                      t.Tick("NoWeight", true);
                      Beam(t, "WFbutton", "20", "500", "8", false);
                  },
                  "W 12x 30", 36000, 21600, 14400, false, "Lu = 10.8 ft", 25000, 13.8889, 5000, 3.2084, 1558.41,
                  0.347222, 0.260377},
        SteelCase{"W12x30_Any", [](SteelTest& t) { Beam(t, "WFbutton", "20", "500", "Any", false); }, "W 12x 30",
                  36000, 23760, 14400, true, "Lc = 6.9 ft", 26500, 13.3838, 5300, 3.2084, 1651.91, 0.368056,
                  0.276},
        SteelCase{"C7x9_8_Braced", [](SteelTest& t) { Beam(t, "CFbutton", "10", "200", "0", false); }, "C 7x 9.8",
                  36000, 21600, 14400, false, "Lu = 5.1 ft", 2622.5, 1.45694, 1049, 1.47, 713.605, 0.0728472,
                  0.0762983},
        SteelCase{"Tube50ksi", [](SteelTest& t) { Beam(t, "TUbutton", "8", "300", "0", true); }, "T 4x 2x 1/4",
                  50000, 30000, 20000, true, kEarlierText, 2470.48, 0.988192, 1235.24, 2.0, 617.62, 0.061762,
                  0.208914},
        SteelCase{"Tube46ksi", [](SteelTest& t) { Beam(t, "TUbutton", "8", "300", "0", false); }, "T 4x 2x 1/4",
                  46000, 27600, 18400, true, kEarlierText, 2470.48, 1.07412, 1235.24, 2.0, 617.62, 0.0671326,
                  0.208914},
        SteelCase{"PlateUnbraced30ft",
                  [](SteelTest& t) {
                      Beam(t, "PLbutton", "6", "200", "0", false);
                      t.app.steel.steel_unbraced_length = 30.0f;
                  },
                  "PL 5x 3/4", 36000, 23760, 14400, true, kEarlierText, 975.42, 0.492636, 650.28, 3.75, 173.408,
                  0.0451583, 0.0278626},
        SteelCase{"TwoSpans", [](SteelTest& t) { EqualSpans(t, "TwoSpan"); }, "W 12x 30", 36000, 23760, 14400, true,
                  "Lc = 6.9 ft", 6625, 3.34596, 1987.5, 3.2084, 1032.45, 0.230035, 0.0071726, 6625, 3312.5},
        SteelCase{"ThreeSpans", [](SteelTest& t) { EqualSpans(t, "ThreeSpan"); }, "W 12x 30", 36000, 23760, 14400,
                  true, "Lc = 6.9 ft", 5300, 2.67677, 2120, 3.2084, 991.148, 0.220833, 0.0091354, 5830, 3180}),
    [](const ::testing::TestParamInfo<SteelCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kelvorin::testing
