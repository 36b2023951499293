// The load duration and repetitive member factors as the user sets them on
// the criteria form, carried by "OK Calculate" and the selection form to the
// member check of "OK Test" and its report. The fixture's beam: simple span
// L = 12 ft, w = 200 plf (120 live), NDS 2018, shear not reduced, no
// unbraced length (CL = 1); CM = Ci = 1. Reference values of the Hem Fir /
// DF-Larch group, standard size factors:
//   "HF #2" 2x: Fb 850, Fv 150;  "DF-L #1" 2x: Fb 1000, Fv 180;
//   CF: "8" 1.2, "10" 1.1, "12" 1.0.
// F'b = Fb x Cr x CD x CF,  F'v = Fv x CD,  SReq = 12 M / F'b.
//
// 1. Duration "1.15" typed, no repetitive use; "2x" "10" "HF #2":
//    F'b = 850 x 1.15 x 1.1 = 1,075.25;  F'v = 150 x 1.15 = 172.5.
//    Self weight 1.5 x 9.25 x 0.243 = 3.371625 plf:
//    M = 3,600 + 3.371625 x 144 / 8 = 3,660.689;  SReq = 40.854.
// 2. Duration left at "1.00", "Repetitive Use" ticked (which also ticks
//    "Neglect the beam self-weight"), "16 in. o.c." chosen; "2x" "8"
//    "HF #2": the loads become 200 x 1.3333 = 266.66 plf (120 x 1.3333 =
//    159.996 live), M = 266.66 x 144 / 8 = 4,799.88;
//    F'b = 850 x 1.15 x 1.2 = 1,173.0;  F'v = 150;  SReq = 49.104.
// 3. Duration "1.25" typed, repetitive use at "24 in. o.c."; "(3) 2x" "12"
//    "DF-L #1": loads x 2 = 400 plf, M = 400 x 144 / 8 = 7,200;
//    F'b = 1,000 x 1.15 x 1.25 x 1.0 = 1,437.5;  F'v = 180 x 1.25 = 225;
//    SReq = 60.104.

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "forms/user_input.h"
#include "wood_check_fixture.h"

namespace kelvorin::testing {
namespace {

struct FactorCase {
    const char* name;
    const char* duration;  // typed into "Duration of Load"; nullptr leaves "1.00"
    const char* spacing;   // the spacing option chosen after ticking "Repetitive Use"; nullptr: not ticked
    const char* breadth;
    const char* depth;
    const char* species;
    const char* unif_after;  // the uniform load box after "OK Calculate"
    float cd, cr, fb_prime, fv_prime, s_req;
    const char* section_req;  // the report's required section modulus
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

class FactorsFromTheFormTest : public WoodCheckTest, public ::testing::WithParamInterface<FactorCase> {
protected:
    void TypeInto(forms::Control& box, const std::string& text)
    {
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Type(box, text);
    }
};

TEST_P(FactorsFromTheFormTest, TheCheckUsesTheFactorsTheUserSet)
{
    const FactorCase& c = GetParam();
    Group(kHemFir);
    Edition(state::Nds::E2018);
    // Values no form would set: the check must take the form's.
    app.adjustment_factors.cd = 0.5f;
    app.adjustment_factors.cr = 0.5f;

    forms::Form& form1 = Form1();
    if (c.duration != nullptr) TypeInto(form1.Ctl("Dur"), c.duration);
    if (c.spacing != nullptr) {
        forms::user::Click(form1.Ctl("Rep"));
        ASSERT_TRUE(form1.Ctl("Rep").IsChecked());
        EXPECT_TRUE(form1.Ctl("NoWeight").IsChecked());
        forms::user::Click(form1.Ctl(c.spacing));
        ASSERT_TRUE(form1.Ctl(c.spacing).IsChecked());
    }
    EXPECT_EQ(form1.Ctl("Dur").Text(), c.duration != nullptr ? c.duration : "1.00");

    forms::user::Click(form1.Ctl("CmdOK"));
    ASSERT_TRUE(Showing("Form3")) << "OK Calculate did not hand the beam on";
    EXPECT_EQ(form1.Ctl("UNIF").Text(), c.unif_after);

    forms::Form& form3 = Form("Form3");
    TypeInto(form3.Ctl("Text1"), c.breadth);
    TypeInto(form3.Ctl("Text2"), c.depth);
    TypeInto(form3.Ctl("Text3"), c.species);
    forms::user::Click(form3.Ctl("CmdOK"));
    ASSERT_TRUE(Showing("Form5")) << "OK Test did not end on the report";

    const auto close = [](float actual, float expected, const char* what) {
        EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-4) << what;
    };
    close(app.adjustment_factors.cd, c.cd, "CD");
    close(app.adjustment_factors.cr, c.cr, "Cr");
    close(app.design_values.fb_prime, c.fb_prime, "F'b");
    close(app.design_values.fv_prime, c.fv_prime, "F'v");
    close(app.design_checks.s_req, c.s_req, "SReq");
    EXPECT_EQ(Form("Form5").Ctl("SectionReq").Caption(), c.section_req);
    EXPECT_TRUE(platform.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FactorsFromTheFormTest,
    ::testing::Values(FactorCase{"DurationTyped", "1.15", nullptr, "2x", "10", "HF #2", "200", 1.15f, 1.0f, 1075.25f,
                                 172.5f, 40.854f, "40.85"},
                      FactorCase{"RepetitiveAt16Inches", nullptr, "Ctr16", "2x", "8", "HF #2", "266.66", 1.0f, 1.15f,
                                 1173.0f, 150.0f, 49.104f, "49.10"},
                      FactorCase{"DurationAndRepetitiveAt24Inches", "1.25", "ctr24", "(3) 2x", "12", "DF-L #1",
                                 "400", 1.25f, 1.15f, 1437.5f, 225.0f, 60.104f, "60.10"}),
    [](const ::testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing
