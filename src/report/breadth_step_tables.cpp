// The tables of "Breadth +" and "Breadth -": the selection form's breadth
// series, each SCL product's breadth series and depth stops, and the
// closing rules.

#include "report/size_step_rules.h"

namespace kelvorin::report {
namespace {

using B = StepButton;

// The up and down ply lists hold the same four built-up sizes in opposite orders, one for each
// breadth button; the SCL rows below share them.
const std::vector<const char*> kPlies114Up{"1-1/4x", "(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x"};
const std::vector<const char*> kPlies112Up{"1-1/2x", "(2) 1-1/2x", "(3) 1-1/2x", "(4) 1-1/2x"};
const std::vector<const char*> kPlies134Up{"1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"};
const std::vector<const char*> kPlies114Down{"(4) 1-1/4x", "(3) 1-1/4x", "(2) 1-1/4x", "1-1/4x"};
const std::vector<const char*> kPlies112Down{"(4) 1-1/2x", "(3) 1-1/2x", "(2) 1-1/2x", "1-1/2x"};
const std::vector<const char*> kPlies134Down{"(4) 1-3/4x", "(3) 1-3/4x", "(2) 1-3/4x", "1-3/4x"};
// The depths from 16 to 24 that three of the narrower SCL stops list.
const std::vector<const char*> kSixteenToTwentyFour{"16", "18", "20", "22", "24"};

// The closing rules both breadth buttons share, then their own.
std::vector<ClosingRule> BreadthClosingRules(std::vector<SizeMatch> breadth_down, std::vector<SizeMatch> breadth_up)
{
    // The DepthUp and DepthDown rules are the same for both buttons. The two lists passed in are
    // moved into the BreadthDown and BreadthUp rules. A null breadth, as in {nullptr, "16"}, is
    // the form the depth tables name kAnyBreadth. A match with only a breadth, such as {"14x"},
    // names no depth.
    return {
        {B::DepthUp,
         {{nullptr, "16"}, {"(4) 2x", "14"}, {"(3) 2x", "14"}, {"(2) 2x", "14"}, {"2x", "14"}}},
        {B::DepthDown, {{nullptr, "4"}, {"6x", "6"}, {"8x", "8"}, {"10x", "10"}, {"12x", "12"}, {"14x", "14"}}},
        {B::BreadthDown, std::move(breadth_down)},
        {B::BreadthUp, std::move(breadth_up)},
    };
}

}  // namespace

// Built once on first call and returned by reference, like every table in this file. The rows
// cover the sawn series 2x to 14x, then glulam from 3-1/8x and the 3-1/2x headers. Where a breadth
// has two rows, as "(2) 2x" and "6-3/4x" do, they differ only in their When condition. After
// 6-3/4x one branch runs to 8-3/4x and 10-3/4x, the other to 8-1/2x and 10-1/2x. A DepthIs entry
// carries its depth, as "(4) 2x" to "6x" with "6".
const std::vector<WoodBreadthStep>& WiderWoodBreadths()
{
    static const std::vector<WoodBreadthStep> steps{
        {"2x", When::Always, "(2) 2x"},
        {"(2) 2x", When::CustomGroup, "(3) 2x"},
        {"(2) 2x", When::NotCustomGroup, "4x"},
        {"4x", When::Always, "(3) 2x"},
        {"(3) 2x", When::Always, "(4) 2x", DisableWhen::SouthernPineOrCustom},
        {"(4) 2x", When::Always, "6x", DisableWhen::DepthIs, "6"},
        {"6x", When::Always, "8x", DisableWhen::DepthIs, "8"},
        {"8x", When::Always, "10x", DisableWhen::DepthIs, "10"},
        {"10x", When::Always, "12x", DisableWhen::DepthIs, "12"},
        {"12x", When::Always, "14x", DisableWhen::DepthIs, "14"},
        {"3-1/8x", When::Always, "5-1/8x"},
        {"5-1/8x", When::Always, "6-3/4x"},
        {"6-3/4x", When::NotSouthernPineLams, "8-3/4x"},
        {"8-3/4x", When::Always, "10-3/4x", DisableWhen::Always},
        {"6-3/4x", When::SouthernPineLams, "8-1/2x"},
        {"8-1/2x", When::Always, "10-1/2x", DisableWhen::Always},
        {"3-1/2x", When::GlulamHeaders, "5-1/2x", DisableWhen::Always},
    };
    return steps;
}

// Mirrors the wider table, except that both glulam branches fold back into one row. 8-3/4x and
// 8-1/2x each step to 6-3/4x, which has a single row to 5-1/8x.
const std::vector<WoodBreadthStep>& NarrowerWoodBreadths()
{
    static const std::vector<WoodBreadthStep> steps{
        {"14x", When::Always, "12x"},
        {"12x", When::Always, "10x"},
        {"10x", When::Always, "8x"},
        {"8x", When::Always, "6x", DisableWhen::SouthernPineOrCustom},
        {"6x", When::Always, "(4) 2x"},
        {"(4) 2x", When::Always, "(3) 2x"},
        {"(3) 2x", When::CustomGroup, "(2) 2x"},
        {"(3) 2x", When::NotCustomGroup, "4x"},
        {"4x", When::Always, "(2) 2x"},
        {"(2) 2x", When::Always, "2x", DisableWhen::Always},
        {"10-3/4x", When::Always, "8-3/4x"},
        {"8-3/4x", When::Always, "6-3/4x"},
        {"8-1/2x", When::Always, "6-3/4x"},
        {"10-1/2x", When::Always, "8-1/2x"},
        {"6-3/4x", When::Always, "5-1/8x"},
        {"5-1/8x", When::Always, "3-1/8x", DisableWhen::Always},
        {"5-1/2x", When::GlulamHeaders, "3-1/2x", DisableWhen::Always},
    };
    return steps;
}

// Each row keys a list of SCL product numbers to one or more breadth series, and every number from
// 0 to 24 appears in exactly one row. Products 7 to 9 have two series and 23 and 24 have four.
// Product 10's row holds no series and sets the trailing flag, and 13, 14 and 15 carry the two
// series flags.
const std::vector<SclBreadthRow>& WiderSclBreadths()
{
    static const std::vector<SclBreadthRow> rows{
        {{0}, {{{"1-3/4x", "2-5/8x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"}}}},
        {{1}, {{{"3-1/2x", "5-1/4x", "7x"}}}},
        {{2, 6, 16, 17, 20, 21}, {{kPlies134Up}}},
        {{3, 4}, {{{"1-3/4x", "2-11/16x", "3-1/2x", "5-1/4x", "7x"}}}},
        {{5, 18}, {{{"1-3/4x", "3-1/2x"}}}},
        {{7, 8, 9}, {{kPlies134Up}, {kPlies112Up}}},
        {{10}, {}, true},
        {{11, 12}, {{{"1-3/4x", "3-1/2x", "5-1/4x"}}}},
        {{13}, {{{"1-3/4x", "2-1/2x", "3-1/2x", "5-1/2x"}, false, true}}},
        {{14}, {{{"1-3/4x", "2-1/2x", "3-1/2x", "5-1/2x", "7x"}, false, true}}},
        {{15}, {{{"3-1/2x", "5-1/2x", "7x"}, true, false}}},
        {{19}, {{kPlies114Up}}},
        {{22}, {{{"3-1/2x", "5-1/2x", "7x"}}}},
        {{23, 24},
         {{kPlies114Up},
          {kPlies112Up},
          {kPlies134Up},
          {{"2-1/2x", "2-5/8x", "2-11/16x", "3-1/2x", "5-1/4x", "5-1/2x", "7x"}, false, true}}},
    };
    return rows;
}

const std::vector<SclBreadthRow>& NarrowerSclBreadths()
{
    // The same 25 product numbers, grouped a little differently. Here 13 and 14 share one series,
    // as do 15 and 22, where the wider table gives each its own. Most series are the wider ones
    // run in reverse.
    static const std::vector<SclBreadthRow> rows{
        {{0}, {{{"(4) 1-3/4x", "(3) 1-3/4x", "(2) 1-3/4x", "2-5/8x", "1-3/4x"}}}},
        {{1}, {{{"7x", "5-1/4x", "3-1/2x"}}}},
        {{2, 6, 16, 17, 20, 21}, {{kPlies134Down}}},
        {{3, 4}, {{{"7x", "5-1/4x", "3-1/2x", "2-11/16x"}}}},
        {{5, 18}, {{{"3-1/2x", "1-3/4x"}}}},
        {{7, 8, 9}, {{kPlies134Down}, {kPlies112Down}}},
        {{10}, {}, true},
        {{11, 12}, {{{"5-1/4x", "3-1/2x", "1-3/4x"}}}},
        {{13, 14}, {{{"7x", "5-1/2x", "3-1/2x", "2-1/2x", "1-3/4x"}}}},
        {{15, 22}, {{{"7x", "5-1/2x", "3-1/2x"}}}},
        {{19}, {{kPlies114Down}}},
        {{23, 24},
         {{kPlies114Down},
          {kPlies112Down},
          {kPlies134Down},
          {{"7x", "5-1/2x", "5-1/4x", "3-1/2x", "2-11/16x", "2-5/8x", "2-1/2x"}, false, true}}},
    };
    return rows;
}

const std::vector<BreadthStop>& WiderSclStops()
{
    // Each stop names its products, one breadth and the depths listed for it. Product 1 at 5-1/4x
    // has three depths; product 15 at 5-1/2x has one.
    static const std::vector<BreadthStop> stops{
        {{1}, "5-1/4x", {"5-1/2", "5-1/4", "7-1/4"}},
        {{15}, "5-1/2x", {"7-1/4"}},
    };
    return stops;
}

const std::vector<BreadthStop>& NarrowerSclStops()
{
    // A product can fall under several stops, told apart by breadth. Products 23 and 24 appear at
    // (2) 1-3/4x, (2) 1-1/2x and (2) 1-1/4x.
    static const std::vector<BreadthStop> stops{
        {{0, 2, 6, 7, 8, 9, 16, 17, 20, 21, 23, 24}, "(2) 1-3/4x", kSixteenToTwentyFour},
        {{7, 8, 9, 23, 24}, "(2) 1-1/2x", kSixteenToTwentyFour},
        {{19, 23, 24}, "(2) 1-1/4x", {"14", "16", "18", "20", "22", "24"}},
        {{13, 14}, "3-1/2x", kSixteenToTwentyFour},
        {{1}, "5-1/4x", {"22", "24"}},
        {{22}, "5-1/2x", {"20", "22", "24", "26", "28", "30"}},
    };
    return stops;
}

const std::vector<ClosingRule>& BreadthUpClosingRules()
{
    // Against the narrower button's set, this adds 4x at depth 16 to both the BreadthDown and the
    // BreadthUp lists; the rest is the same.
    static const std::vector<ClosingRule> rules = BreadthClosingRules(
        {{"4x", "16"}, {"6x", "16"}},
        {{"(4) 2x", "4"}, {"4x", "16"}, {"6x", "6"}, {"8x", "8"}, {"10x", "10"}, {"12x", "12"}, {"14x"}});
    return rules;
}

const std::vector<ClosingRule>& BreadthDownClosingRules()
{
    static const std::vector<ClosingRule> rules = BreadthClosingRules(
        {{"6x", "16"}}, {{"(4) 2x", "4"}, {"6x", "6"}, {"8x", "8"}, {"10x", "10"}, {"12x", "12"}, {"14x"}});
    return rules;
}

}  // namespace kelvorin::report
