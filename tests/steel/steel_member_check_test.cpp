// The steel member check on values alone: the design shear of an
// overhanging and of a hips-and-valleys beam, and the bending classes the
// list and the checks take at their edges. No self weight unless a case
// says so, so the reactions are those given.

#include <gtest/gtest.h>

#include "steel/steel_member_check.h"

namespace kelvorin::testing {
namespace {

using statics::SpanType;
using steel::BendingClass;

steel::SteelBeam OverhangBeam(float r1, float r2, double overhang_load)
{
    steel::SteelBeam beam;
    beam.span_type = SpanType::Overhang;
    beam.no_self_weight = true;
    beam.fb_lc = 23760;
    beam.fb_lu = 21600;
    beam.span = 10;
    beam.overhang = 2;
    beam.reactions.span_type = SpanType::Overhang;
    beam.reactions.span = 10;
    beam.reactions.overhang = 2;
    beam.reactions.r1_total = r1;
    beam.reactions.r2_total = r2;
    beam.overhang_load = overhang_load;
    beam.design_moment = 1000;
    return beam;
}

steel::SteelShape Shape(float sx, float lc, float lu)
{
    steel::SteelShape shape;
    shape.depth = 10;
    shape.web = 0.25f;
    shape.section_modulus = sx;
    shape.lc = lc;
    shape.lu = lu;
    shape.inertia = 100;
    return shape;
}

// V is the largest of R1, the span side of R2 (R2 - overhang shear) and
// the overhang shear.
TEST(SteelDesignShear, AnOverhangTakesTheLargestOfItsThreeShears)
{
    struct Case {
        float r1, r2;
        double overhang_load;
        float v;
    };
    for (const Case& c : {Case{3000, 4000, 1500, 3000},    // R1 3,000 > 2,500 and 1,500
                          Case{1000, 5000, 1500, 3500},    // span side 3,500
                          Case{500, 3000, 2000, 2000},     // overhang 2,000 > 1,000 and 500
                          Case{-300, 2000, 1000, 1000}}) {  // uplift at R1: span side and overhang 1,000
        const steel::SteelMemberResult r = steel::CheckSteelMember(OverhangBeam(c.r1, c.r2, c.overhang_load),
                                                                   Shape(10, 5, 8));
        EXPECT_FLOAT_EQ(r.overhang_shear, float(c.overhang_load));
        EXPECT_FLOAT_EQ(r.v, c.v) << c.r1 << " " << c.r2;
        EXPECT_FLOAT_EQ(r.fv_actual, c.v / 2.5f);
    }
}

// Hips and valleys: R1 = U L / 2 + W / 3, R2 = U L / 2 + 2 W / 3 with
// U 100 plf, L 12 ft, W 900 lb: 900 and 1,200; V = the larger, 1,200.
TEST(SteelDesignShear, HipsAndValleysTakeTheLargerReaction)
{
    steel::SteelBeam beam = OverhangBeam(0, 0, 0);
    beam.span_type = beam.reactions.span_type = SpanType::HipsAndValleys;
    beam.span = beam.reactions.span = 12;
    beam.overhang = beam.reactions.overhang = 0;
    beam.reactions.inc_uniform = 100;
    beam.reactions.increasing_load_w = 900;
    const steel::SteelMemberResult r = steel::CheckSteelMember(beam, Shape(10, 5, 8));
    EXPECT_FLOAT_EQ(r.r1, 900.0f);
    EXPECT_FLOAT_EQ(r.r2, 1200.0f);
    EXPECT_FLOAT_EQ(r.v, 1200.0f);
}

// M 1,000 ft-lb (overhang moment 0): SReqLc = 12,000 / 23,760 = 0.50505,
// SReqLu = 12,000 / 21,600 = 0.55556. Unbraced length 6 ft.
TEST(SteelBendingClass, TheListAdmitsWhatTheChecksWouldPassOnly)
{
    steel::SteelBeam beam = OverhangBeam(1000, 1000, 0);
    beam.span_type = SpanType::Simple;
    beam.unbraced_length = 6;
    struct Case {
        const char* what;
        float sx, lc, lu;
        std::optional<BendingClass> listed, checked;
    };
    for (const Case& c : {
             Case{"Lc reaches, strong enough", 0.6f, 6, 8, BendingClass::Lc, BendingClass::Lc},
             Case{"Lc short, Lu reaches", 0.6f, 5, 8, BendingClass::Lu, BendingClass::Lu},
             Case{"enough for Lc whose Lc is short, too weak for Lu", 0.53f, 5, 8, std::nullopt, BendingClass::Lu},
             Case{"too weak for both within Lc", 0.5f, 6, 8, std::nullopt, BendingClass::Lc},
             Case{"too weak within Lu", 0.5f, 5, 8, std::nullopt, BendingClass::Lu},
             Case{"Lc 0 never counts", 0.6f, 0, 8, BendingClass::Lu, BendingClass::Lu},
             Case{"both short", 0.6f, 5, 5.9f, std::nullopt, std::nullopt},
         }) {
        const steel::SteelShape shape = Shape(c.sx, c.lc, c.lu);
        const steel::SteelMemberResult r = steel::CheckSteelMember(beam, shape);
        EXPECT_EQ(steel::ListedClass(beam, shape, r), c.listed) << c.what;
        EXPECT_EQ(steel::CheckedClass(beam, shape, r), c.checked) << c.what;
    }
    // Tubes and plates: Lc at any length; the list still wants the section.
    beam.plate = true;
    const steel::SteelShape plate = Shape(0.6f, 0, 0);
    EXPECT_EQ(steel::ListedClass(beam, plate, steel::CheckSteelMember(beam, plate)), BendingClass::Lc);
    EXPECT_EQ(steel::CheckedClass(beam, Shape(0.1f, 0, 0), steel::CheckSteelMember(beam, plate)), BendingClass::Lc);
    const steel::SteelShape weak = Shape(0.1f, 0, 0);
    EXPECT_EQ(steel::ListedClass(beam, weak, steel::CheckSteelMember(beam, weak)), std::nullopt);
}

}  // namespace
}  // namespace kelvorin::testing
