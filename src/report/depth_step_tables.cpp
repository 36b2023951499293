// The tables of "Depth +" and "Depth -": the SCL product rules, the SCL
// series ends and the closing rules.

#include <initializer_list>

#include "report/size_step_rules.h"

namespace kelvorin::report {
namespace {

using B = StepButton;

// The breadth at each of the depths.
std::vector<SizeMatch> At(const char* breadth, std::initializer_list<const char*> depths)
{
    // Expands one breadth over several depths in the given order. At("5-1/4x", {"22", "24"}) gives
    // {"5-1/4x", "22"} then {"5-1/4x", "24"}.
    std::vector<SizeMatch> sizes;
    for (const char* depth : depths) sizes.push_back({breadth, depth});
    return sizes;
}

// Concatenates the parts in order, keeping any duplicates.
std::vector<SizeMatch> Join(std::initializer_list<std::vector<SizeMatch>> parts)
{
    std::vector<SizeMatch> sizes;
    for (const auto& part : parts) sizes.insert(sizes.end(), part.begin(), part.end());
    return sizes;
}

const std::initializer_list<const char*> kSixteenToTwentyFour{"16", "18", "20", "22", "24"};
// The 16-to-24 depths with 14 in front.
const std::initializer_list<const char*> kDeep{"14", "16", "18", "20", "22", "24"};
// A match with a null breadth and no depth; product 10 uses it in both of its lists.
const SizeMatch kAnyBreadth{nullptr};

}  // namespace

const std::vector<ProductRule>& DepthUpProductRules()
{
    // Each rule keys a list of SCL product numbers to two lists of size matches. Products 0 to 22
    // each appear in exactly one rule. Products 13 and 14 have both lists empty.
    static const std::vector<ProductRule> rules{
        {{0}, {{"1-3/4x"}}, {{"2-5/8x"}}},
        {{1}, {{"3-1/2x"}}, {{"7x"}}},
        {{2}, {{"1-3/4x"}}, {{"(4) 1-3/4x"}}},
        {{3, 4}, {{"2-11/16x"}}, {{"7x"}}},
        {{5}, {{"1-3/4x"}}, {{"3-1/2x"}}},
        {{6}, {{"1-3/4x"}}, {{"(4) 1-3/4x"}}},
        {{7, 8, 9}, {{"1-3/4x"}, {"1-1/2x"}}, {{"(4) 1-3/4x"}, {"(4) 1-1/2x"}}},
        {{10}, {kAnyBreadth}, {kAnyBreadth}},
        {{11, 12}, {{"1-3/4x"}}, {{"5-1/4x"}}},
        {{13, 14}, {}, {}},
        {{15}, {{"3-1/2x"}}, {{"7x"}}},
        {{16, 17}, {{"1-3/4x"}}, {{"(4) 1-3/4x"}}},
        {{18}, {{"1-3/4x"}}, {{"3-1/2x"}}},
        {{19}, {{"1-1/4x"}}, {{"(4) 1-1/4x"}}},
        {{20, 21}, {{"1-3/4x"}}, {{"(4) 1-3/4x"}}},
        {{22}, {{"3-1/2x"}}, {{"7x"}}},
    };
    return rules;
}

const std::vector<ProductRule>& DepthDownProductRules()
{
    // Most first lists here add one breadth at listed depths through Join and At. Product 2's list
    // is 1-3/4x, then (2) 1-3/4x at each of 16 to 24: six matches in all. Product 0's second list
    // is empty, and 13 and 14 get rules of their own.
    static const std::vector<ProductRule> rules{
        {{0}, {{"1-3/4x"}}, {}},
        {{1}, Join({{{"3-1/2x"}}, At("5-1/4x", {"22", "24"})}), {{"7x"}}},
        {{2}, Join({{{"1-3/4x"}}, At("(2) 1-3/4x", kSixteenToTwentyFour)}), {{"(4) 1-3/4x"}}},
        {{3, 4}, Join({{{"1-3/4x"}}, At("2-11/16x", kSixteenToTwentyFour)}), {{"7x"}}},
        {{5}, Join({{{"1-3/4x"}}, At("3-1/2x", kSixteenToTwentyFour)}), {{"3-1/2x"}}},
        {{6}, Join({{{"1-3/4x"}}, At("(2) 1-3/4x", kSixteenToTwentyFour)}), {{"(4) 1-3/4x"}}},
        {{7, 8, 9},
         Join({{{"1-3/4x"}, {"1-1/2x"}}, At("(2) 1-3/4x", kSixteenToTwentyFour)}),
         {{"(4) 1-3/4x"}, {"(4) 1-1/2x"}}},
        {{10}, {{"3-1/2x"}}, {{"3-1/2x"}}},
        {{11, 12}, {{"1-3/4x"}}, {{"5-1/4x"}}},
        {{13}, {{"1-3/4x"}}, {{"5-1/2x"}}},
        {{14}, {{"1-3/4x"}}, {{"7x"}}},
        {{15}, {{"3-1/2x"}}, {{"7x"}}},
        {{16, 17, 20, 21}, Join({{{"1-3/4x"}}, At("(2) 1-3/4x", kSixteenToTwentyFour)}), {{"(4) 1-3/4x"}}},
        {{18}, {{"1-3/4x"}}, {{"3-1/2x"}}},
        {{19}, Join({{{"1-1/4x"}}, At("(2) 1-1/4x", {"11-7/8", "14", "16"})}), {{"(4) 1-1/4x"}}},
        {{22}, Join({{{"3-1/2x"}}, At("5-1/2x", {"20"})}), {{"7x"}}},
    };
    return rules;
}

const std::vector<SeriesEnd>& DepthUpSeriesEnds()
{
    // The built-up lists are local statics declared before ends, so they are initialised before
    // ends is built from them.
    static const std::vector<const char*> kBuiltUp134{"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"};
    static const std::vector<const char*> kBuiltUp134Or112{"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x",
                                                          "(2) 1-1/2x", "(3) 1-1/2x", "(4) 1-1/2x"};
    static const std::vector<const char*> kBuiltUp114{"(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x"};
    // Several products have two entries split by breadth: a single-ply one and one for wider or
    // built-up sizes. Product 2 gives 1-3/4x the depth 14 and its built-ups 20. An entry may list
    // several depths, as kDeep's six for products 11 and 12 at 1-3/4x. Product 10's entry names no
    // breadth.
    static const std::vector<SeriesEnd> ends{
        {{0}, {"1-3/4x", "2-5/8x"}, {"18"}},
        {{1}, {"3-1/2x", "5-1/4x", "7x"}, {"24"}},
        {{2}, {"1-3/4x"}, {"14"}},
        {{2}, kBuiltUp134, {"20"}},
        {{3, 4}, {"1-3/4x"}, {"14"}},
        {{3, 4}, {"2-11/16x", "3-1/2x", "5-1/4x", "7x"}, {"18"}},
        {{5}, {"1-3/4x"}, {"14"}},
        {{5}, {"3-1/2x"}, {"24"}},
        {{6}, {"1-3/4x"}, {"14"}},
        {{6}, kBuiltUp134, {"18"}},
        {{7, 8, 9}, {"1-3/4x", "1-1/2x"}, {"14"}},
        {{7, 8, 9}, kBuiltUp134Or112, {"24"}},
        {{10}, {}, {"11-1/4"}},
        {{11, 12}, {"1-3/4x"}, kDeep},
        {{11, 12}, {"3-1/2x", "5-1/4x"}, {"18"}},
        {{13}, {"1-3/4x", "2-1/2x"}, {"14"}},
        {{13}, {"3-1/2x", "5-1/2x"}, {"18"}},
        {{14}, {"1-3/4x", "2-1/2x"}, {"14"}},
        {{14}, {"3-1/2x", "5-1/2x", "7x"}, {"18"}},
        {{15}, {"3-1/2x", "5-1/2x", "7x"}, {"18"}},
        {{16, 17}, {"1-3/4x"}, kDeep},
        {{16, 17}, kBuiltUp134, {"24"}},
        {{18}, {"1-3/4x"}, kDeep},
        {{18}, {"3-1/2x"}, {"18"}},
        {{19}, {"1-1/4x"}, {"9-1/2"}},
        {{19}, kBuiltUp114, kSixteenToTwentyFour},
        {{20, 21}, {"1-3/4x"}, kDeep},
        {{20, 21}, kBuiltUp134, {"24"}},
        {{22}, {"3-1/2x"}, {"18", "20", "22", "24"}},
        {{22}, {"5-1/2x", "7x"}, {"30"}},
    };
    return ends;
}

const std::vector<SeriesEnd>& DepthDownSeriesEnds()
{
    // Most entries here name no breadth and hold one depth. Only products 1, 3, 4 and 22 name
    // breadths, and only the last entry, for 22, sets the trailing flag. Products 13, 14 and 15
    // have no entry.
    static const std::vector<SeriesEnd> ends{
        {{0}, {}, {"5-1/2"}},
        {{1}, {"3-1/2x", "5-1/4x"}, {"5-1/2"}},
        {{1}, {"7x"}, {"9-1/4"}},
        {{2}, {}, {"5-1/2"}},
        {{3, 4}, {"1-3/4x", "2-11/16x", "3-1/2x", "5-1/4x", "7x"}, {"9-1/4"}},
        {{5}, {}, {"5-1/2"}},
        {{6}, {}, {"7-1/4"}},
        {{7, 8, 9}, {}, {"3-1/2"}},
        {{10}, {}, {"4-3/8"}},
        {{11, 12}, {}, {"9-1/4"}},
        {{16, 17}, {}, {"5-1/2"}},
        {{18}, {}, {"3-1/2"}},
        {{19}, {}, {"9-1/2"}},
        {{20, 21}, {}, {"3-1/2"}},
        {{22}, {"3-1/2x"}, {"9-1/2"}},
        {{22}, {"5-1/2x", "7x"}, {"9-1/2"}, true},
    };
    return ends;
}

const std::vector<ClosingRule>& DepthUpClosingRules()
{
    // A button may have several rules, as BreadthDown and BreadthUp do three times each here. A
    // match may carry an Only qualifier with a null depth, as 6x does for the custom group.
    static const std::vector<ClosingRule> rules{
        {B::DepthDown, {{"6x", "6"}, {"8x", "8"}, {"10x", "10"}}},
        {B::BreadthDown, {{"6x", nullptr, Only::CustomGroup}, {"6x", "16"}, {"4x", "16"}, {"2x"}}},
        {B::BreadthUp, {{"14x"}, {"4x", "16"}}},
        {B::BreadthDown, {{"3-1/8x"}}},
        {B::BreadthUp, {{"10-3/4x"}}},
        {B::BreadthDown, {{"3-1/2x", nullptr, Only::CustomHeaders}}},
        {B::BreadthUp, {{"5-1/2x", nullptr, Only::CustomHeaders}}},
    };
    return rules;
}

const std::vector<ClosingRule>& DepthDownClosingRules()
{
    // DepthDown here runs on to 12x at 12 and 14x at 14. The sawn breadth rules are split into
    // separate BreadthUp and BreadthDown entries.
    static const std::vector<ClosingRule> rules{
        {B::DepthDown, {{"6x", "6"}, {"8x", "8"}, {"10x", "10"}, {"12x", "12"}, {"14x", "14"}}},
        {B::BreadthUp, {{"14x"}}},
        {B::BreadthUp, {{"(4) 2x", "4"}, {"6x", "6"}, {"8x", "8"}}},
        {B::BreadthDown, {{"2x"}, {"6x", "6"}}},
        {B::BreadthDown, {{"3-1/2x", nullptr, Only::CustomHeaders}}},
        {B::BreadthUp, {{"5-1/2x", nullptr, Only::CustomHeaders}}},
        {B::BreadthDown, {{"3-1/8x"}}},
        {B::BreadthUp, {{"10-3/4x"}}},
    };
    return rules;
}

}  // namespace kelvorin::report
