// The SCL product data: breadth texts, the depth lookup with its
// neighbours, exponents, densities and repetitive member factors. Expected
// rows are the product tables of the SCL makers' data as this program
// holds them.

#include <gtest/gtest.h>

#include <string>

#include "scl/scl_series.h"

namespace kelvorin::scl {
namespace {

// Checks the SCL product data against fixed rows: exact breadth texts to inches, depth lookups per
// product and breadth with their neighbouring depths, size factor exponents, densities, repetitive
// factors and which products use the volume factor. Each parameterised row drives one lookup, and
// a row marked "not found" checks only that nothing comes back. Values are compared exactly, not
// within a tolerance.
struct BreadthRow {
    const char* text;
    float inches;  // 0: not found
};

class SclBreadthTest : public ::testing::TestWithParam<BreadthRow> {};

// Exact float equality holds because every breadth is a sum of halves, quarters, eighths or
// sixteenths, which a float represents exactly. For example, 2-11/16 is 2.6875.
TEST_P(SclBreadthTest, ExactTextGivesItsBreadth)
{
    const BreadthRow& row = GetParam();
    const std::optional<float> found = SclBreadthInches(row.text);
    // Zero is the not-found marker because no real breadth is zero.
    if (row.inches == 0) {
        EXPECT_FALSE(found.has_value());
    } else {
        // ASSERT stops the test before the dereference below if the optional is empty.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, row.inches);
    }
}

// Different texts can share a breadth: "(2) 1-1/4x" and "2-1/2x" both give 2.5. "(2)1-3/4x" shows
// that the blank after the count is required.
INSTANTIATE_TEST_SUITE_P(
    AllTwentyOneAndNearMisses, SclBreadthTest,
    ::testing::Values(BreadthRow{"1-1/4x", 1.25f}, BreadthRow{"1-1/2x", 1.5f}, BreadthRow{"1-3/4x", 1.75f},
                      BreadthRow{"(2) 1-1/4x", 2.5f}, BreadthRow{"2-1/2x", 2.5f}, BreadthRow{"2-5/8x", 2.625f},
                      BreadthRow{"2-11/16x", 2.6875f}, BreadthRow{"(2) 1-1/2x", 3.0f},
                      BreadthRow{"(2) 1-3/4x", 3.5f}, BreadthRow{"3-1/2x", 3.5f}, BreadthRow{"(3) 1-1/4x", 3.75f},
                      BreadthRow{"(3) 1-1/2x", 4.5f}, BreadthRow{"(4) 1-1/4x", 5.0f},
                      BreadthRow{"(3) 1-3/4x", 5.25f}, BreadthRow{"5-1/4x", 5.25f}, BreadthRow{"5-1/2x", 5.5f},
                      BreadthRow{"(4) 1-1/2x", 6.0f}, BreadthRow{"6-3/4x", 6.75f}, BreadthRow{"(4) 1-3/4x", 7.0f},
                      BreadthRow{"7x", 7.0f}, BreadthRow{"8-3/4x", 8.75f},
                      // Near misses: no x, capital X, a blank for the hyphen, padding, empty.
                      BreadthRow{"1-3/4", 0}, BreadthRow{"1-3/4X", 0}, BreadthRow{"1 3/4x", 0},
                      BreadthRow{" 1-3/4x", 0}, BreadthRow{"", 0}, BreadthRow{"(2)1-3/4x", 0}));

// When found is false, the rest of the row is ignored. No neighbour shows as "" for a text and 0
// for a depth.
struct DepthRow {
    std::int16_t product;
    const char* breadth;
    const char* depth;
    bool found;
    float inches;
    const char* larger;
    float smaller;
    const char* smaller_text;
};

// Google Test names allow only letters, digits and underscores, so every other character becomes
// '_'. Product -1 becomes "Product_1", which could clash with product 1, so the row index is
// appended to keep each name unique.
std::string Name(const ::testing::TestParamInfo<DepthRow>& info)
{
    std::string name = "Product" + std::to_string(info.param.product) + "_" + info.param.breadth + "_" +
                       info.param.depth;
    for (char& c : name) {
        // The cast to unsigned char keeps isalnum's argument in its defined range.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name + "_" + std::to_string(info.index);
}

class SclDepthLookupTest : public ::testing::TestWithParam<DepthRow> {};

// The ASSERT on has_value guards the dereferences that follow.
TEST_P(SclDepthLookupTest, NeighboursComeFromTheSeriesTheTextWasFoundIn)
{
    const DepthRow& row = GetParam();
    const std::optional<SclDepth> found = SclDepthLookup(row.product, row.breadth, row.depth);
    ASSERT_EQ(found.has_value(), row.found);
    if (!row.found) return;
    EXPECT_EQ(found->depth, row.inches);
    EXPECT_EQ(found->next_larger_text, row.larger);
    EXPECT_EQ(found->next_smaller_depth, row.smaller);
    EXPECT_EQ(found->next_smaller_text, row.smaller_text);
}

// A product's own series is searched first, and its neighbours come from that series. Product 16
// at "18" steps up to "24", where the general series gives "20". A text missing from the own
// series falls back to the general series with general neighbours: product 10 at "14" gives "16"
// and "11-7/8". Product 22's series depends on the breadth: "26" exists for "5-1/2x" but not for
// "1-3/4x" or "3-1/2x".
INSTANTIATE_TEST_SUITE_P(
    Rows, SclDepthLookupTest,
    ::testing::Values(
        // General series.
        DepthRow{0, "(2) 1-3/4x", "11-7/8", true, 11.875f, "14", 11.25f, "11-1/4"},
        DepthRow{0, "1-3/4x", "24", true, 24.0f, "", 22.0f, "22"},
        DepthRow{0, "1-3/4x", "5-1/2", true, 5.5f, "7-1/4", 0.0f, ""},
        DepthRow{0, "1-3/4x", "18", true, 18.0f, "20", 16.0f, "16"},
        DepthRow{0, "1-3/4x", "9-1/2", true, 9.5f, "11-1/4", 9.25f, "9-1/4"},
        // Own series first.
        DepthRow{16, "1-3/4x", "18", true, 18.0f, "24", 16.0f, "16"},
        DepthRow{17, "1-3/4x", "18", true, 18.0f, "24", 16.0f, "16"},
        DepthRow{16, "1-3/4x", "24", true, 24.0f, "", 18.0f, "18"},
        DepthRow{7, "1-3/4x", "5-1/2", true, 5.5f, "7-1/4", 3.5f, "3-1/2"},
        DepthRow{7, "1-3/4x", "3-1/2", true, 3.5f, "5-1/2", 0.0f, ""},
        DepthRow{10, "1-3/4x", "9-1/4", true, 9.25f, "11-1/4", 8.625f, "8-5/8"},
        DepthRow{10, "1-3/4x", "11-1/4", true, 11.25f, "", 9.25f, "9-1/4"},
        DepthRow{11, "1-3/4x", "9-1/4", true, 9.25f, "9-1/2", 0.0f, ""},
        DepthRow{12, "1-3/4x", "16", true, 16.0f, "", 14.0f, "14"},
        DepthRow{13, "3-1/2x", "9-1/2", true, 9.5f, "11-7/8", 0.0f, ""},
        DepthRow{19, "1-3/4x", "9-1/2", true, 9.5f, "11-7/8", 0.0f, ""},
        DepthRow{18, "1-3/4x", "3-1/2", true, 3.5f, "4-3/8", 0.0f, ""},
        DepthRow{18, "1-3/4x", "18", true, 18.0f, "", 16.0f, "16"},
        DepthRow{25, "5-1/2x", "9", true, 9.0f, "9-1/4", 7.5f, "7-1/2"},
        DepthRow{25, "5-1/2x", "24", true, 24.0f, "", 22.5f, "22-1/2"},
        // A text the own series lacks comes from the general series.
        DepthRow{13, "3-1/2x", "5-1/2", true, 5.5f, "7-1/4", 0.0f, ""},
        DepthRow{10, "1-3/4x", "14", true, 14.0f, "16", 11.875f, "11-7/8"},
        // Product 22 by breadth text.
        DepthRow{22, "5-1/2x", "24", true, 24.0f, "26", 22.0f, "22"},
        DepthRow{22, "7x", "30", true, 30.0f, "", 28.0f, "28"},
        DepthRow{22, "3-1/2x", "24", true, 24.0f, "", 22.0f, "22"},
        DepthRow{22, "3-1/2x", "9-1/2", true, 9.5f, "11-7/8", 0.0f, ""},
        DepthRow{22, "1-3/4x", "26", false, 0, "", 0, ""},
        DepthRow{22, "3-1/2x", "26", false, 0, "", 0, ""},
        // The custom products' series, with the three depths their form lets through.
        DepthRow{23, "1-3/4x", "9-1/4", true, 9.25f, "9-1/2", 8.625f, "8-5/8"},
        DepthRow{24, "1-3/4x", "3-1/2", true, 3.5f, "4-3/8", 0.0f, ""},
        DepthRow{23, "1-3/4x", "5-1/4", true, 5.25f, "5-1/2", 4.375f, "4-3/8"},
        DepthRow{24, "1-3/4x", "11-1/2", true, 11.5f, "11-7/8", 11.25f, "11-1/4"},
        DepthRow{23, "1-3/4x", "11-1/4", true, 11.25f, "11-1/2", 9.5f, "9-1/2"},
        // Product 1 is made 5-1/4 deep in its 5-1/4x breadth only: the depth
        // steps up to 5-1/2, but 5-1/2 keeps no smaller depth, as in the
        // general series.
        DepthRow{1, "5-1/4x", "5-1/4", true, 5.25f, "5-1/2", 0.0f, ""},
        DepthRow{1, "5-1/4x", "5-1/2", true, 5.5f, "7-1/4", 0.0f, ""},
        DepthRow{1, "3-1/2x", "5-1/4", false, 0, "", 0, ""},
        DepthRow{1, "7x", "5-1/4", false, 0, "", 0, ""},
        DepthRow{0, "5-1/4x", "5-1/4", false, 0, "", 0, ""},
        DepthRow{3, "5-1/4x", "5-1/4", false, 0, "", 0, ""},
        // Not found.
        DepthRow{0, "1-3/4x", "13", false, 0, "", 0, ""},
        DepthRow{0, "1-3/4x", "9.5", false, 0, "", 0, ""},
        DepthRow{0, "1-3/4x", "", false, 0, "", 0, ""},
        DepthRow{0, "1-3/4x", "11-7/8 ", false, 0, "", 0, ""},
        DepthRow{-1, "1-3/4x", "3-1/2", false, 0, "", 0, ""}),
    Name);

// Depth can choose the exponent: product 6 gives 0.2 at 12.0 but 0.125 at 11.875. Products 13, 14,
// 15, 22, 23, 24 and 25, and product -1, have none. Five of these (13, 14, 15, 22 and 25) are the
// products that use the volume factor below.
TEST(SclProductData, ExponentsByProductAndDepth)
{
    EXPECT_EQ(*SclSizeFactorExponent(0, 11.875), 1.0 / 9.0);
    EXPECT_EQ(*SclSizeFactorExponent(2, 11.875), 0.136);
    EXPECT_EQ(*SclSizeFactorExponent(5, 11.875), 1.0 / 5.0);
    EXPECT_EQ(*SclSizeFactorExponent(6, 12.0), 0.2);
    EXPECT_EQ(*SclSizeFactorExponent(6, 11.875), 0.125);
    EXPECT_EQ(*SclSizeFactorExponent(8, 12.0), 1.0 / 7.0);
    EXPECT_EQ(*SclSizeFactorExponent(9, 11.875), 1.0 / 9.0);
    EXPECT_EQ(*SclSizeFactorExponent(10, 11.25), 0.092);
    // Exact comparison means 0.111111 and 1.0/9.0 count as different values.
    EXPECT_EQ(*SclSizeFactorExponent(16, 14.0), 0.111111);  // the literal, not 1/9
    EXPECT_EQ(*SclSizeFactorExponent(21, 14.0), 0.125);
    for (std::int16_t none : {-1, 13, 14, 15, 22, 23, 24, 25}) {
        EXPECT_FALSE(SclSizeFactorExponent(none, 14.0).has_value()) << none;
    }
}

// Several products share a density: 0, 15 and 22 all give 0.25694, and 13 and 25 both give
// 0.2430555. An unknown product gives none.
TEST(SclProductData, DensitiesAsWritten)
{
    EXPECT_EQ(*SclSelfWeightFactor(0), 0.25694f);
    EXPECT_EQ(*SclSelfWeightFactor(3), 0.3125f);
    EXPECT_EQ(*SclSelfWeightFactor(6), 0.2638884f);
    EXPECT_EQ(*SclSelfWeightFactor(8), 0.25f);
    EXPECT_EQ(*SclSelfWeightFactor(13), 0.2430555f);
    EXPECT_EQ(*SclSelfWeightFactor(15), 0.25694f);
    EXPECT_EQ(*SclSelfWeightFactor(22), 0.25694f);
    EXPECT_EQ(*SclSelfWeightFactor(23), 0.2604f);
    EXPECT_EQ(*SclSelfWeightFactor(25), 0.2430555f);
    EXPECT_FALSE(SclSelfWeightFactor(-1).has_value());
}

TEST(SclProductData, RepetitiveFactorAndVolumeProducts)
{
    // Product 25 uses the volume factor yet still takes 1.04, so the two properties are
    // independent.
    EXPECT_EQ(SclRepetitiveFactor(25, true), 1.04f);
    EXPECT_EQ(SclRepetitiveFactor(0, true), 1.04f);
    // Four volume-factor products stay at 1.0 even when the repetitive flag is set.
    for (std::int16_t one : {13, 14, 15, 22}) EXPECT_EQ(SclRepetitiveFactor(one, true), 1.0f) << one;
    EXPECT_EQ(SclRepetitiveFactor(0, false), 1.0f);
    // Every product from -1 to 25 is checked, so exactly these five answer true.
    for (std::int16_t p = -1; p <= 25; ++p) {
        const bool volume = p == 13 || p == 14 || p == 15 || p == 22 || p == 25;
        EXPECT_EQ(SclUsesVolumeFactor(p), volume) << p;
    }
}

}  // namespace
}  // namespace kelvorin::scl
