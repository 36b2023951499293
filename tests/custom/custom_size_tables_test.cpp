// The sizes "OK Test" accepts for custom wood values and the two custom
// SCL products, row by row; texts match whole and exactly.

#include <gtest/gtest.h>

#include "custom/custom_size_tables.h"
#include "custom_form_fixture.h"

namespace kelvorin::testing {
namespace {

// Each breadth must end in "x": dropping the last character gives its bare form, so "(2) 1-3/4x"
// yields "(2) 1-3/4". The two checks must split the forms, with no breadth accepted as bare and no
// bare form accepted as a breadth.
TEST(CustomSclSizeTables, BreadthsBareBreadthsAndDepths)
{
    const char* breadths[] = {"1-1/4x", "(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x", "1-1/2x", "(2) 1-1/2x", "(3) 1-1/2x",
                              "(4) 1-1/2x", "1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "2-1/2x", "2-5/8x",
                              "2-11/16x", "3-1/2x", "5-1/4x", "5-1/2x", "7x"};
    // Taken by value as std::string so that substr and size can work on each entry of the const
    // char* array.
    for (const std::string breadth : breadths) {
        EXPECT_TRUE(custom::CustomSclBreadth(breadth)) << breadth;
        const std::string bare = breadth.substr(0, breadth.size() - 1);
        EXPECT_TRUE(custom::CustomSclBareBreadth(bare)) << bare;
        EXPECT_FALSE(custom::CustomSclBreadth(bare)) << bare;
        EXPECT_FALSE(custom::CustomSclBareBreadth(breadth)) << breadth;
    }
    // The checks match whole and exactly, so each near miss fails: a capital X, a leading or
    // trailing blank, the decimal form, a count with no space after it, a count of 5, and an "x"
    // with no number.
    for (const char* other : {"", "1-3/4X", " 1-3/4x", "1-3/4x ", "1.75x", "(2)1-3/4x", "(5) 1-3/4x", "x"}) {
        EXPECT_FALSE(custom::CustomSclBreadth(other)) << other;
    }
    EXPECT_FALSE(custom::CustomSclBareBreadth(""));
    const char* depths[] = {"3-1/2", "4-3/8", "5-1/4", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4",
                            "11-1/2", "11-7/8", "14", "16", "18", "20", "22", "24"};
    for (const char* depth : depths) EXPECT_TRUE(custom::CustomSclDepth(depth)) << depth;
    // Depths are compared as text too, so "12" fails because it is not in the list, and so do the
    // spaced and decimal forms of 11-7/8, "26" beyond 24, and a trailing blank.
    for (const char* other : {"12", "11 7/8", "11.875", "26", "", "14 "}) EXPECT_FALSE(custom::CustomSclDepth(other)) << other;
}

// A true result means the depth is below what the breadth allows. Each row gives one refused depth
// and the least depth that passes, and that least depth is the breadth's whole inches: "6-1/2x"
// passes at 6, while "5x" and "5-1/2x" both pass at 5.
TEST(CustomWoodSizeTables, LeastTimberDepths)
{
    struct Row {
        const char* breadth;
        const char* shallow;  // refused
        const char* least;    // passes
    };
    const Row rows[] = {{"5x", "4-1/2", "5"},      {"5-1/2x", "4", "5"},      {"6x", "5", "6"},
                        {"6-1/2x", "5-1/2", "6"},  {"7x", "6", "7"},          {"7-1/2x", "6-1/2", "7"},
                        {"8x", "7", "8"},          {"8-1/2x", "7-1/2", "8"},  {"9x", "8", "9"},
                        {"9-1/2x", "8-1/2", "9"},  {"10x", "9", "10"},        {"10-1/2x", "9-1/2", "10"},
                        {"11x", "10", "11"},       {"11-1/2x", "10-1/2", "11"}, {"12x", "11", "12"},
                        {"12-1/2x", "11-1/2", "12"}, {"13x", "12", "13"},     {"13-1/2x", "12-1/2", "13"},
                        {"14x", "13-1/2", "14"}};
    for (const Row& row : rows) {
        EXPECT_TRUE(custom::TimberDepthBelowBreadth(row.breadth, row.shallow)) << row.breadth;
        EXPECT_FALSE(custom::TimberDepthBelowBreadth(row.breadth, row.least)) << row.breadth;
    }
    EXPECT_TRUE(custom::TimberDepthBelowBreadth("8x", "Round"));  // worth 0
    // Only breadths in the "Nx" form are judged. "12 in." and "15x", which lies beyond the rows
    // above, are never reported as too shallow, even for "Round" or 4.
    EXPECT_FALSE(custom::TimberDepthBelowBreadth("12 in.", "Round"));
    EXPECT_FALSE(custom::TimberDepthBelowBreadth("15x", "4"));
}

// Only even breadths from 6x to 14x pair, each with its own depth or the one 2 in. deeper. So 6x10
// is 4 in. too deep, 7x is odd, 8x12 is too deep, 7-1/2 is fractional and 6-1/2x is not a pair
// breadth.
TEST(CustomWoodSizeTables, PostAndTimberPairs)
{
    const std::pair<const char*, const char*> pairs[] = {{"6x", "6"},   {"6x", "8"},   {"8x", "8"},   {"8x", "10"},
                                                         {"10x", "10"}, {"10x", "12"}, {"12x", "12"}, {"12x", "14"},
                                                         {"14x", "14"}, {"14x", "16"}};
    for (const auto& [breadth, depth] : pairs) EXPECT_TRUE(custom::PostAndTimberPair(breadth, depth)) << breadth << depth;
    for (const auto& [breadth, depth] : {std::pair{"6x", "10"}, std::pair{"7x", "8"}, std::pair{"8x", "12"},
                                         std::pair{"6x", "7-1/2"}, std::pair{"6-1/2x", "8"}}) {
        EXPECT_FALSE(custom::PostAndTimberPair(breadth, depth)) << breadth << depth;
    }
}

class BreadthGroupTableTest : public CustomFormTest {};

TEST_F(BreadthGroupTableTest, EachGroupsBreadths)
{
    // The form must be shown after "OK Calculate" with the custom values group, because
    // WoodBreadthAccepted reads the breadth options and SPG from Form2 itself.
    CustomWood();
    struct Row {
        const char* option;
        bool southern_pine;
        std::vector<std::string> accepted;
        std::vector<std::string> refused;
    };
    // The two WidGLB rows differ only in SPG: with 0 they accept 8-3/4x and 10-3/4x, and with 1
    // they accept 8-1/2x and 10-1/2x instead. The breadths both rows share are accepted either
    // way.
    const Row rows[] = {
        {"Wid2x", false, {"2x", "(2) 2x", "(3) 2x", "(4) 2x"}, {"(5) 2x", "4x", "2X"}},
        {"Wid4x", false, {"4x"}, {"2x", "(2) 4x"}},
        {"Wid6x", false, {"5x", "5-1/2x", "9-1/2x", "14x"}, {"4x", "14-1/2x", "15x"}},
        {"WidGLB", false, {"3-1/8x", "5-1/8x", "6-3/4x", "8-3/4x", "10-3/4x", "3-1/2x", "5-1/2x", "7x"},
         {"8-1/2x", "10-1/2x"}},
        {"WidGLB", true, {"3-1/8x", "5-1/8x", "6-3/4x", "8-1/2x", "10-1/2x", "3-1/2x", "5-1/2x", "7x"},
         {"8-3/4x", "10-3/4x"}},
        {"WidGLBHDR", false, {"3-1/2x", "5-1/2x", "7-1/4x"}, {"5-1/8x", "7x"}},
    };
    for (const Row& row : rows) {
        Run([&] {
            // Each row sets its own option and SPG before its breadths are tried, and every
            // breadth is tried at depth "12", so only the option and SPG decide.
            Ctl2(row.option).SetValue(true);
            Ctl2("SPG").SetValue(static_cast<std::int16_t>(row.southern_pine ? 1 : 0));
        });
        for (const std::string& breadth : row.accepted) {
            EXPECT_TRUE(custom::WoodBreadthAccepted(Form2(), breadth, "12")) << row.option << " " << breadth;
        }
        for (const std::string& breadth : row.refused) {
            EXPECT_FALSE(custom::WoodBreadthAccepted(Form2(), breadth, "12")) << row.option << " " << breadth;
        }
    }
    // A round timber's depth admits any breadth, the empty one too.
    Run([&] { Ctl2("Wid6x").SetValue(true); });
    EXPECT_TRUE(custom::WoodBreadthAccepted(Form2(), "", "Round"));
    // Only the exact text "Round" opens every breadth. In lower case the empty breadth falls back
    // to the Wid6x group and is refused.
    EXPECT_FALSE(custom::WoodBreadthAccepted(Form2(), "", "round"));
}

}  // namespace
}  // namespace kelvorin::testing
