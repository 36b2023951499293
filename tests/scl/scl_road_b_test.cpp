// "OK Calc"'s road B with the real SCL check, for product 0 (Fb 2800, Fv
// 285, Fc-perp 750, E 2.0) on three beams: a simple span, an overhang and
// an unbraced span. Each button starts from "9-1/4" (or from the
// preliminary depth where one comes) and steps down while its next smaller
// depth passes and up while it fails ("OK Calc" as the user presses it). Afterwards every caption passes the one
// verdict when checked again, and its next smaller depth fails or is
// absent (the way down, at most seven moves from "9-1/4", cannot hit the
// cap in a series whose smallest depth is two moves away).

#include <gtest/gtest.h>

#include "criteria/accepted_criteria.h"
#include "scl_check_fixture.h"
#include "wood/member_verdict.h"

namespace kelvorin::testing {
namespace {

struct RoadBBeam {
    const char* name;
    bool overhang;
    const char* unbraced;
};

class SclRoadBTest : public SclCheckTest, public ::testing::WithParamInterface<RoadBBeam> {};

TEST_P(SclRoadBTest, EveryCaptionPassesAndItsNextSmallerDepthDoesNot)
{
    const RoadBBeam& beam = GetParam();
    if (beam.overhang) {
        Choose("OHbutton");
        Box("Span", "14");
        Box("UNIF", "250");
        Box("LUNIF", "150");
        Box("PT", 4, "600");
        Box("DIS", 4, "3");
    } else {
        Box("Span", "16");
        Box("UNIF", "300");
        Box("LUNIF", "200");
    }
    Product(0, "2800", "285", "750", "2.0");
    Box("UBLtext", beam.unbraced);
    platform.ForgetShown();
    // Where the preliminary depths do not come, the captions stand.
    Run([&] {
        for (std::int16_t i = 0; i < 5; ++i) Ctl2("LVLbut", i).SetCaption("9-1/4");
    });
    Run([&] { criteria::AcceptCriteria(app); });  // the beam as "OK Calculate" accepts it
    OkCalc();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    int kept = 0;
    for (std::int16_t i = 0; i < 5; ++i) {
        const std::string depth = Caption2("LVLbut", i);
        if (depth.empty()) continue;
        ++kept;
        Size(Caption2("LVLab", i), depth);
        const wood::CheckOutcome outcome = CheckScl();
        EXPECT_TRUE(wood::JudgeMember(app, outcome).Passes()) << Caption2("LVLab", i) << " " << depth;
        EXPECT_NE(app.size_search.next_smaller_passes_flag, -1) << Caption2("LVLab", i) << " " << depth;
    }
    EXPECT_GE(kept, 1);
}

INSTANTIATE_TEST_SUITE_P(Beams, SclRoadBTest,
                         ::testing::Values(RoadBBeam{"SimpleSpan", false, "0"}, RoadBBeam{"Overhang", true, "0"},
                                           RoadBBeam{"Unbraced", false, "8"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

// Product 1 ("2.0E BC Versa-Lam 3100": Fb 3100, Fv 285, Fc-perp 750, E 2.0)
// on a light beam: simple span 6 ft, 200 plf (120 plf live), CD 1.0.
// M = 200 x 6^2 / 8 = 900 ft-lb, so the preliminary depth of each breadth,
// q = sqrt(72 x 900 / (3100 x b)), is below 5.5 in.: 3-1/2x 2.44, 5-1/4x
// 1.99, 7x 1.73, each "5-1/2". 3-1/2x by 5-1/2 passes with room: S =
// 3.5 x 5.5^2 / 6 = 17.65 in.^3, self weight 3.5 x 5.5 x 0.25694 = 4.95 plf,
// M = 900 + 4.95 x 36 / 8 = 922 ft-lb, fb = 922 x 12 / 17.65 = 627 psi
// against Fb' = 3100 x (12 / 5.5)^(1/9) = 3380 psi; fv = 1.5 x 615 / 19.25 =
// 48 psi against 285; the wider breadths pass with more room. "5-1/2" has
// no smaller depth to step down to, not even on 5-1/4x, whose own "5-1/4"
// the removals take off the buttons: the buttons of 3-1/2x and 5-1/4x
// show "5-1/2", and 7x's "5-1/2" is removed.
TEST_F(SclCheckTest, ALightBeamOfProductOneKeepsFiveAndAHalfOnItsFiveAndAQuarterButton)
{
    Box("Span", "6");
    Box("UNIF", "200");
    Product(1, "3100", "285", "750", "2.0");
    platform.ForgetShown();
    OkCalc();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(Caption2("LVLab", 1), "3-1/2x");
    ASSERT_EQ(Caption2("LVLab", 2), "5-1/4x");
    ASSERT_EQ(Caption2("LVLab", 3), "7x");
    EXPECT_EQ(Caption2("LVLbut", 1), "5-1/2");
    EXPECT_EQ(Caption2("LVLbut", 2), "5-1/2");
    EXPECT_EQ(Caption2("LVLbut", 3), "");
}

}  // namespace
}  // namespace kelvorin::testing
