// The unbraced length a steel beam is checked for, from the span's box and
// the overhang's: "Any" in the span's box reads 0 for the span alone, so an
// overhang's own unbraced length still governs, as it does beside any other
// span entry. The candidate list, "OK Test", the report and the record all
// take the one governing length.
//
// The beam: a backspan L = 16 ft under u = 300 plf (200 live), on the
//   overhang one point load P = 500 lb at a = 4.5 ft past R2; the
//   overhang's unbraced length 4.5 ft. The uniform load covers the
//   backspan only:
//   R1 = (u L L / 2 - P a) / L = (38,400 - 2,250) / 16 = 2,259.375 lb;
//   the span moment peaks where the shear is 0, x = R1 / u = 7.531 ft; on
//   the table's stations (every 16 / 200 = 0.08 ft) at x = 7.52:
//   M = 2,259.375 x 7.52 - 300 x 7.52^2 / 2 = 16,990.5 - 8,482.56
//     = 8,507.94 ft-lb.
//   The overhang's moment P a = 2,250 (with self weight 2,250 + w a^2 / 2)
//   stays below it. The self weight w on backspan and overhang adds
//   w (L^2 - a^2) / (2 L) = 7.3671875 w to R1 and at x = 7.52 the moment
//   w (7.3671875 x 7.52 - 7.52^2 / 2) = w (55.40125 - 28.2752) = 27.12605 w.
// W 12x 22 (w 22, Sx 25.4, Lc 4.3, Lu 6.4, Fy 36 ksi): with self weight
//   M = 8,507.94 + 27.12605 x 22 = 8,507.94 + 596.77 = 9,104.71;
//   an unbraced length of 4.5 or 6 ft lies between Lc 4.3 and Lu 6.4: the
//   Lu case, F'b = 0.60 Fy = 21,600 psi, SReq = 109,256.6 / 21,600 =
//   5.0582 in^3, "Lu = 6.4 ft". Fully braced (0 ft) it would be the Lc
//   case, 0.66 Fy = 23,760 psi, SReq 4.5983 in^3: about 10 % less section.
// Simple span of 16 ft under the same 300 plf, "Any" (fully braced):
//   M = (300 + 22) x 16^2 / 8 = 10,304; the Lc case, F'b 23,760,
//   SReq = 123,648 / 23,760 = 5.2040, "Lc = 4.3 ft".
// Tubes (both boxes "Any"), the overhanging beam, T 6x 4x 1/4 (w 15.62,
//   Fy 46 ksi): no bracing needed, 0.60 Fy = 27,600 psi at any length;
//   M = 8,507.94 + 27.12605 x 15.62 = 8,931.65, SReq = 107,179.8 /
//   27,600 = 3.8833.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "steel/steel_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr const char* kEarlierText = "Lc = 9.9 ft";

struct BracingCase {
    const char* what;
    bool overhang;
    const char* family;
    const char* span_box;  // nullptr: as the family option leaves it
    const char* size;
    float governing;  // ft
    float fb_prime;   // psi
    bool lc_case;
    double s_req;  // in^3
    const char* bracing_line;
    const char* report_line;
    const char* record_line;
};

void PrintTo(const BracingCase& c, std::ostream* os) { *os << c.what; }

class OverhangBracingTest : public SteelTest, public ::testing::WithParamInterface<BracingCase> {
protected:
    void Beam(const BracingCase& c)
    {
        Choose(c.overhang ? "OHbutton" : "SimpleSpanbutton");
        Box("Span", "16");
        Box("UNIF", "300");
        Box("LUNIF", "200");
        if (c.overhang) {
            Box("PT", 4, "500");
            Box("DIS", 4, "4.5");
        }
        Family(c.family);
        if (c.span_box == nullptr) {
            // The tube family writes "Any" into both boxes.
            EXPECT_EQ(Form1().Ctl("UBLtext").Text(), "Any");
            EXPECT_EQ(Form1().Ctl("CantUBLtext").Text(), "Any");
            return;
        }
        Unbraced(c.span_box);
        if (c.overhang) Box("CantUBLtext", "4.5");
    }
};

TEST_P(OverhangBracingTest, TheGoverningUnbracedLengthReachesEveryCheck)
{
    const BracingCase& c = GetParam();
    Beam(c);
    CalculateSteel();
    EXPECT_EQ(app.steel.steel_unbraced_length, c.governing);
    EXPECT_EQ(Caption22("StlPanel"), c.bracing_line);
    // No listed rolled shape is in the Lc class with an Lc short of the
    // governing length.
    ASSERT_FALSE(Listed().empty());
    for (std::int16_t i = 0; i < static_cast<std::int16_t>(Listed().size()); ++i) {
        const std::string caption = Caption22("UBLlab", i);
        if (caption.rfind("Lc = ", 0) != 0) continue;
        EXPECT_GE(std::stod(caption.substr(5)), c.governing) << Caption22("StlPick", i);
    }

    app.steel.max_unbraced_length_text = kEarlierText;
    OkTest(c.size);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_EQ(app.design_values.fb_prime, c.fb_prime);
    EXPECT_EQ(app.steel.steel_lc_flag, c.lc_case ? -1 : 0);
    EXPECT_EQ(app.steel.steel_lu_flag, c.lc_case ? 0 : -1);
    EXPECT_NEAR(app.design_checks.s_req, c.s_req, c.s_req * 2e-4);
    EXPECT_EQ(Form("Form5").Ctl("Modifiers").Caption(), c.report_line);

    forms::user::Click(Form("Form5").Ctl("Command2"));
    ASSERT_TRUE(Showing("Form6"));
    EXPECT_EQ(Form("Form6").Ctl("Label174").Caption(), c.record_line);
}

INSTANTIATE_TEST_SUITE_P(
    SpanBoxes, OverhangBracingTest,
    ::testing::Values(
        BracingCase{"OverhangSpanAny", true, "WFbutton", "Any", "W 12x 22", 4.5f, 21600, false, 5.0582,
                    "Proposed Max Unbraced Length is 4.5 ft", "Maximum Unbraced Length: Lu = 6.4 ft",
                    "Lu = 6.4 ft max."},
        BracingCase{"OverhangSpanZero", true, "WFbutton", "0", "W 12x 22", 4.5f, 21600, false, 5.0582,
                    "Proposed Max Unbraced Length is 4.5 ft", "Maximum Unbraced Length: Lu = 6.4 ft",
                    "Lu = 6.4 ft max."},
        BracingCase{"OverhangSpanLonger", true, "WFbutton", "6", "W 12x 22", 6.0f, 21600, false, 5.0582,
                    "Proposed Max Unbraced Length is 6 ft", "Maximum Unbraced Length: Lu = 6.4 ft",
                    "Lu = 6.4 ft max."},
        BracingCase{"SimpleSpanAny", false, "WFbutton", "Any", "W 12x 22", 0.0f, 23760, true, 5.2040,
                    "Proposed Max Unbraced Length is Any ft", "Maximum Unbraced Length: Lc = 4.3 ft",
                    "Lc = 4.3 ft max."},
        BracingCase{"TubeBothAny", true, "TUbutton", nullptr, "T 6x 4x 1/4", 0.0f, 27600, true, 3.8833,
                    "Compression flange lateral support not required", "No maximum unbraced length.",
                    "@ Bearing Points"}),
    [](const ::testing::TestParamInfo<BracingCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kelvorin::testing
