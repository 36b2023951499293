// The rules that replace a table value: posts-and-timbers Fb of square and
// near-square timbers, and the Fc-perp limit of deep glued-laminated members.

#include <gtest/gtest.h>

#include "wood/glulam_fc_perp.h"
#include "wood/posts_timbers_fb.h"

namespace kelvorin::testing {
namespace {

using wood::DeepGlulamFcPerp;
using wood::PostsAndTimbersFb;

TEST(PostsAndTimbersFb, SquareAndTwoInchDeeperTimbersTakeTheirGradeValue)
{
    const struct {
        float breadth, depth;
        const char* species;
        std::optional<int> fb;
    } cases[] = {
        {5.5f, 7.5f, "DF-L #1", 1200},         // 6x8
        {5.5f, 5.5f, "HF #2", 575},            // 6x6
        {13.5f, 15.5f, "White Oak #2", 600},   // 14x16, the last section
        {9.5f, 11.5f, "Eastern Spruce #2", 450},
        {7.5f, 7.5f, "SPF South #2", 475},
        {5.5f, 9.5f, "DF-L #1", std::nullopt},        // 6x10: beams and stringers keep the table
        {7.5f, 11.5f, "DF-L #1", std::nullopt},       // 8x12
        {5.5f, 5.5f, "So. Pine #1 SR", std::nullopt},  // no posts value for Southern Pine
        {5.5f, 5.5f, "DF-L #1 ", std::nullopt},        // exact text only
        {6.5f, 6.5f, "DF-L #1", std::nullopt},         // a custom 7x7 is no listed section
    };
    for (const auto& c : cases) {
        const auto fb = PostsAndTimbersFb("6x", c.breadth, c.depth, c.species);
        EXPECT_EQ(fb.has_value(), c.fb.has_value()) << c.breadth << "x" << c.depth << " " << c.species;
        if (fb && c.fb) {
            EXPECT_EQ(*fb, *c.fb) << c.species;
        }
    }
}

TEST(PostsAndTimbersFb, OnlyTimberSizeClassQualifies)
{
    // A 5-1/2 x 7-1/2 glued-laminated header has a listed section but is no timber.
    EXPECT_FALSE(PostsAndTimbersFb("GLB", 5.5f, 7.5f, "DF-L #1").has_value());
    EXPECT_FALSE(PostsAndTimbersFb("4x", 5.5f, 5.5f, "DF-L #1").has_value());
}

TEST(DeepGlulamFcPerp, DeeperThan15InchesIsLimitedTo650AndNeverRaised)
{
    const struct {
        const char* size_class;
        float depth;
        int fc_perp, expected;
    } cases[] = {
        {"GLB", 16.5f, 740, 650},  // Southern Pine combination, table value
        {"GLB", 16.5f, 560, 560},  // a lower value, custom or table, stays
        {"GLB", 16.5f, 650, 650},
        {"GLB", 15.0f, 740, 740},  // 15 in. is not deeper than 15
        {"GLB", 15.125f, 740, 650},
        {"6x", 15.5f, 740, 740},   // timbers are not glued-laminated
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeepGlulamFcPerp(c.size_class, c.depth, static_cast<std::int16_t>(c.fc_perp)), c.expected)
            << c.size_class << " " << c.depth << " " << c.fc_perp;
    }
}

}  // namespace
}  // namespace kelvorin::testing
