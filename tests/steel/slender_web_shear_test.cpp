// The allowable shear of a steel web (AISC ASD 9th edition F4), worked by
// hand from the table's d, tw and tf. Fy in ksi in the formulas; kv 5.34
// (no stiffeners). F4-1: Fv = 0.40 Fy where h / tw <= 380 / sqrt(Fy);
// beyond, F4-2: Fv = (Fy / 2.89) Cv <= 0.40 Fy, Cv = 45,000 kv / (Fy
// (h / tw)^2) when that is 0.8 or less, else Cv = 190 / (h / tw) x
// sqrt(kv / Fy). Rolled shapes: h = d - 2 tf; a tube's walls: h = d - 3t,
// over t. 380 / sqrt(50) = 53.74, / sqrt(46) = 56.03, / sqrt(36) = 63.33;
// sqrt(5.34 / 50) = 0.32680, sqrt(5.34 / 46) = 0.34071; 50 / 2.89 =
// 17.301, 46 / 2.89 = 15.917.
//
//   W 16x 26 (d 15.69, tw 0.250, tf 0.345): h = 15.69 - 0.69 = 15.00,
//     h/tw = 60.0. At 36 ksi 60.0 <= 63.33: 14,400 psi. At 50 ksi 60.0 >
//     53.74: Cv = 190 / 60 x 0.32680 = 1.0349 (> 0.8), Fv = 17.301 x
//     1.0349 = 17.904 ksi, against 20.0.
//   W 24x 55 (d 23.57, tw 0.395, tf 0.505): h = 22.56, h/tw = 57.11;
//     Cv = 190 / 57.11 x 0.32680 = 1.0872, Fv = 18.809 ksi at 50 ksi.
//   W 12x 30 (d 12.34, tw 0.26, tf 0.44): h = 11.46, h/tw = 44.08 <= 53.74:
//     20,000 psi at 50 ksi.
//   T 20x 4x 5/16 (d 20, t 0.3125): h = 20 - 0.9375 = 19.0625, h/t = 61.0.
//     At 46 ksi Cv = 190 / 61 x 0.34071 = 1.0612, Fv = 15.917 x 1.0612 =
//     16.892 ksi (not 18.4); at 50 ksi Cv = 190 / 61 x 0.32680 = 1.0179,
//     Fv = 17.611 ksi.
//   T 8x 6x 1/4 (d 8, t 0.25): h = 7.25, h/t = 29.0: 18,400 psi at 46 ksi.
//   PL 19-1/2x 1/4: a plate keeps 0.40 Fy, 20,000 psi at 50 ksi, though
//     19.5 / 0.25 = 78 would be slender as a web.
//   A web of h/tw 100 (d 25, tw 0.25, no flange) at 50 ksi: Cv = 45,000 x
//     5.34 / (50 x 100^2) = 0.4806 <= 0.8, Fv = 17.301 x 0.4806 = 8.315 ksi.
//
// The beam: W family, 50 ksi, braced, 4 ft simple span, 36,974 plf
// (20,000 live). F'b 33,000 psi; SReq = (36,974 + w) 16 / 8 x 12 / 33,000
// = 26.9 in^3; deflections under 0.03 in. against 0.2. V = (36,974 + w) x 2.
//   W 16x 26: V = 37,000 x 2 = 74,000 lb, A = 15.69 x 0.25 = 3.9225 in^2,
//     fv = 18,865.5 psi: 94 % of 20,000 (listed first, "OK") before; now
//     105.4 % of 17,904: "Fail", not listed; AReq = 74,000 / 17,904.4 =
//     4.13 in^2, and the record's F'v reads 17904, its factor 17,904 /
//     50,000 = 0.358, "0.36" (not "0.40").
//   W 14x 30 (h/tw = (13.84 - 0.77) / 0.27 = 48.4, F'v 20,000): V = 74,008,
//     fv = 74,008 / 3.7368 = 19,805, 99 %: now the first listed.
//   W 16x 31 (d 15.88, tw 0.275, tf 0.44): h/tw = 15.0 / 0.275 = 54.55, Cv
//     = 1.1383, F'v = 19,695; fv = 74,010 / 4.367 = 16,947.6: 86 % (85 %
//     of 20,000 before).
//   W 18x 35 (d 17.7, tw 0.3, tf 0.425): h/tw = 16.85 / 0.3 = 56.17, Cv =
//     1.1055, F'v = 19,126; fv = 74,018 / 5.31 = 13,939.4: 73 % (70 %).
//   W 21x 44 (d 20.66, tw 0.35, tf 0.45): h/tw = 19.76 / 0.35 = 56.46, Cv
//     = 1.0998, F'v = 19,028; fv = 74,036 / 7.231 = 10,238.8: 54 % (51 %).

#include <gtest/gtest.h>

#include "steel/steel_fixture.h"
#include "steel/steel_member_check.h"

namespace kelvorin::testing {
namespace {

struct WebCase {
    const char* shape;
    bool tube, plate;
    int fy_ksi;
    float d, tw, tf;  // in.: a tube's tw is both walls, its tf the wall
    float fv_prime;   // psi
    float tolerance;  // psi: 0 where 0.40 Fy holds exactly
};

TEST(SlenderWebShear, AllowableShearByTheWebsSlenderness)
{
    const WebCase kCases[] = {
        {"W 16x 26", false, false, 36, 15.69f, 0.25f, 0.345f, 14400, 0},
        {"W 16x 26", false, false, 50, 15.69f, 0.25f, 0.345f, 17904, 1},
        {"W 24x 55", false, false, 50, 23.57f, 0.395f, 0.505f, 18809, 1},
        {"W 12x 30", false, false, 50, 12.34f, 0.26f, 0.44f, 20000, 0},
        {"T 20x 4x 5/16", true, false, 46, 20, 0.625f, 0.3125f, 16892, 1},
        {"T 20x 4x 5/16", true, false, 50, 20, 0.625f, 0.3125f, 17611, 1},
        {"T 8x 6x 1/4", true, false, 46, 8, 0.5f, 0.25f, 18400, 0},
        {"PL 19-1/2x 1/4", false, true, 50, 19.5f, 0.25f, 0, 20000, 0},
        {"h/tw 100", false, false, 50, 25, 0.25f, 0, 8315, 1},
    };
    for (const WebCase& c : kCases) {
        steel::SteelBeam beam;
        beam.tube = c.tube;
        beam.plate = c.plate;
        beam.ksi50 = c.fy_ksi == 50;
        steel::SteelShape shape;
        shape.depth = c.d;
        shape.web = c.tw;
        shape.flange = c.tf;
        const float fv_prime = steel::AllowableWebShear(beam, shape);
        if (c.tolerance == 0) {
            EXPECT_EQ(fv_prime, c.fv_prime) << c.shape << " at " << c.fy_ksi;
        } else {
            EXPECT_NEAR(fv_prime, c.fv_prime, c.tolerance) << c.shape << " at " << c.fy_ksi;
        }
    }
}

class SlenderWebBeamTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        Family("WFbutton");
        Run([&] { Form1().Ctl("ksi50").SetValue(static_cast<std::int16_t>(1)); });
        SimpleBeam("4", "36974", "20000");
        Unbraced("0");
        CalculateSteel();
    }
    std::string ShearOf(const std::string& size)
    {
        for (std::int16_t i = 0; i < 16; ++i) {
            if (Caption22("StlPick", i) == size) return Caption22("StlShearPerct", i);
        }
        return "not listed";
    }
};

// The list judges each shape's shear by its own web.
TEST_F(SlenderWebBeamTest, TheListTakesEachWebsOwnAllowance)
{
    const std::vector<std::string> listed = Listed();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), "W 14x 30");
    EXPECT_EQ(ShearOf("W 16x 26"), "not listed");
    EXPECT_EQ(ShearOf("W 14x 30"), "99%");
    EXPECT_EQ(ShearOf("W 16x 31"), "86%");
    EXPECT_EQ(ShearOf("W 18x 35"), "73%");
    EXPECT_EQ(ShearOf("W 21x 44"), "54%");
}

// "OK Test", the report and the data record take the same allowance.
TEST_F(SlenderWebBeamTest, TheCheckTheReportAndTheRecordShowTheSlenderWebsAllowance)
{
    OkTest("W 16x 26");
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_NEAR(app.design_values.fv_prime, 17904.4f, 1);
    EXPECT_NEAR(app.design_checks.fv_actual, 18865.5f, 0.5);
    EXPECT_NEAR(app.design_checks.a_req, 4.1331f, 1e-3);
    EXPECT_EQ(Verdict().Of(wood::Check::Shear), wood::CheckStatus::Fail);
    forms::Form& report = Form("Form5");
    EXPECT_EQ(report.Ctl("ShearStatus").Caption(), "Fail");
    EXPECT_EQ(report.Ctl("HorPercent").Caption(), "105%");
    EXPECT_EQ(report.Ctl("ShearReq").Caption(), "4.13");
    forms::user::Click(report.Ctl("Command2"));
    ASSERT_TRUE(Showing("Form6"));
    forms::Form& record = Form("Form6");
    EXPECT_EQ(record.Ctl("Label26").Caption(), "17904");
    EXPECT_EQ(record.Ctl("Label175").Caption(), "0.36");  // 17,904 / 50,000 = 0.358
    EXPECT_EQ(record.Ctl("Label15").Caption(), "4.13");
}

}  // namespace
}  // namespace kelvorin::testing
