// Breadth texts to net breadth and size class, and the wet service rows.

#include <gtest/gtest.h>

#include "wood/breadth_table.h"
#include "wood/wet_service_table.h"

namespace kelvorin::testing {
namespace {

using wood::LookUpBreadth;

// Sawn nominal breadths lose half an inch ("14x" gives 13.5, "13-1/2x" gives 13.0), multiples of
// "2x" add up ("(3) 2x" gives 3 x 1.5 = 4.5), and glulam fractions keep their exact value.
TEST(BreadthTable, NominalTextsGiveNetBreadthAndClass)
{
    const struct {
        const char* text;
        float breadth;
        const char* size_class;
    } cases[] = {
        {"2x", 1.5f, "2x"},     {"3x", 2.5f, "2x"},      {"(3) 2x", 4.5f, "2x"},  {"(4) 2x", 6.0f, "2x"},
        {"4x", 3.5f, "4x"},     {"6x", 5.5f, "6x"},      {"14x", 13.5f, "6x"},    {"5x", 4.5f, "6x"},
        {"7x", 6.5f, "6x"},     {"13-1/2x", 13.0f, "6x"}, {"3-1/8x", 3.125f, "GLB"}, {"10-3/4x", 10.75f, "GLB"},
        // Without a glued-laminated reading these are custom timbers.
        {"8-1/2x", 8.0f, "6x"}, {"10-1/2x", 10.0f, "6x"},
    };
    for (const auto& c : cases) {
        // false selects the reading without Southern Pine glued-laminated breadths.
        const auto member = LookUpBreadth(c.text, false);
        ASSERT_TRUE(member.has_value()) << c.text;
        EXPECT_FLOAT_EQ(member->breadth, c.breadth) << c.text;
        EXPECT_EQ(member->size_class, c.size_class) << c.text;
    }
}

TEST(BreadthTable, SouthernPineGlulamReadingTakesOnlyItsTwoBreadths)
{
    // With true, only these two texts change, from 8.0 and 10.0 timbers to exact "GLB" breadths;
    // "9-1/2x" still reads as 9.0.
    const auto eight = LookUpBreadth("8-1/2x", true);
    const auto ten = LookUpBreadth("10-1/2x", true);
    ASSERT_TRUE(eight && ten);
    EXPECT_FLOAT_EQ(eight->breadth, 8.5f);
    EXPECT_EQ(eight->size_class, "GLB");
    EXPECT_FLOAT_EQ(ten->breadth, 10.5f);
    EXPECT_EQ(ten->size_class, "GLB");
    // Other breadths read the same either way.
    EXPECT_FLOAT_EQ(LookUpBreadth("9-1/2x", true)->breadth, 9.0f);
    EXPECT_EQ(LookUpBreadth("5-1/8x", true)->size_class, "GLB");
}

TEST(BreadthTable, OnlyExactTextsNameAMember)
{
    // Covers case, leading, inner and trailing blanks, a header-only breadth, an unlisted size, a
    // missing trailing "x" and the empty text, each refused by both readings.
    for (const char* text : {"2X", " 2x", "2 x", "2x ", "3-1/2x", "16x", "8-3/4", ""}) {
        EXPECT_FALSE(LookUpBreadth(text, false).has_value()) << '"' << text << '"';
        EXPECT_FALSE(LookUpBreadth(text, true).has_value()) << '"' << text << '"';
    }
}

TEST(BreadthTable, HeaderBreadthsAreGlulam)
{
    // "7x" gives 7.0 here, against 6.5 as a "6x" timber from LookUpBreadth; "5-1/8x" is a glulam
    // breadth that is not a header breadth.
    const struct {
        const char* text;
        float breadth;
    } cases[] = {{"3-1/2x", 3.5f}, {"5-1/2x", 5.5f}, {"7-1/4x", 7.25f}, {"7x", 7.0f}};
    for (const auto& c : cases) {
        const auto member = wood::LookUpHeaderBreadth(c.text);
        ASSERT_TRUE(member.has_value()) << c.text;
        EXPECT_FLOAT_EQ(member->breadth, c.breadth);
        EXPECT_EQ(member->size_class, "GLB");
    }
    EXPECT_FALSE(wood::LookUpHeaderBreadth("5-1/8x").has_value());
}

TEST(WetServiceTable, RowsBySizeClass)
{
    // "2x" and "4x" share one row; "6x" keeps 1.0 for Fb, Fv and E and lowers only Fc-perp.
    const struct {
        const char* size_class;
        float fb, fv, fc_perp, e;
    } cases[] = {
        {"2x", 0.85f, 0.97f, 0.67f, 0.9f},
        {"4x", 0.85f, 0.97f, 0.67f, 0.9f},
        {"6x", 1.0f, 1.0f, 0.67f, 1.0f},
        {"GLB", 0.8f, 0.875f, 0.53f, 0.833f},
    };
    for (const auto& c : cases) {
        const auto cm = wood::LookUpWetService(c.size_class);
        ASSERT_TRUE(cm.has_value()) << c.size_class;
        EXPECT_FLOAT_EQ(cm->cm_fb, c.fb);
        EXPECT_FLOAT_EQ(cm->cm_fv, c.fv);
        EXPECT_FLOAT_EQ(cm->cm_fc_perp, c.fc_perp);
        EXPECT_FLOAT_EQ(cm->cm_e, c.e);
    }
    // The lookup is case-sensitive, and the empty text matches no row.
    EXPECT_FALSE(wood::LookUpWetService("glb").has_value());
    EXPECT_FALSE(wood::LookUpWetService("").has_value());
}

}  // namespace
}  // namespace kelvorin::testing
