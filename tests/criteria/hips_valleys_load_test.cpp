// The arithmetic of the hips-and-valleys calculator, apart from the form.

#include <cmath>

#include <gtest/gtest.h>

#include "criteria/hips_valleys_load.h"
#include "numbers/checked_math.h"

namespace kelvorin::criteria::hips {
namespace {

TEST(HipsLoadTest, TheEquivalentUniformLoadGivesTheTriangularLoadsLargestMoment)
{
    // A load rising uniformly from 0 at R1 to its peak at R2, total W on a
    // span L, has its largest moment 2 W L / (9 sqrt 3) = 0.128300 W L at
    // L / sqrt 3. A uniform load w = W x 1.0264 / L gives w L^2 / 8 =
    // 0.1283 W L.
    for (const auto& [weight, span] : {std::pair{1920.0f, 20.0f}, std::pair{500.0f, 7.5f}, std::pair{36000.0f, 42.0f}}) {
        const TriangleLoads loads = ComputeTriangleLoads({weight, 0, 0, 0}, 1.0f, 1.0, span);
        const double uniformMoment = loads.uniform * span * span / 8;
        const double triangleMoment = 2 * weight * span / (9 * std::sqrt(3.0));
        EXPECT_NEAR(uniformMoment / triangleMoment, 1.0, 1e-4) << weight << " lb on " << span << " ft";
    }
}

TEST(HipsLoadTest, PlanSlopeAndShares)
{
    EXPECT_EQ(PlanArea(12, 16), 192.0f);
    EXPECT_EQ(PlanDiagonal(12, 16), 20.0f);
    EXPECT_DOUBLE_EQ(AreaFraction(1), 0.25);
    EXPECT_DOUBLE_EQ(AreaFraction(3), 0.75);
    // Pitch 12 in 12 is 45 degrees: 1 / cos 45 = sqrt 2. No pitch: 1.
    EXPECT_NEAR(SlopeFactor(12, 20), std::sqrt(2.0), 1e-6);
    EXPECT_EQ(SlopeFactor(0, 20), 1.0f);
    // 6 in 12: 1 / cos(atan 0.5) = sqrt(1.25) = 1.11803.
    EXPECT_NEAR(SlopeFactor(6, 14.87f), 1.118034, 1e-6);
}

TEST(HipsLoadTest, SlopeAdjustedTextsKeepTheLivePart)
{
    // 20 + (30 - 20) x 1.41421 = 34.142; 5 + (15 - 5) x 1.41421 = 19.142.
    const SlopeAdjustedTexts texts = AdjustForSlope({30, 20, 15, 5}, SlopeFactor(12, 20));
    EXPECT_EQ(texts.total, "34.14");
    EXPECT_EQ(texts.uniform_total, "19.14");
    // All live: nothing to adjust, one decimal at least.
    EXPECT_EQ(AdjustForSlope({20, 20, 0, 0}, 1.5f).total, "20.0");
}

TEST(HipsLoadTest, ValuesBeyondASingleFault)
{
    EXPECT_THROW(PlanArea(1e20, 1e20), numbers::ArithmeticError);
    EXPECT_THROW(ComputeTriangleLoads({1e5, 0, 0, 0}, 1e34f, 1.0, 1.0f), numbers::ArithmeticError);
    EXPECT_THROW(ComputeTriangleLoads({20, 0, 0, 0}, 192.0f, 0.5, 0.0f), numbers::ArithmeticError);
}

}  // namespace
}  // namespace kelvorin::criteria::hips
