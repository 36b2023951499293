// The rules of the four size step buttons, row by row: product rules and
// series ends of the SCL products, closing rules, and the breadth series.

#include <gtest/gtest.h>

#include "report/size_step_rules.h"

namespace kelvorin::report {
namespace {

// One row for ApplyProductRules: a product index, a breadth and a depth, plus the breadth button
// states expected afterwards.
struct ProductCase {
    int product;
    const char* breadth;
    const char* depth;
    bool breadth_down;  // enabled afterwards
    bool breadth_up;
};

// Each row starts from a default StepButtons, so a row whose expected states are both true means
// the rules changed nothing for it.
void ExpectProductRules(const std::vector<ProductRule>& rules, const std::vector<ProductCase>& cases)
{
    for (const ProductCase& c : cases) {
        StepButtons buttons;
        ApplyProductRules(rules, c.product, c.breadth, c.depth, buttons);
        EXPECT_EQ(buttons.breadth_down, c.breadth_down) << c.product << " " << c.breadth << " " << c.depth;
        EXPECT_EQ(buttons.breadth_up, c.breadth_up) << c.product << " " << c.breadth << " " << c.depth;
        // Product rules must leave both depth buttons enabled for every row, so they act only on
        // the breadth pair here.
        EXPECT_TRUE(buttons.depth_up && buttons.depth_down);
    }
}

// These are the product rules run for "Depth +". For product 0, 1-3/4x leaves Breadth - off,
// 2-5/8x leaves Breadth + off, and (2) 1-3/4x leaves both on. Product 10 turns both off for any
// breadth, even empty strings. Products 13, 14, 23 to 25 and -1 leave both on in these rows.
TEST(DepthUpTables, ProductRules)
{
    ExpectProductRules(DepthUpProductRules(), {
        {0, "1-3/4x", "12", false, true}, {0, "2-5/8x", "12", true, false}, {0, "(2) 1-3/4x", "12", true, true},
        {1, "3-1/2x", "12", false, true}, {1, "7x", "12", true, false},
        {2, "1-3/4x", "12", false, true}, {2, "(4) 1-3/4x", "12", true, false},
        {3, "2-11/16x", "12", false, true}, {4, "7x", "12", true, false}, {4, "1-3/4x", "12", true, true},
        {5, "1-3/4x", "12", false, true}, {5, "3-1/2x", "12", true, false},
        {6, "1-3/4x", "12", false, true}, {6, "(4) 1-3/4x", "12", true, false},
        {7, "1-1/2x", "12", false, true}, {8, "1-3/4x", "12", false, true}, {9, "(4) 1-1/2x", "12", true, false},
        {9, "(4) 1-3/4x", "12", true, false},
        {10, "3-1/2x", "12", false, false}, {10, "", "", false, false},
        {11, "1-3/4x", "12", false, true}, {12, "5-1/4x", "12", true, false},
        {13, "1-3/4x", "12", true, true}, {14, "7x", "12", true, true},
        {15, "3-1/2x", "12", false, true}, {15, "7x", "12", true, false},
        {16, "1-3/4x", "12", false, true}, {17, "(4) 1-3/4x", "12", true, false},
        {18, "1-3/4x", "12", false, true}, {18, "3-1/2x", "12", true, false},
        {19, "1-1/4x", "12", false, true}, {19, "(4) 1-1/4x", "12", true, false},
        {20, "1-3/4x", "12", false, true}, {21, "(4) 1-3/4x", "12", true, false},
        {22, "3-1/2x", "12", false, true}, {22, "7x", "12", true, false},
        {23, "1-3/4x", "12", true, true}, {24, "7x", "12", true, true}, {25, "1-3/4x", "12", true, true},
        {-1, "1-3/4x", "12", true, true},
    });
}

// For "Depth -" the depth matters as well. Product 1 at 5-1/4x turns Breadth - off at depth 24 but
// not at 20. Product 2 at (2) 1-3/4x does the same at 16 and 14. Product 10 turns both off only at
// 3-1/2x, and 1-3/4x keeps both. Product 13 turns Breadth - off at 1-3/4x, unlike under "Depth +".
TEST(DepthDownTables, ProductRules)
{
    ExpectProductRules(DepthDownProductRules(), {
        {0, "1-3/4x", "12", false, true}, {0, "(4) 1-3/4x", "12", true, true},
        {1, "3-1/2x", "12", false, true}, {1, "5-1/4x", "24", false, true}, {1, "5-1/4x", "20", true, true},
        {1, "7x", "12", true, false},
        {2, "1-3/4x", "12", false, true}, {2, "(2) 1-3/4x", "16", false, true}, {2, "(2) 1-3/4x", "14", true, true},
        {2, "(4) 1-3/4x", "12", true, false},
        {3, "1-3/4x", "12", false, true}, {4, "2-11/16x", "24", false, true}, {4, "2-11/16x", "11-7/8", true, true},
        {3, "7x", "12", true, false},
        {5, "1-3/4x", "12", false, true}, {5, "3-1/2x", "18", false, false}, {5, "3-1/2x", "12", true, false},
        {6, "(2) 1-3/4x", "22", false, true}, {6, "(4) 1-3/4x", "12", true, false},
        {7, "1-1/2x", "12", false, true}, {8, "(2) 1-3/4x", "20", false, true},
        {9, "(4) 1-1/2x", "12", true, false}, {9, "(2) 1-1/2x", "20", true, true},
        {10, "3-1/2x", "12", false, false}, {10, "1-3/4x", "12", true, true},
        {11, "1-3/4x", "12", false, true}, {12, "5-1/4x", "12", true, false},
        {13, "1-3/4x", "12", false, true}, {13, "5-1/2x", "12", true, false},
        {14, "1-3/4x", "12", false, true}, {14, "7x", "12", true, false},
        {15, "3-1/2x", "12", false, true}, {15, "7x", "12", true, false},
        {16, "(2) 1-3/4x", "24", false, true}, {17, "1-3/4x", "12", false, true},
        {20, "(4) 1-3/4x", "12", true, false}, {21, "(2) 1-3/4x", "11-7/8", true, true},
        {18, "1-3/4x", "12", false, true}, {18, "3-1/2x", "12", true, false},
        {19, "1-1/4x", "12", false, true}, {19, "(2) 1-1/4x", "11-7/8", false, true},
        {19, "(2) 1-1/4x", "18", true, true}, {19, "(4) 1-1/4x", "12", true, false},
        {22, "3-1/2x", "12", false, true}, {22, "5-1/2x", "20", false, true}, {22, "5-1/2x", "18", true, true},
        {22, "7x", "12", true, false},
        {23, "1-3/4x", "12", true, true}, {25, "7x", "12", true, true}, {-1, "3-1/2x", "12", true, true},
    });
}

// The field stops is true when FindSeriesEnd must find an entry for the product, breadth and
// depth.
struct EndCase {
    int product;
    const char* breadth;
    const char* depth;
    bool stops;
};

// Only whether FindSeriesEnd returns null is compared here. The entry's own fields are checked
// separately at the end of the Depth - test.
void ExpectSeriesEnds(const std::vector<SeriesEnd>& ends, const std::vector<EndCase>& cases)
{
    for (const EndCase& c : cases) {
        EXPECT_EQ(FindSeriesEnd(ends, c.product, c.breadth, c.depth) != nullptr, c.stops)
            << c.product << " " << c.breadth << " " << c.depth;
    }
}

// A matching entry is what stops "Depth +", and the match depends on the breadth. Product 0 ends
// at 18 for 1-3/4x and 2-5/8x, but not at 16, and not for (2) 1-3/4x at 18. Product 2 ends at 14
// for a single 1-3/4x and at 20 for (3) 1-3/4x. Products 23 to 25 have no end in these rows.
TEST(DepthUpTables, SeriesEnds)
{
    ExpectSeriesEnds(DepthUpSeriesEnds(), {
        {0, "1-3/4x", "18", true}, {0, "2-5/8x", "18", true}, {0, "1-3/4x", "16", false}, {0, "(2) 1-3/4x", "18", false},
        {1, "5-1/4x", "24", true}, {1, "7x", "22", false},
        {2, "1-3/4x", "14", true}, {2, "(3) 1-3/4x", "20", true}, {2, "(3) 1-3/4x", "14", false},
        {3, "1-3/4x", "14", true}, {4, "2-11/16x", "18", true}, {4, "7x", "18", true}, {4, "2-11/16x", "14", false},
        {5, "1-3/4x", "14", true}, {5, "3-1/2x", "24", true}, {5, "3-1/2x", "18", false},
        {6, "1-3/4x", "14", true}, {6, "(4) 1-3/4x", "18", true},
        {7, "1-1/2x", "14", true}, {8, "(2) 1-1/2x", "24", true}, {9, "(4) 1-3/4x", "24", true},
        {9, "(4) 1-3/4x", "22", false},
        {10, "3-1/2x", "11-1/4", true}, {10, "1-3/4x", "11-1/4", true}, {10, "3-1/2x", "9-1/4", false},
        {11, "1-3/4x", "14", true}, {12, "1-3/4x", "24", true}, {12, "1-3/4x", "11-7/8", false},
        {11, "5-1/4x", "18", true}, {12, "3-1/2x", "16", false},
        {13, "2-1/2x", "14", true}, {13, "5-1/2x", "18", true}, {13, "7x", "18", false},
        {14, "1-3/4x", "14", true}, {14, "7x", "18", true},
        {15, "5-1/2x", "18", true}, {15, "3-1/2x", "16", false},
        {16, "1-3/4x", "16", true}, {16, "1-3/4x", "20", true}, {17, "1-3/4x", "22", true}, {17, "(2) 1-3/4x", "24", true},
        {16, "(2) 1-3/4x", "22", false},
        {18, "1-3/4x", "18", true}, {18, "3-1/2x", "18", true}, {18, "3-1/2x", "16", false},
        {19, "1-1/4x", "9-1/2", true}, {19, "(2) 1-1/4x", "16", true}, {19, "(4) 1-1/4x", "24", true},
        {19, "(2) 1-1/4x", "14", false},
        {20, "1-3/4x", "14", true}, {21, "(3) 1-3/4x", "24", true}, {21, "(3) 1-3/4x", "20", false},
        {22, "3-1/2x", "18", true}, {22, "3-1/2x", "24", true}, {22, "7x", "30", true}, {22, "5-1/2x", "24", false},
        {23, "1-3/4x", "24", false}, {24, "7x", "30", false}, {25, "1-3/4x", "24", false},
    });
}

// The "Depth -" ends sit at the low depths. Product 0 ends at 5-1/2 but not at 7-1/4. Product 1 at
// 7x ends at 9-1/4, not at 5-1/2. Products 13 to 15, 23, 25 and -1 find no entry for the depths
// shown.
TEST(DepthDownTables, SeriesEnds)
{
    ExpectSeriesEnds(DepthDownSeriesEnds(), {
        {0, "1-3/4x", "5-1/2", true}, {0, "(4) 1-3/4x", "5-1/2", true}, {0, "1-3/4x", "7-1/4", false},
        {1, "3-1/2x", "5-1/2", true}, {1, "5-1/4x", "5-1/2", true}, {1, "7x", "9-1/4", true}, {1, "7x", "5-1/2", false},
        {2, "(2) 1-3/4x", "5-1/2", true},
        {3, "2-11/16x", "9-1/4", true}, {4, "1-3/4x", "9-1/4", true}, {4, "1-3/4x", "7-1/4", false},
        {5, "3-1/2x", "5-1/2", true}, {6, "1-3/4x", "7-1/4", true}, {6, "1-3/4x", "5-1/2", false},
        {7, "1-1/2x", "3-1/2", true}, {9, "(2) 1-3/4x", "3-1/2", true},
        {10, "3-1/2x", "4-3/8", true}, {11, "1-3/4x", "9-1/4", true}, {12, "5-1/4x", "9-1/4", true},
        {16, "1-3/4x", "5-1/2", true}, {17, "1-3/4x", "5-1/2", true}, {18, "3-1/2x", "3-1/2", true},
        {19, "1-1/4x", "9-1/2", true}, {20, "1-3/4x", "3-1/2", true}, {21, "1-3/4x", "3-1/2", true},
        {22, "3-1/2x", "9-1/2", true}, {22, "7x", "9-1/2", true}, {22, "5-1/2x", "9-1/2", true},
        {22, "3-1/2x", "11-7/8", false},
        {13, "1-3/4x", "5-1/2", false}, {14, "1-3/4x", "3-1/2", false}, {15, "3-1/2x", "9-1/4", false},
        {23, "1-3/4x", "3-1/2", false}, {25, "1-3/4x", "3-1/2", false}, {-1, "1-3/4x", "3-1/2", false},
    });
    // Product 22 at the wider breadths stops "Breadth +" as well.
    EXPECT_TRUE(FindSeriesEnd(DepthDownSeriesEnds(), 22, "7x", "9-1/2")->disables_breadth_up);
    // The table above proves this lookup non-null. The same product and depth at 3-1/2x ends the
    // depth series without also stopping "Breadth +".
    EXPECT_FALSE(FindSeriesEnd(DepthDownSeriesEnds(), 22, "3-1/2x", "9-1/2")->disables_breadth_up);
}

// A closing case gives the breadth, the depth and a RuleContext, and expects the whole button
// state afterwards.
struct ClosingCase {
    const char* breadth;
    const char* depth;
    RuleContext context;
    StepButtons after;  // Depth +, Depth -, Breadth +, Breadth -
};

// Each case starts from a default StepButtons and compares all four buttons at once, since closing
// rules can turn off any of them.
void ExpectClosing(const std::vector<ClosingRule>& rules, const std::vector<ClosingCase>& cases)
{
    for (const ClosingCase& c : cases) {
        StepButtons buttons;
        ApplyClosingRules(rules, c.breadth, c.depth, c.context, buttons);
        EXPECT_EQ(buttons, c.after) << c.breadth << " by " << c.depth << " group " << c.context.group;
    }
}

// The first field is the group the failure message prints. kCustom and kCustomHeaders differ only
// in the second field.
constexpr RuleContext kWood{0, false};
constexpr RuleContext kCustom{8, false};
constexpr RuleContext kCustomHeaders{8, true};

// Under "Depth +", the squares 6x6, 8x8 and 10x10 turn "Depth -" off, while 12x12 keeps all four
// on. A 6x by 10 turns "Breadth -" off only in group 8. A 4x by 16 loses both breadth buttons. A
// 3-1/2x by 12 loses "Breadth -" only when group 8 and the flag are both set, since group 0 with
// the flag keeps all on.
TEST(DepthUpTables, ClosingRules)
{
    ExpectClosing(DepthUpClosingRules(), {
        {"6x", "6", kWood, {true, false, true, true}},
        {"8x", "8", kWood, {true, false, true, true}},
        {"10x", "10", kWood, {true, false, true, true}},
        {"12x", "12", kWood, {true, true, true, true}},
        {"6x", "10", kCustom, {true, true, true, false}},
        {"6x", "10", kWood, {true, true, true, true}},
        {"6x", "16", kWood, {true, true, true, false}},
        {"4x", "16", kWood, {true, true, false, false}},
        {"2x", "12", kWood, {true, true, true, false}},
        {"14x", "16", kWood, {true, true, false, true}},
        {"3-1/8x", "12", kWood, {true, true, true, false}},
        {"10-3/4x", "12", kWood, {true, true, false, true}},
        {"3-1/2x", "12", kCustomHeaders, {true, true, true, false}},
        {"3-1/2x", "12", {0, true}, {true, true, true, true}},
        {"5-1/2x", "12", kCustomHeaders, {true, true, false, true}},
    });
}

// Under "Depth -", 6x6 keeps only "Depth +". 8x8 and 14x14 also lose "Breadth +", while 10x10 and
// 12x12 lose only "Depth -". At depth 4, (4) 2x loses "Breadth +" and 2x loses "Breadth -". A
// 5-1/2x in group 8 loses "Breadth +" only with the flag set.
TEST(DepthDownTables, ClosingRules)
{
    ExpectClosing(DepthDownClosingRules(), {
        {"6x", "6", kWood, {true, false, false, false}},
        {"8x", "8", kWood, {true, false, false, true}},
        {"10x", "10", kWood, {true, false, true, true}},
        {"12x", "12", kWood, {true, false, true, true}},
        {"14x", "14", kWood, {true, false, false, true}},
        {"14x", "16", kWood, {true, true, false, true}},
        {"(4) 2x", "4", kWood, {true, true, false, true}},
        {"2x", "4", kWood, {true, true, true, false}},
        {"3-1/2x", "12", kCustomHeaders, {true, true, true, false}},
        {"5-1/2x", "12", kCustomHeaders, {true, true, false, true}},
        {"5-1/2x", "12", kCustom, {true, true, true, true}},
        {"3-1/8x", "12", kWood, {true, true, true, false}},
        {"10-3/4x", "12", kWood, {true, true, false, true}},
    });
}

// After "Breadth +", a 3-1/8x by 16 and a (3) 2x by 14 lose "Depth +", while a 4x by 14 keeps all
// on, so the depth decides. A 4x by 16 keeps only "Depth -", and a 6x by 16 loses "Depth +" and
// "Breadth -".
TEST(BreadthTables, ClosingRules)
{
    ExpectClosing(BreadthUpClosingRules(), {
        {"3-1/8x", "16", kWood, {false, true, true, true}},
        {"(3) 2x", "14", kWood, {false, true, true, true}},
        {"4x", "14", kWood, {true, true, true, true}},
        {"2x", "4", kWood, {true, false, true, true}},
        {"10x", "10", kWood, {true, false, false, true}},
        {"14x", "14", kWood, {true, false, false, true}},
        {"4x", "16", kWood, {false, true, false, false}},
        {"6x", "16", kWood, {false, true, true, false}},
        {"(4) 2x", "4", kWood, {true, false, false, true}},
        {"14x", "10", kWood, {true, true, false, true}},
    });
    // After "Breadth -", a 6x by 6 loses "Depth -" and "Breadth +", and a (3) 2x by 4 loses only
    // "Depth -".
    ExpectClosing(BreadthDownClosingRules(), {
        {"4x", "16", kWood, {false, true, true, true}},
        {"6x", "16", kWood, {false, true, true, false}},
        {"6x", "6", kWood, {true, false, false, true}},
        {"(2) 2x", "14", kWood, {false, true, true, true}},
        {"(3) 2x", "4", kWood, {true, false, true, true}},
        {"14x", "10", kWood, {true, true, false, true}},
    });
}

// One step of StepWoodBreadth: the starting breadth, the depth and the context, the breadth
// expected after the step, and whether the clicked button is turned off.
struct WoodStepCase {
    const char* from;
    const char* depth;
    WoodBreadthContext context;
    const char* to;
    bool disables;
};

void ExpectWoodSteps(const std::vector<WoodBreadthStep>& table, const std::vector<WoodStepCase>& cases)
{
    for (const WoodStepCase& c : cases) {
        const BreadthStepResult result = StepWoodBreadth(table, c.from, c.depth, c.context);
        EXPECT_EQ(result.breadth, c.to) << c.from << " group " << c.context.group;
        EXPECT_EQ(result.disables_clicked, c.disables) << c.from << " group " << c.context.group;
    }
}

// These contexts differ only in group, with both flags false. They are the groups the wood steps
// branch on: 0, 5 and 8.
constexpr WoodBreadthContext kHemFir{0, false, false};
constexpr WoodBreadthContext kPine{5, false, false};
constexpr WoodBreadthContext kCustomWood{8, false, false};

// Going wider, (2) 2x becomes 4x in group 0 but (3) 2x in group 8. Then (3) 2x becomes (4) 2x,
// turning the button off only in groups 5 and 8. For (4) 2x the depth decides: at depth 6 in group
// 0 it turns the button off, at depth 8 in group 5 it does not. 6-3/4x goes to 8-3/4x in group 0
// but to 8-1/2x in group 5 or with the first flag set. 14x, 10-3/4x, "12 in." and the empty string
// stay put without turning the button off.
TEST(BreadthTables, WiderWoodBreadths)
{
    ExpectWoodSteps(WiderWoodBreadths(), {
        {"2x", "10", kHemFir, "(2) 2x", false},
        {"(2) 2x", "10", kHemFir, "4x", false},
        {"(2) 2x", "10", kCustomWood, "(3) 2x", false},
        {"4x", "16", kHemFir, "(3) 2x", false},
        {"(3) 2x", "8", kHemFir, "(4) 2x", false},
        {"(3) 2x", "8", kPine, "(4) 2x", true},
        {"(3) 2x", "8", kCustomWood, "(4) 2x", true},
        {"(4) 2x", "6", kHemFir, "6x", true},
        {"(4) 2x", "8", kPine, "6x", false},
        {"6x", "8", kHemFir, "8x", true},
        {"8x", "10", kHemFir, "10x", true},
        {"10x", "12", kHemFir, "12x", true},
        {"12x", "14", kHemFir, "14x", true},
        {"12x", "16", kHemFir, "14x", false},
        {"3-1/8x", "12", kHemFir, "5-1/8x", false},
        {"5-1/8x", "12", kHemFir, "6-3/4x", false},
        {"6-3/4x", "12", kHemFir, "8-3/4x", false},
        {"6-3/4x", "12", kPine, "8-1/2x", false},
        {"6-3/4x", "12", {0, true, false}, "8-1/2x", false},
        {"8-3/4x", "12", kHemFir, "10-3/4x", true},
        {"8-1/2x", "12", kHemFir, "10-1/2x", true},
        {"3-1/2x", "12", {8, false, true}, "5-1/2x", true},
        {"3-1/2x", "12", kCustomWood, "3-1/2x", false},
        {"14x", "12", kHemFir, "14x", false},
        {"10-3/4x", "12", kHemFir, "10-3/4x", false},
        {"12 in.", "12", kCustomWood, "12 in.", false},
        {"", "", kHemFir, "", false},
    });
}

// Going narrower mirrors the wider table. 8x becomes 6x, turning the button off only in groups 5
// and 8. (3) 2x becomes 4x in group 0 and (2) 2x in group 8. (2) 2x becomes 2x with the button
// off. 8-1/2x and 10-1/2x step within their own series even in group 0. 2x and 3-1/8x stay put
// without turning the button off.
TEST(BreadthTables, NarrowerWoodBreadths)
{
    ExpectWoodSteps(NarrowerWoodBreadths(), {
        {"14x", "14", kHemFir, "12x", false},
        {"12x", "14", kHemFir, "10x", false},
        {"10x", "14", kHemFir, "8x", false},
        {"8x", "12", kHemFir, "6x", false},
        {"8x", "12", kPine, "6x", true},
        {"8x", "12", kCustomWood, "6x", true},
        {"6x", "6", kHemFir, "(4) 2x", false},
        {"(4) 2x", "4", kHemFir, "(3) 2x", false},
        {"(3) 2x", "10", kHemFir, "4x", false},
        {"(3) 2x", "10", kCustomWood, "(2) 2x", false},
        {"4x", "10", kHemFir, "(2) 2x", false},
        {"(2) 2x", "10", kHemFir, "2x", true},
        {"10-3/4x", "12", kHemFir, "8-3/4x", false},
        {"8-3/4x", "12", kPine, "6-3/4x", false},
        {"8-1/2x", "12", kHemFir, "6-3/4x", false},
        {"10-1/2x", "12", kHemFir, "8-1/2x", false},
        {"6-3/4x", "12", kPine, "5-1/8x", false},
        {"5-1/8x", "12", kHemFir, "3-1/8x", true},
        {"5-1/2x", "12", {8, false, true}, "3-1/2x", true},
        {"5-1/2x", "12", kCustomWood, "5-1/2x", false},
        {"2x", "12", kHemFir, "2x", false},
        {"3-1/8x", "12", kHemFir, "3-1/8x", false},
    });
}

// disables_both defaults to false. Only product 10's rows set it, leaving the breadth unchanged.
struct SclStepCase {
    int product;
    const char* from;
    const char* depth;
    const char* to;
    bool disables_clicked;
    bool disables_both = false;
};

// The breadth rows and the stops come in as separate tables. Every case checks the new breadth and
// both disable results.
void ExpectSclSteps(const std::vector<SclBreadthRow>& rows, const std::vector<BreadthStop>& stops,
                    const std::vector<SclStepCase>& cases)
{
    for (const SclStepCase& c : cases) {
        const SclBreadthResult result = StepSclBreadth(rows, stops, c.product, c.from, c.depth);
        EXPECT_EQ(result.breadth, c.to) << c.product << " " << c.from << " " << c.depth;
        EXPECT_EQ(result.disables_clicked, c.disables_clicked) << c.product << " " << c.from << " " << c.depth;
        EXPECT_EQ(result.disables_both, c.disables_both) << c.product << " " << c.from;
    }
}

// For product 0 the wider steps run 1-3/4x, 2-5/8x, (2) 1-3/4x, with (3) to (4) turning the button
// off. At (4) the breadth stays with the button off. Product 1 at 5-1/4x steps to 7x at depth
// 11-7/8 but stays at 7-1/4 and 5-1/2, turning the button off in all three. Products 25 and -1
// leave the breadth unchanged and the button on.
TEST(BreadthTables, WiderSclBreadths)
{
    ExpectSclSteps(WiderSclBreadths(), WiderSclStops(), {
        {0, "1-3/4x", "12", "2-5/8x", false}, {0, "2-5/8x", "12", "(2) 1-3/4x", false},
        {0, "(3) 1-3/4x", "12", "(4) 1-3/4x", true}, {0, "(4) 1-3/4x", "12", "(4) 1-3/4x", true},
        {1, "3-1/2x", "12", "5-1/4x", false}, {1, "5-1/4x", "7-1/4", "5-1/4x", true},
        {1, "5-1/4x", "5-1/2", "5-1/4x", true}, {1, "5-1/4x", "11-7/8", "7x", true}, {1, "7x", "12", "7x", true},
        {2, "1-3/4x", "12", "(2) 1-3/4x", false}, {6, "(3) 1-3/4x", "12", "(4) 1-3/4x", true},
        {16, "(4) 1-3/4x", "12", "(4) 1-3/4x", true}, {21, "(2) 1-3/4x", "12", "(3) 1-3/4x", false},
        {3, "1-3/4x", "12", "2-11/16x", false}, {4, "5-1/4x", "12", "7x", true}, {4, "7x", "12", "7x", true},
        {5, "1-3/4x", "12", "3-1/2x", true}, {18, "3-1/2x", "12", "3-1/2x", true},
        {7, "(3) 1-1/2x", "12", "(4) 1-1/2x", true}, {8, "1-1/2x", "12", "(2) 1-1/2x", false},
        {9, "(2) 1-3/4x", "12", "(3) 1-3/4x", false},
        {10, "3-1/2x", "12", "3-1/2x", false, true},
        {11, "3-1/2x", "12", "5-1/4x", true}, {12, "5-1/4x", "12", "5-1/4x", true},
        {13, "3-1/2x", "12", "5-1/2x", false}, {13, "5-1/2x", "12", "5-1/2x", true},
        {14, "5-1/2x", "12", "7x", false}, {14, "7x", "12", "7x", true},
        {15, "5-1/2x", "11-7/8", "7x", true}, {15, "5-1/2x", "7-1/4", "5-1/2x", true}, {15, "7x", "12", "7x", false},
        {19, "(3) 1-1/4x", "12", "(4) 1-1/4x", true},
        {22, "3-1/2x", "12", "5-1/2x", false}, {22, "5-1/2x", "12", "7x", true},
        {23, "(3) 1-1/4x", "12", "(4) 1-1/4x", true}, {24, "5-1/4x", "12", "5-1/2x", false},
        {24, "5-1/2x", "12", "7x", false}, {23, "7x", "12", "7x", true}, {24, "2-1/2x", "12", "2-5/8x", false},
        {25, "1-3/4x", "12", "1-3/4x", false}, {-1, "1-3/4x", "12", "1-3/4x", false},
        {2, "3-1/2x", "12", "3-1/2x", false},  // in no series of the product
    });
}

// Narrower steps also hang on depth. For product 0, (2) 1-3/4x stays with the button off at 18 but
// steps to 2-5/8x at 11-7/8. For product 1, 5-1/4x stays at 24 and steps to 3-1/2x at 20, turning
// the button off both times. For product 22, 5-1/2x steps to 3-1/2x at 16 but stays at 24 and 30.
// Product -1 with empty strings returns an empty breadth.
TEST(BreadthTables, NarrowerSclBreadths)
{
    ExpectSclSteps(NarrowerSclBreadths(), NarrowerSclStops(), {
        {0, "(2) 1-3/4x", "18", "(2) 1-3/4x", true}, {0, "(2) 1-3/4x", "11-7/8", "2-5/8x", false},
        {0, "2-5/8x", "12", "1-3/4x", true}, {0, "1-3/4x", "12", "1-3/4x", true},
        {1, "7x", "12", "5-1/4x", false}, {1, "5-1/4x", "24", "5-1/4x", true}, {1, "5-1/4x", "20", "3-1/2x", true},
        {2, "(2) 1-3/4x", "11-7/8", "1-3/4x", true}, {17, "(4) 1-3/4x", "12", "(3) 1-3/4x", false},
        {20, "(2) 1-3/4x", "16", "(2) 1-3/4x", true},
        {3, "7x", "12", "5-1/4x", false}, {4, "3-1/2x", "12", "2-11/16x", true},
        {5, "3-1/2x", "12", "1-3/4x", true}, {18, "3-1/2x", "12", "1-3/4x", true},
        {7, "(2) 1-1/2x", "20", "(2) 1-1/2x", true}, {8, "(2) 1-1/2x", "12", "1-1/2x", true},
        {9, "(4) 1-3/4x", "12", "(3) 1-3/4x", false},
        {10, "3-1/2x", "12", "3-1/2x", false, true},
        {11, "5-1/4x", "12", "3-1/2x", false}, {12, "3-1/2x", "12", "1-3/4x", true},
        {13, "3-1/2x", "16", "3-1/2x", true}, {14, "3-1/2x", "14", "2-1/2x", false}, {13, "2-1/2x", "12", "1-3/4x", true},
        {15, "7x", "12", "5-1/2x", false}, {22, "5-1/2x", "24", "5-1/2x", true}, {22, "5-1/2x", "16", "3-1/2x", true},
        {22, "5-1/2x", "30", "5-1/2x", true},
        {19, "(2) 1-1/4x", "14", "(2) 1-1/4x", true}, {19, "(2) 1-1/4x", "11-7/8", "1-1/4x", true},
        {23, "7x", "12", "5-1/2x", false}, {23, "5-1/2x", "12", "5-1/4x", false}, {24, "2-5/8x", "12", "2-1/2x", false},
        {24, "2-1/2x", "12", "2-1/2x", true}, {23, "(2) 1-1/2x", "12", "1-1/2x", true},
        {24, "(2) 1-3/4x", "22", "(2) 1-3/4x", true},
        {25, "3-1/2x", "12", "3-1/2x", false}, {-1, "", "", "", false},
    });
}

}  // namespace
}  // namespace kelvorin::report
