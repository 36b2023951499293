// Nominal depth texts: net depth and the next larger and smaller standard
// depths, along the sawn, glued-laminated and custom timber chains.

#include <gtest/gtest.h>

#include "wood/standard_sizes.h"

namespace kelvorin::testing {
namespace {

using wood::FindStandardSizes;
using wood::SizeEntry;

// Expected result of one entry: net depth, then the next larger size text and the next smaller net
// depth and text, where "" and 0 mean the chain has no such step.
struct SizesCase {
    SizeEntry entry;
    float depth;
    const char* larger;
    float smaller_depth;
    const char* smaller;
};

// The result must exist before it is read, so an entry that finds nothing fails once, named in the
// trace by breadth and depth.
void ExpectSizes(const SizesCase& c)
{
    SCOPED_TRACE(std::string(c.entry.breadth_text) + " " + std::string(c.entry.depth_text));
    const auto sizes = FindStandardSizes(c.entry);
    ASSERT_TRUE(sizes.has_value());
    EXPECT_FLOAT_EQ(sizes->depth, c.depth);
    EXPECT_EQ(sizes->next_larger_size_text, c.larger);
    EXPECT_FLOAT_EQ(sizes->next_smaller_depth, c.smaller_depth);
    EXPECT_EQ(sizes->next_smaller_size_text, c.smaller);
}

// Only the three texts are set and every option flag stays at its default, so glulam and custom
// rows start here and switch their flags on.
SizeEntry Sawn(const char* depth, const char* breadth, const char* size_class)
{
    return SizeEntry{.depth_text = depth, .breadth_text = breadth, .size_class = size_class};
}

// Net depth follows the class, "8" being 7.25 for 2x and 4x but 7.5 for 6x; "14" has no larger
// size for 2x, 3x or (4) 2x but "16" for 4x, nothing steps above "16", and 8x "8", 10x "10" and
// 14x "14" have no smaller size.
TEST(StandardSizes, SawnDepthsByBreadth)
{
    const SizesCase cases[] = {
        {Sawn("4", "6x", "6x"), 3.5f, "6", 0, ""},  // "4" ignores the breadth
        {Sawn("6", "6x", "6x"), 5.5f, "8", 0, ""},
        {Sawn("6", "2x", "2x"), 5.5f, "8", 3.5f, "4"},
        {Sawn("8", "2x", "2x"), 7.25f, "10", 5.5f, "6"},
        {Sawn("8", "6x", "6x"), 7.5f, "10", 5.5f, "6"},
        {Sawn("8", "8x", "6x"), 7.5f, "10", 0, ""},  // never shallower than the breadth
        {Sawn("10", "8x", "6x"), 9.5f, "12", 7.5f, "8"},
        {Sawn("10", "10x", "6x"), 9.5f, "12", 0, ""},
        {Sawn("12", "(3) 2x", "2x"), 11.25f, "14", 9.25f, "10"},
        {Sawn("12", "12x", "6x"), 11.5f, "14", 0, ""},
        {Sawn("14", "3x", "2x"), 13.25f, "", 11.25f, "12"},
        {Sawn("14", "(4) 2x", "2x"), 13.25f, "", 11.25f, "12"},
        {Sawn("14", "4x", "4x"), 13.25f, "16", 11.25f, "12"},
        {Sawn("14", "12x", "6x"), 13.5f, "16", 11.5f, "12"},
        {Sawn("14", "14x", "6x"), 13.5f, "16", 0, ""},
        {Sawn("16", "2x", "2x"), 15.25f, "", 13.25f, "14"},
        {Sawn("16", "4x", "4x"), 15.25f, "", 13.25f, "14"},
        {Sawn("16", "10x", "6x"), 15.5f, "", 13.5f, "14"},
        // A custom timber breadth of class "6x" follows the class rules.
        {Sawn("8", "7x", "6x"), 7.5f, "10", 5.5f, "6"},
    };
    for (const SizesCase& c : cases) ExpectSizes(c);
}

TEST(StandardSizes, GlulamChains)
{
    // The header option cuts the chain at 18 in., so the 5-1/8x "18" that otherwise steps to
    // 19-1/2 has no larger size.
    SizeEntry header = Sawn("18", "5-1/8x", "GLB");
    header.glulam_headers = true;
    SizeEntry southern_pine = Sawn("16-1/2", "8-1/2x", "GLB");
    southern_pine.southern_pine_group = true;
    // Copies keep the Southern Pine flag and vary only the depth: "12", outside that chain, falls
    // back to 1-1/2 in. steps, while 9-5/8 and 30-1/4 are the chain's ends.
    SizeEntry sp_not_in_chain = southern_pine;
    sp_not_in_chain.depth_text = "12";
    SizeEntry sp_first = southern_pine;
    sp_first.depth_text = "9-5/8";
    SizeEntry sp_last = southern_pine;
    sp_last.depth_text = "30-1/4";
    // Custom glulam beams with Southern Pine laminations reach the 1-3/8 in. chain by another pair
    // of flags, 12-3/8 stepping to 13-3/4 and 11.
    SizeEntry custom_sp = Sawn("12-3/8", "8-1/2x", "GLB");
    custom_sp.custom_glulam_beams = true;
    custom_sp.southern_pine_laminations = true;

    const SizesCase cases[] = {
        {Sawn("7-1/2", "5-1/8x", "GLB"), 7.5f, "9", 0, ""},
        {Sawn("9", "5-1/8x", "GLB"), 9.0f, "10-1/2", 0, ""},  // "9" does not step down
        {Sawn("10-1/2", "3-1/8x", "GLB"), 10.5f, "12", 9.0f, "9"},
        {Sawn("18", "5-1/8x", "GLB"), 18.0f, "19-1/2", 16.5f, "16-1/2"},
        {header, 18.0f, "", 16.5f, "16-1/2"},  // headers end at 18 in.
        {Sawn("54", "10-3/4x", "GLB"), 54.0f, "", 52.5f, "52-1/2"},
        {southern_pine, 16.5f, "17-7/8", 15.125f, "15-1/8"},
        {sp_not_in_chain, 12.0f, "13-1/2", 10.5f, "10-1/2"},
        {sp_first, 9.625f, "11", 0, ""},
        {sp_last, 30.25f, "", 28.875f, "28-7/8"},
        {custom_sp, 12.375f, "13-3/4", 11.0f, "11"},
    };
    for (const SizesCase& c : cases) ExpectSizes(c);
}

// Custom timber depths give only a net depth, 7 giving 6.5, yet a depth on the sawn list keeps the
// sawn rule, and 8x "16" keeps its smaller "14" where 7x "16" has none.
TEST(StandardSizes, CustomTimbersAndCustomGlulamDepthsHaveNoNextSizes)
{
    SizeEntry seven = Sawn("7", "7x", "6x");
    seven.custom_timbers = true;
    SizeEntry eight = Sawn("8", "7x", "6x");  // the sawn rule comes first
    eight.custom_timbers = true;
    SizeEntry sixteen = Sawn("16", "7x", "6x");
    sixteen.custom_timbers = true;
    SizeEntry sixteen_timber = Sawn("16", "8x", "6x");
    sixteen_timber.custom_timbers = true;
    SizeEntry glulam_extra = Sawn("11-7/8", "5-1/8x", "GLB");
    glulam_extra.custom_glulam_beams = true;
    SizeEntry glulam_fourteen = Sawn("14", "3-1/8x", "GLB");
    glulam_fourteen.custom_glulam_beams = true;

    const SizesCase cases[] = {
        {seven, 6.5f, "", 0, ""},
        {eight, 7.5f, "10", 5.5f, "6"},
        {sixteen, 15.5f, "", 0, ""},
        {sixteen_timber, 15.5f, "", 13.5f, "14"},
        {glulam_extra, 11.875f, "", 0, ""},
        {glulam_fourteen, 14.0f, "", 0, ""},
    };
    for (const SizesCase& c : cases) ExpectSizes(c);
}

// Text spacing, class and the custom and Southern Pine flags must all match a chain, or the result
// is empty.
TEST(StandardSizes, ADepthNoChainHoldsFindsNothing)
{
    SizeEntry beyond_custom = Sawn("22", "7x", "6x");
    beyond_custom.custom_timbers = true;
    SizeEntry custom_glulam_class = Sawn("21", "7x", "GLB");  // custom timbers never try the glulam chains
    custom_glulam_class.custom_timbers = true;
    SizeEntry western_laminations = Sawn("12-3/8", "5-1/8x", "GLB");
    western_laminations.custom_glulam_beams = true;  // So. Pine laminations not checked

    const SizeEntry entries[] = {
        Sawn("10 ", "2x", "2x"),             // texts are compared exactly
        Sawn("5", "2x", "2x"),               // half-inch depths are custom timbers only
        Sawn("8", "5-1/8x", "GLB"),          // no glued-laminated "8"
        Sawn("12-3/8", "5-1/8x", "GLB"),     // a Southern Pine depth outside that group
        Sawn("14", "5-1/8x", "GLB"),         // the extra depths belong to the custom option
        beyond_custom,
        custom_glulam_class,
        western_laminations,
    };
    for (const SizeEntry& entry : entries) {
        EXPECT_FALSE(FindStandardSizes(entry).has_value()) << entry.breadth_text << " " << entry.depth_text;
    }
}

// Storing copies the net depth into the section and the three next-size values into the search
// state.
TEST(StandardSizes, StoreWritesDepthAndNextSizes)
{
    state::MemberSection member;
    state::SizeSearchState search;
    // The stale text shows that an empty next larger size replaces the previous one rather than
    // leaving it.
    search.next_larger_size_text = "stale";
    // The dereference relies on 2x "14" being found, as SawnDepthsByBreadth also checks.
    wood::StoreStandardSizes(*FindStandardSizes(Sawn("14", "2x", "2x")), member, search);
    EXPECT_FLOAT_EQ(member.depth, 13.25f);
    EXPECT_EQ(search.next_larger_size_text, "");
    EXPECT_FLOAT_EQ(search.next_smaller_depth, 11.25f);
    EXPECT_EQ(search.next_smaller_size_text, "12");
}

}  // namespace
}  // namespace kelvorin::testing
