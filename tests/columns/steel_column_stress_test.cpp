// The allowable axial stress by hand (π taken as 3.1416, π² = 9.869651;
// E = 29000 ksi, so 12 π² E = 3,434,638.4):
//   elastic, Kl/r > Cc:   Fa = 12 π² E / (23 (Kl/r)²)
//   inelastic, otherwise: Fa = [1 − (Kl/r)²/2Cc²] Fy / [5/3 + 3 (Kl/r)/8Cc − (Kl/r)³/8Cc³]
// - tube, Kl/r = 240 / 1.8 = 133.33 > 111.5: 3,434,638.4 / (23 × 17,777.8) = 8.3999 ksi
// - pipe, Kl/r = 120 / 1.51 = 79.47, x = Kl/r / Cc = 0.63021:
//   (1 − x²/2) 36 = 28.851; 5/3 + 3x/8 − x³/8 = 1.87172; Fa = 15.4142 ksi
// - Kl/r = 0: Fa = Fy / (5/3) = 0.6 Fy: 21.6 and 27.6 ksi
// - Kl/r = Cc: inelastic, (1/2) Fy / (5/3 + 3/8 − 1/8) = 6 Fy / 23: 9.391304 (Fy 36),
//   12.0 (Fy 46); the elastic formula would give 9.391242 and 12.01167 there
// - Kl/r = 126.2, just above Cc 126.1: elastic, 3,434,638.4 / (23 × 15,926.44) = 9.376364

#include <gtest/gtest.h>

#include "columns/steel_column_stress.h"
#include "columns/steel_column_verdict.h"

namespace kelvorin::columns {
namespace {

struct StressCase {
    const char* name;
    float slenderness, fy, cc;
    double fa;
    double tolerance;
};

class AllowableAxialStressTest : public ::testing::TestWithParam<StressCase> {};

TEST_P(AllowableAxialStressTest, MatchesTheHandCalculation)
{
    const StressCase& c = GetParam();
    EXPECT_NEAR(AllowableAxialStress(c.slenderness, c.fy, c.cc, 29000), c.fa, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllowableAxialStressTest,
    ::testing::Values(StressCase{"TubeElastic", 240.0f / 1.8f, 46, 111.5f, 8.3999, 0.0002},
                      StressCase{"PipeInelastic", 120.0f / 1.51f, 36, 126.1f, 15.4142, 0.0002},
                      StressCase{"PipeBraced", 0, 36, 126.1f, 21.6, 0.00001},
                      StressCase{"TubeBraced", 0, 46, 111.5f, 27.6, 0.00001},
                      StressCase{"PipeAtCcIsInelastic", 126.1f, 36, 126.1f, 9.391304, 0.00002},
                      StressCase{"TubeAtCcIsInelastic", 111.5f, 46, 111.5f, 12.0, 0.00002},
                      StressCase{"PipeJustAboveCcIsElastic", 126.2f, 36, 126.1f, 9.376364, 0.00002}),
    [](const ::testing::TestParamInfo<StressCase>& info) { return info.param.name; });

TEST(SteelColumnVerdict, TwoHundredPassesAndEqualAreasAreRatedButNotOffered)
{
    EXPECT_TRUE(JudgeSteelColumn(200.0f, 3.0f, 1.0f).slenderness_ok);
    EXPECT_FALSE(JudgeSteelColumn(200.01f, 3.0f, 1.0f).slenderness_ok);
    const SteelColumnVerdict equal = JudgeSteelColumn(100.0f, 2.59f, 2.59f);
    EXPECT_TRUE(equal.load_ok);
    EXPECT_FALSE(equal.Offered());
    EXPECT_TRUE(JudgeSteelColumn(100.0f, 2.6f, 2.59f).Offered());
    EXPECT_FALSE(JudgeSteelColumn(200.01f, 9.0f, 1.0f).Offered());
}

TEST(RequiredArea, IsTheLoadInKipsOverFa)
{
    EXPECT_NEAR(RequiredArea(60000, 8.3999f), 7.1429, 0.0001);  // 60 / 8.3999
}

}  // namespace
}  // namespace kelvorin::columns
