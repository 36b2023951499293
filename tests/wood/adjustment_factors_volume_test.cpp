// Volume factor of glued-laminated members: the loading coefficient KL,
// CV with its cap, the next smaller depth's factor and the members that
// have none.

#include <gtest/gtest.h>

#include "numbers/checked_math.h"
#include "wood/adjustment_factors_volume.h"

namespace kelvorin::testing {
namespace {

using wood::VolumeFactorInput;

// A 5-1/8 x 24 glulam over a 30 ft simple span with a uniform load.
VolumeFactorInput Glulam()
{
    VolumeFactorInput in;
    in.size_class = "GLB";
    in.span_length = 30;
    in.uniform_load = 200;
    in.depth = 24;
    in.breadth = 5.125f;
    return in;
}

// Point loads only on a 20 ft span (L/5 = 4): centre band 9 to 11 ft,
// third-point bands 12 to 14 and 6 to 8 ft, all bounds excluded.
VolumeFactorInput PointLoads(float x0, float x1 = 0, double p0 = 1000, double p1 = 0)
{
    VolumeFactorInput in = Glulam();
    in.nds1997 = true;
    in.span_length = 20;
    in.uniform_load = 0;
    in.point_load_total = static_cast<float>(p0 + p1);
    in.point_load_distances = {x0, x1, 0, 0, 0, 0};
    in.point_load0 = p0;
    in.point_load1 = p1;
    return in;
}

TEST(LoadingCoefficient, CentreAndThirdPointPatternsUnderNds1997)
{
    auto later_edition = PointLoads(10);
    later_edition.nds1997 = false;
    auto with_uniform = PointLoads(10);
    with_uniform.uniform_load = 50;
    auto with_partial = PointLoads(10);
    with_partial.partial_load_total = 300;
    auto overhanging = PointLoads(10);
    overhanging.overhanging = true;
    auto multi_span = PointLoads(10);
    multi_span.glb_multi_span = true;
    auto third_load = PointLoads(13, 7, 800, 800);
    third_load.point_load_distances[2] = 3;

    const struct {
        const char* what;
        VolumeFactorInput in;
        float kl;
    } cases[] = {
        {"one load at midspan", PointLoads(10), 1.09f},
        {"two loads in the centre band", PointLoads(10, 10.5f, 500, 500), 1.09f},
        {"load on the band's edge", PointLoads(9), 1.0f},
        {"equal loads at the third points", PointLoads(13, 7, 800, 800), 0.96f},
        {"the same, swapped", PointLoads(7, 13, 800, 800), 0.96f},
        {"near the lower band's start", PointLoads(13, 6.2f, 800, 800), 0.96f},
        {"below the lower band", PointLoads(13, 6, 800, 800), 1.0f},
        {"unequal loads at the third points", PointLoads(13, 7, 800, 700), 1.0f},
        {"a third point load", third_load, 1.0f},
        {"NDS 2018", later_edition, 1.0f},
        {"uniform load added", with_uniform, 1.0f},
        {"partial load added", with_partial, 1.0f},
        {"overhanging", overhanging, 1.0f},
        {"multiple spans", multi_span, 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(wood::LoadingCoefficient(c.in), c.kl) << c.what;
}

TEST(VolumeFactor, GlulamTakesCvAndTheLesserRule)
{
    // (21/30)^0.1 x (12/24)^0.1 x (5.125/5.125)^0.1 = 0.96497 x 0.93303
    // = 0.90034; next smaller 22.5 in.: 0.96497 x (12/22.5)^0.1 = 0.90617.
    VolumeFactorInput in = Glulam();
    in.next_smaller_depth = 22.5f;
    state::AdjustmentFactors f;
    wood::ApplyVolumeFactor(in, f);
    EXPECT_NEAR(f.cv, 0.90034, 5e-6);
    EXPECT_NEAR(f.cf_smaller, 0.90617, 5e-6);
    EXPECT_EQ(f.lesser_of_cl_cv_flag, -1);

    // Southern Pine laminations: the 20th root, 0.7^0.05 x 0.5^0.05 = 0.94886.
    in.southern_pine_laminations = true;
    wood::ApplyVolumeFactor(in, f);
    EXPECT_NEAR(f.cv, 0.94886, 5e-6);
}

TEST(VolumeFactor, OverhangTakesTheLengthToTheLastNegativeMoment)
{
    // L = 21 ft: (21/21)^0.1 x 0.5^0.1 = 0.93303. Without the overhanging
    // span type the span length counts.
    VolumeFactorInput in = Glulam();
    in.last_negative_moment_x = 21;
    in.overhanging = true;
    state::AdjustmentFactors f;
    wood::ApplyVolumeFactor(in, f);
    EXPECT_NEAR(f.cv, 0.93303, 5e-6);
    in.overhanging = false;
    wood::ApplyVolumeFactor(in, f);
    EXPECT_NEAR(f.cv, 0.90034, 5e-6);
}

TEST(VolumeFactor, CapsCvButNotTheSmallerDepthsFactor)
{
    // 10 ft, 12 in. deep: (2.1)^0.1 = 1.07702 -> CV 1.0; next smaller
    // 10.5 in.: 1.07702 x (12/10.5)^0.1 = 1.09149, left as it is.
    VolumeFactorInput in = Glulam();
    in.span_length = 10;
    in.depth = 12;
    in.next_smaller_depth = 10.5f;
    state::AdjustmentFactors f;
    wood::ApplyVolumeFactor(in, f);
    EXPECT_FLOAT_EQ(f.cv, 1.0f);
    EXPECT_NEAR(f.cf_smaller, 1.09149, 5e-6);

    // No smaller depth: CFSmaller stays what the size factor step set.
    in.next_smaller_depth = 0;
    f.cf_smaller = 0.77f;
    wood::ApplyVolumeFactor(in, f);
    EXPECT_FLOAT_EQ(f.cf_smaller, 0.77f);
}

TEST(VolumeFactor, OtherMembersAndSclProducts)
{
    state::AdjustmentFactors f;
    f.cv = 0.5f;
    f.lesser_of_cl_cv_flag = -1;
    VolumeFactorInput sawn = Glulam();
    sawn.size_class = "2x";
    wood::ApplyVolumeFactor(sawn, f);
    EXPECT_FLOAT_EQ(f.cv, 1.0f);
    EXPECT_EQ(f.lesser_of_cl_cv_flag, 0);

    // Under the SCL group the product's own values stay, capped at 1.
    VolumeFactorInput scl = Glulam();
    scl.scl_group = true;
    f.cv = 0.93f;
    wood::ApplyVolumeFactor(scl, f);
    EXPECT_FLOAT_EQ(f.cv, 0.93f);
    EXPECT_EQ(f.lesser_of_cl_cv_flag, 0);
    f.cv = 1.2f;
    wood::ApplyVolumeFactor(scl, f);
    EXPECT_FLOAT_EQ(f.cv, 1.0f);
}

TEST(VolumeFactor, SpanOfZeroFaults)
{
    VolumeFactorInput in = Glulam();
    in.span_length = 0;
    state::AdjustmentFactors f;
    EXPECT_THROW(wood::ApplyVolumeFactor(in, f), numbers::ArithmeticError);
}

}  // namespace
}  // namespace kelvorin::testing
