// The minimum remaining depth, the dn tool and the notch verdict by hand.
//
// Minimum dn: sawn 3/4 d; glu-lam tension 9/10 d or d - 3 in. where larger,
// compression 3/5 d, tapered 0.334 d.
//   sawn d = 11.25: 0.75 x 11.25 = 8.4375, shown 8.44
//   glu-lam tapered d = 12: 0.334 x 12 = 4.008, shown 4.01
//   glu-lam compression d = 12: 0.6 x 12 = 7.2
//   glu-lam tension d = 40: 0.9 d = 36 < d - 3 = 37: 37.0 by "d-3in."
//   glu-lam tension d = 30: 0.9 d = 27 = d - 3: 27.0 by "9/10d"
// dn tool, t = 3.5, rp = 6 per 12: tan a = 0.5, cos a = 2 / sqrt 5 = 0.894427
//   rd = 5.5:  dn = 0.5 x 3.5 + 5.5 / 0.894427 = 1.75 + 6.149187 = 7.899187
//              e = (11.25 - 7.899187) / 0.5 = 6.701626
//   rd = 9.25: dn = 1.75 + 10.341814 = 12.091814 (beyond d = 11.25),
//              e = (11.25 - 12.091814) / 0.5 < 0
//   45 degrees: rp = tan 45 x 12 = 12 per 12, a = 45 deg:
//              dn = 3.5 + 5.5 sqrt 2 = 11.278175 with rd = 5.5
//   rp = 0: a flat rafter has no setback (e = d - dn over tan 0).
// Verdict: ratio = demand / capacity x 100; V = 2000 against Vr' 2419.2012
// gives 82.6719 %.

#include <gtest/gtest.h>

#include "notch/notch_minimum_depth.h"
#include "notch/notch_verdict.h"
#include "notch/rafter_seat.h"
#include "numbers/checked_math.h"

namespace kelvorin::testing {
namespace {

using notch::MemberType;
using notch::NotchStatus;
using notch::NotchType;
using notch::ShearMethod;

// d is the member depth in inches; dn_min and caption are what MinimumRemainingDepth and
// MinimumDepthCaption must return for that depth, notch type and member type.
struct MinimumCase {
    const char* name;
    double d;
    NotchType notch;
    MemberType member;
    double dn_min;
    const char* caption;
};

class MinimumDepthTest : public ::testing::TestWithParam<MinimumCase> {};

// The value is checked to 1e-12 without rounding, while the caption rounds to two decimals but
// keeps at least one: 8.4375 shows as "8.44", 9 as "9.0", 10.8 as "10.8".
TEST_P(MinimumDepthTest, RuleValueAndCaption)
{
    const MinimumCase& c = GetParam();
    const notch::MinimumDepth minimum = notch::MinimumRemainingDepth(c.d, c.notch, c.member);
    EXPECT_NEAR(minimum.dn_min, c.dn_min, 1e-12);
    EXPECT_EQ(notch::MinimumDepthCaption(minimum), c.caption);
}

// A tapered notch in sawn wood keeps the 3/4 rule; only the glu-lam tapered case uses 0.334 d,
// captioned "1/3d". GlulamTension12: 0.9 x 12 = 10.8 > 12 - 3 = 9, so 9/10d applies.
INSTANTIATE_TEST_SUITE_P(
    Rules, MinimumDepthTest,
    ::testing::Values(
        MinimumCase{"SawnTension", 11.25, NotchType::Tension, MemberType::SawnRectangular, 8.4375,
                    "3/4d = Minimum dn = 8.44 in."},
        MinimumCase{"RoundTension", 12, NotchType::Tension, MemberType::SawnRound, 9, "3/4d = Minimum dn = 9.0 in."},
        MinimumCase{"SawnTapered", 11.25, NotchType::Tapered, MemberType::SawnRectangular, 8.4375,
                    "3/4d = Minimum dn = 8.44 in."},
        MinimumCase{"GlulamTapered", 12, NotchType::Tapered, MemberType::GlulamRectangular, 4.008,
                    "1/3d = Minimum dn = 4.01 in."},
        MinimumCase{"GlulamCompression", 12, NotchType::Compression, MemberType::GlulamRectangular, 7.2,
                    "3/5d = Minimum dn = 7.2 in."},
        MinimumCase{"GlulamTensionDeep", 40, NotchType::Tension, MemberType::GlulamRectangular, 37,
                    "d-3in. = Minimum dn = 37.0 in."},
        MinimumCase{"GlulamTensionAt30", 30, NotchType::Tension, MemberType::GlulamRectangular, 27,
                    "9/10d = Minimum dn = 27.0 in."},
        MinimumCase{"GlulamTension12", 12, NotchType::Tension, MemberType::GlulamRectangular, 10.8,
                    "9/10d = Minimum dn = 10.8 in."}),
    [](const ::testing::TestParamInfo<MinimumCase>& info) { return info.param.name; });

// PitchFromEntry(6, false) reads 6 as rise per 12: atan(6 / 12) = 26.565051 degrees.
TEST(RafterSeatTest, SixInTwelveOnAThreeAndAHalfInchWall)
{
    const notch::RoofPitch pitch = notch::PitchFromEntry(6, false);
    EXPECT_NEAR(pitch.angle_deg, 26.565051, 1e-6);
    const notch::RafterSeat shallow = notch::RafterSeatNotch(5.5, 3.5, 11.25, pitch);
    EXPECT_NEAR(shallow.dn, 7.899187, 1e-6);
    ASSERT_TRUE(shallow.e.has_value());
    EXPECT_NEAR(*shallow.e, 6.701626, 1e-6);
    // The deep seat's e is still returned, negative, not clamped; the form shows it as "0".
    const notch::RafterSeat deep = notch::RafterSeatNotch(9.25, 3.5, 11.25, pitch);
    EXPECT_NEAR(deep.dn, 12.091814, 1e-6);
    ASSERT_TRUE(deep.e.has_value());
    EXPECT_LT(*deep.e, 0);
}

// PitchFromEntry(45, true) reads 45 as degrees, so rise_per_12 = tan 45 x 12 = 12, and the exact
// angle is kept; both routes give the same dn.
TEST(RafterSeatTest, FortyFiveDegreesIsTwelveInTwelve)
{
    const notch::RoofPitch degrees = notch::PitchFromEntry(45, true);
    EXPECT_NEAR(degrees.rise_per_12, 12, 1e-12);
    EXPECT_EQ(degrees.angle_deg, 45);
    const notch::RafterSeat byAngle = notch::RafterSeatNotch(5.5, 3.5, 11.25, degrees);
    const notch::RafterSeat byRise = notch::RafterSeatNotch(5.5, 3.5, 11.25, notch::PitchFromEntry(12, false));
    EXPECT_NEAR(byAngle.dn, 11.278175, 1e-6);
    EXPECT_NEAR(byRise.dn, 11.278175, 1e-6);
}

// With rp = 0, tan a = 0 and cos a = 1, so dn = 0 x 3.5 + 5.5 / 1 = 5.5 exactly, and e is left
// empty because its division by tan a would be by zero.
TEST(RafterSeatTest, AFlatRafterHasNoSetback)
{
    const notch::RafterSeat seat = notch::RafterSeatNotch(5.5, 3.5, 11.25, notch::PitchFromEntry(0, false));
    EXPECT_EQ(seat.dn, 5.5);
    EXPECT_FALSE(seat.e.has_value());
}

// values holds method, demand, capacity, actual dn and minimum dn; the longer rows add a switch
// for the e <= 3d check, e and d.
struct VerdictCase {
    const char* name;
    notch::NotchVerdictValues values;
    NotchStatus status;
    const char* text;
};

class NotchVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

// Fails() must be true for every status except Ok.
TEST_P(NotchVerdictTest, StatusAndText)
{
    const VerdictCase& c = GetParam();
    const notch::NotchVerdict verdict = notch::JudgeNotch(c.values);
    EXPECT_EQ(verdict.status, c.status);
    EXPECT_EQ(verdict.StatusText(), c.text);
    EXPECT_EQ(verdict.Fails(), c.status != NotchStatus::Ok);
}

// Short names that keep the case rows below on one line each.
constexpr auto kAllowable = ShearMethod::AllowableShear;
constexpr auto kStress = ShearMethod::Stress;

// The order of the checks shows in the rows: the ratio passes at exactly 100 and fails above it;
// dn equal to its minimum passes; with both failing, RatioBeforeDn reports the ratio and
// DnBeforeSetback reports dn. With the switch off, e = 40 > 3 x 11.25 still passes. The texts
// differ by method: the Stress texts have one space after "FAILS!", and the Stress dn text ends in
// a space.
INSTANTIATE_TEST_SUITE_P(
    Statuses, NotchVerdictTest,
    ::testing::Values(
        VerdictCase{"Passing", {kAllowable, 2000, 2419.2012, 9, 8.4375}, NotchStatus::Ok, "OK  Fv ratio less than 100%"},
        VerdictCase{"RatioExactly100Passes", {kAllowable, 2000, 2000, 9, 8.4375}, NotchStatus::Ok,
                    "OK  Fv ratio less than 100%"},
        VerdictCase{"DnAtTheMinimumPasses", {kAllowable, 2000, 2419.2012, 8.4375, 8.4375}, NotchStatus::Ok,
                    "OK  Fv ratio less than 100%"},
        VerdictCase{"RatioOver100", {kAllowable, 2500, 2419.2012, 9, 8.4375}, NotchStatus::RatioOver100,
                    "FAILS!  Fv ratio greater than 100%"},
        VerdictCase{"RatioOver100ByStress", {kStress, 190, 180, 9, 8.4375}, NotchStatus::RatioOver100,
                    "FAILS! Fv ratio greater than 100%"},
        VerdictCase{"RatioBeforeDn", {kAllowable, 2500, 2419.2012, 8, 8.4375}, NotchStatus::RatioOver100,
                    "FAILS!  Fv ratio greater than 100%"},
        VerdictCase{"DnBelowMinimum", {kAllowable, 2000, 2419.2012, 8.4, 8.4375}, NotchStatus::DnBelowMinimum,
                    "FAILS!  Actual dn < Minimum dn"},
        VerdictCase{"DnBelowMinimumByStress", {kStress, 95.2381, 180, 8.4, 8.4375}, NotchStatus::DnBelowMinimum,
                    "FAILS!  Actual dn < Minimum dn "},
        VerdictCase{"SetbackAt3dPasses", {kAllowable, 2000, 3780, 9, 4.008, true, 36, 12}, NotchStatus::Ok,
                    "OK  Fv ratio less than 100%"},
        VerdictCase{"SetbackBeyond3d", {kAllowable, 2000, 3780, 9, 4.008, true, 36.5, 12},
                    NotchStatus::SetbackBeyond3d, "FAILS!  e > 3d"},
        VerdictCase{"SetbackNotLimitedElsewhere", {kAllowable, 2000, 3780, 9, 8.4375, false, 40, 11.25},
                    NotchStatus::Ok, "OK  Fv ratio less than 100%"},
        VerdictCase{"DnBeforeSetback", {kAllowable, 2000, 3780, 4, 4.008, true, 40, 12},
                    NotchStatus::DnBelowMinimum, "FAILS!  Actual dn < Minimum dn"}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });

// 2000 / 2419.2012 x 100 = 82.6719. A zero capacity throws ArithmeticError, and so does 1e307 /
// 1e-10 = 1e317, which lies beyond the double range.
TEST(NotchVerdictRatioTest, RatioIsDemandOverCapacityInPercent)
{
    EXPECT_NEAR(notch::JudgeNotch({kAllowable, 2000, 2419.2012, 9, 8.4375}).ratio, 82.6719, 1e-4);
    EXPECT_THROW(notch::JudgeNotch({kAllowable, 2000, 0, 9, 8.4375}), numbers::ArithmeticError);
    EXPECT_THROW(notch::JudgeNotch({kAllowable, 1e307, 1e-10, 9, 8.4375}), numbers::ArithmeticError);
}

}  // namespace
}  // namespace kelvorin::testing
