// "OK Calc"'s road B with the real SCL check, for product 0 (Fb 2800, Fv
// 285, Fc-perp 750, E 2.0) on three beams: a simple span, an overhang and
// an unbraced span. Each button starts from "9-1/4" (or from the
// preliminary depth where one comes) and steps down while its next smaller
// depth passes and up while it fails ("OK Calc" as the user presses it). Afterwards every caption passes the one
// verdict when checked again, and its next smaller depth fails or is
// absent (the way down, at most seven moves from "9-1/4", cannot hit the
// cap in a series whose smallest depth is two moves away).

#include <gtest/gtest.h>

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
