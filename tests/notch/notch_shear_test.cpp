// The shear at a notch by hand, from the NDS allowable-shear equations
// (3.4.3.2) with the tool's 0.666667 for 2/3:
//
// Sawn member b = 3.5, d = 11.25, dn = 9, Fv' = 180 psi, V = 2000 lb:
//   An = b dn = 3.5 x 9 = 31.5 sq. in.
//   Fv' x 0.666667 = 120.00006;  x An = 3780.00189
//   tension:  Vr' = (9 / 11.25)^2 x 3780.00189 = 0.64 x 3780.00189 = 2419.2012 lb
//   compression, e = 4 (<= dn): d - ((d - dn) / dn) e = 11.25 - (2.25 / 9) 4 = 10.25
//             Vr' = 10.25 x 120.00006 x 3.5 = 4305.0022 lb
//   compression, e = 10 (> dn): the member counts as one of depth dn,
//             fv = 3V / (2 An) = 6000 / 63 = 95.2381 psi (stress method)
//   tapered:  Vr' = 120.00006 x 31.5 = 3780.0019 lb
// Round member (0.7854 d^2 less the segment of height h = d - dn, r = d / 2,
// half chord w = sqrt(h (2r - h)), angle 2 atan(w / (r - h))):
//   d = 10, dn = 7.5: h = 2.5, w = sqrt(18.75) = 4.33013, angle 120 deg,
//     sector 120/360 pi 25 = 26.17994, triangle w (r - h) = 10.82532,
//     An = 78.54 - 15.35462 = 63.18538
//   d = 12, dn = 9: h = 3, w = sqrt(27) = 5.19615, angle 120 deg,
//     sector pi 36 / 3 = 37.69911, triangle 5.19615 x 3 = 15.58846,
//     An = 113.0976 - 22.11065 = 90.98695
//   dn = d: no segment, An = 0.7854 d^2 = 78.54 for d = 10
//   dn = d / 2 (or less): the notch reaches the centre, no area: a fault.
// Glu-lam b = 5.125, d = 12, dn = 11, Fv = 265, tension notch:
//   Fv' = 265 x Cvr 0.72 = 190.8 psi;  An = 56.375
//   Vr' = (11/12)^2 x 190.8 x 0.666667 x 56.375 = 0.8402778 x 7170.9036 = 6025.5509 lb

#include <gtest/gtest.h>

#include "notch/notch_factors.h"
#include "notch/notch_shear.h"
#include "numbers/checked_math.h"

namespace kelvorin::testing {
namespace {

using notch::MemberType;
using notch::NotchType;
using notch::ShearMethod;

constexpr double kRelative = 1e-7;

void ExpectHand(double actual, double expected) { EXPECT_NEAR(actual, expected, expected * kRelative); }

notch::NotchShearInputs SawnMember(double e)
{
    return {.v = 2000, .fv_prime = 180, .d = 11.25, .b = 3.5, .dn = 9, .e = e, .an = 31.5};
}

TEST(NotchShearTest, TensionNotchOnTheSawnMember)
{
    const notch::NotchShear shear = notch::CalcTensionNotch(SawnMember(0));
    EXPECT_EQ(shear.method, ShearMethod::AllowableShear);
    ExpectHand(shear.vr_prime, 2419.2012);
}

TEST(NotchShearTest, CompressionNotchWithinDnIsAllowableShear)
{
    const notch::NotchShear shear = notch::CalcCompressionNotch(SawnMember(4));
    EXPECT_EQ(shear.method, ShearMethod::AllowableShear);
    ExpectHand(shear.vr_prime, 4305.0022);
}

TEST(NotchShearTest, CompressionNotchBeyondDnCountsAsAMemberOfDepthDn)
{
    const notch::NotchShear shear = notch::CalcCompressionNotch(SawnMember(10));
    EXPECT_EQ(shear.method, ShearMethod::Stress);
    ExpectHand(shear.fv, 95.2381);
}

TEST(NotchShearTest, CompressionNotchWithEEqualToDnStaysAllowableShear)
{
    // e = dn = 9: 11.25 - 0.25 x 9 = 9 in. effective; Vr' = 9 x 420.00021 = 3780.0019
    const notch::NotchShear shear = notch::CalcCompressionNotch(SawnMember(9));
    EXPECT_EQ(shear.method, ShearMethod::AllowableShear);
    ExpectHand(shear.vr_prime, 3780.0019);
}

TEST(NotchShearTest, TaperedNotchOnTheSawnMember)
{
    const notch::NotchShear shear = notch::CalcTaperedNotch(SawnMember(0));
    ExpectHand(shear.vr_prime, 3780.0019);
}

TEST(NotchShearTest, GlulamTensionNotchCarriesTheShearReduction)
{
    const double fvPrime =
        notch::AdjustedShearValue(265, 1.0, 1, 1.0, notch::ShearReductionFactor(MemberType::GlulamRectangular));
    ExpectHand(fvPrime, 190.8);
    const notch::NotchShear shear =
        notch::CalcTensionNotch({.v = 3000, .fv_prime = fvPrime, .d = 12, .b = 5.125, .dn = 11, .e = 0, .an = 56.375});
    ExpectHand(shear.vr_prime, 6025.5509);
}

struct RoundCase {
    double d, dn, an;
};

TEST(NotchShearTest, RoundMemberNetArea)
{
    for (const RoundCase c : {RoundCase{10, 7.5, 63.18538}, RoundCase{12, 9, 90.98695}, RoundCase{10, 10, 78.54}}) {
        SCOPED_TRACE(c.dn);
        ExpectHand(notch::RoundNetArea(c.d, c.dn), c.an);
    }
}

TEST(NotchShearTest, RoundNotchAtOrPastTheCentreIsAFault)
{
    EXPECT_THROW(notch::RoundNetArea(10, 5), numbers::ArithmeticError);
    EXPECT_THROW(notch::RoundNetArea(10, 3), numbers::ArithmeticError);
}

TEST(NotchShearTest, ValuesBeyondADoubleAreFaultsNeverFigures)
{
    EXPECT_THROW(notch::RectangularNetArea(1e300, 1e300), numbers::ArithmeticError);
    EXPECT_THROW(notch::RoundNetArea(1e300, 1e300), numbers::ArithmeticError);
    EXPECT_THROW(notch::AdjustedShearValue(1e300, 1, 1, 1.25, 1e300), numbers::ArithmeticError);
    notch::NotchShearInputs huge = SawnMember(10);
    huge.v = 1e308;
    EXPECT_THROW(notch::CalcCompressionNotch(huge), numbers::ArithmeticError);
    huge = SawnMember(0);
    huge.fv_prime = 1e300;
    huge.an = 1e300;
    EXPECT_THROW(notch::CalcTaperedNotch(huge), numbers::ArithmeticError);
}

TEST(NotchFactorsTest, WetServiceLoadDurationAndShearReduction)
{
    EXPECT_EQ(notch::WetServiceFactor(MemberType::SawnRectangular, 3.5), 0.97);
    EXPECT_EQ(notch::WetServiceFactor(MemberType::SawnRectangular, 5), 1.0);
    EXPECT_EQ(notch::WetServiceFactor(MemberType::SawnRound, 4.9), 0.97);
    EXPECT_EQ(notch::WetServiceFactor(MemberType::SawnRound, 10), 1.0);
    EXPECT_EQ(notch::WetServiceFactor(MemberType::GlulamRectangular, 3), 0.875);
    EXPECT_EQ(notch::LoadDurationFactor(0), 1.0);
    EXPECT_EQ(notch::LoadDurationFactor(1), 1.15);
    EXPECT_EQ(notch::LoadDurationFactor(2), 1.25);
    EXPECT_EQ(notch::LoadDurationFactor(3), 0.9);
    EXPECT_EQ(notch::LoadDurationFactor(-1), 1.0);
    EXPECT_EQ(notch::ShearReductionFactor(MemberType::GlulamRectangular), 0.72);
    EXPECT_EQ(notch::ShearReductionFactor(MemberType::SawnRectangular), 1.0);
    EXPECT_EQ(notch::ShearReductionFactor(MemberType::SawnRound), 1.0);
}

}  // namespace
}  // namespace kelvorin::testing
