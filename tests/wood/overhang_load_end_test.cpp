// A partial load to the tip of an overhang, through the criteria form and
// the whole wood check: span 10 ft (Li = 120 in), overhang load K 200 plf
// total, 100 plf live, from R2 (0) to 3.45 ft, so the overhang a = 3.45 ft
// (Ai = 41.4 in); no uniform load, self weight neglected. Custom values
// 1000/180/625/1.6 as "2x" x "12" (1.5 x 11.25, I = 177.978516 in^4),
// dry: E' I = 1.6e6 x 177.978516 = 284,765,625 lb-in^2.
// The overhang stations lie at 0.0345 i ft; station 0 is at the start and
// station 100 at the end, so the live slices are P = 100 x 0.0345 = 3.45 lb
// at v = 0.414 i in for i = 1..99 (sum i = 4,950, sum i^2 = 328,350,
// sum i^3 = 24,502,500):
//   tip  sum P v (2 Li Ai + 3 Ai v - v^2) / 6EI
//        = 3.45 (9,936 x 0.414 x 4,950 + 124.2 x 0.171396 x 328,350
//          - 0.070957944 x 24,502,500) / 1,708,593,750 = 0.0517177004 in;
//   span - sum 0.06415 Li^2 (0.0345 x 100 x v) / EI
//        = -0.06415 x 14,400 x 3.45 x 0.414 x 4,950 / 284,765,625 = -0.0229348669 in.
// The total loads are twice the live ones; dry wood: total = live + live x 1.5.
// Counting the station at the tip would make the tip 2.2 % larger.

#include <gtest/gtest.h>

#include "wood_check_fixture.h"

namespace kelvorin::testing {
namespace {

TEST_F(WoodCheckTest, AnOverhangLoadToTheTipCountsNoSliceAtTheTip)
{
    Group(kCustomValues);
    Choose("OHbutton");
    Box("Span", "10");
    Box("PAR", 3, "200");
    Box("LPAR", 3, "100");
    Box("BEGP", 3, "0");
    Box("ENDP", 3, "3.45");
    Tick("NoWeight", true);
    Calculate();
    Edition(state::Nds::E2018);
    CustomValues("1000", "180", "625", "1.6");
    CustomMember("Wid2x", "2x", "12");
    const wood::CheckOutcome outcome = Check();
    ASSERT_TRUE(outcome.Completed()) << outcome.message;

    const state::Deflections& d = app.analysis.deflection;
    const double tip_live = 0.0517177004;
    const double span_live = -0.0229348669;
    EXPECT_NEAR(d.defl_overhang_live, tip_live, tip_live * 1e-5);
    EXPECT_NEAR(d.defl_overhang_total, 2.5 * tip_live, tip_live * 1e-5);
    EXPECT_NEAR(d.defl_live, span_live, -span_live * 1e-5);
    EXPECT_NEAR(d.defl_total, 2.5 * span_live, -span_live * 1e-5);
}

}  // namespace
}  // namespace kelvorin::testing
