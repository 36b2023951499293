// The quick-pick Fb table: its constants agree with the value table, and
// the custom block reads the custom Fb box.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "wood/fb_display_table.h"
#include "wood/wood_value_table.h"

namespace kelvorin::testing {
namespace {

using wood::FillFbDisplayTable;

// Builds a fresh default table for each call, fills it with the given custom Fb text and expects
// the fill to succeed, so cases never share state.
state::FbDisplayTable Filled(const char* custom_fb)
{
    state::FbDisplayTable table;
    EXPECT_TRUE(FillFbDisplayTable(table, custom_fb));
    return table;
}

// Each constant equals the value table's Fb of the same grade: "2x" for the
// even rows, the timber row for the odd rows, the 16F and 24F glulam rows.
TEST(FbDisplayTable, ConstantsAgreeWithTheValueTable)
{
    // Block 4 is left out because it holds the custom Fb, tested below; grades[g] is looked up
    // among the "2x" rows and timber_grades[g] among the "6x" rows, which differ only for Southern
    // Pine's SR timber grades.
    const struct {
        int block;
        std::array<const char*, 4> grades;
        std::array<const char*, 4> timber_grades;
    } groups[] = {
        {0, {"HF #2", "HF #1", "DF-L #2", "DF-L #1"}, {"HF #2", "HF #1", "DF-L #2", "DF-L #1"}},
        {1,
         {"DF South #2", "DF South #1", "DF North #2", "DF North #1"},
         {"DF South #2", "DF South #1", "DF North #2", "DF North #1"}},
        {2, {"SPF South #2", "SPF South #1", "SPF #2", "SPF #1"}, {"SPF South #2", "SPF South #1", "SPF #2", "SPF #1"}},
        {3,
         {"Western Woods #2", "Western Woods #1", "Western Cedar #2", "Western Cedar #1"},
         {"Western Woods #2", "Western Woods #1", "Western Cedar #2", "Western Cedar #1"}},
        {5,
         {"Eastern Hem/Tam #2", "Eastern Hem/Tam #1", "Eastern Spruce #2", "Eastern Spruce #1"},
         {"Eastern Hem/Tam #2", "Eastern Hem/Tam #1", "Eastern Spruce #2", "Eastern Spruce #1"}},
        {6,
         {"Mixed So. Pine #2", "Mixed So. Pine #1", "So. Pine #2", "So. Pine #1"},
         {"Mixed So. Pine #2", "Mixed So. Pine #1", "So. Pine #2 SR", "So. Pine #1 SR"}},
        {7,
         {"Red Oak #2", "Red Oak #1", "White Oak #2", "White Oak #1"},
         {"Red Oak #2", "Red Oak #1", "White Oak #2", "White Oak #1"}},
    };
    // A custom text that fills without failure; the checked blocks must not depend on it.
    const state::FbDisplayTable table = Filled("1000");
    for (const auto& group : groups) {
        for (int g = 0; g < 4; ++g) {
            SCOPED_TRACE("block " + std::to_string(group.block) + " grade " + group.grades[g]);
            // Row 2g holds the dimension lumber Fb and row 2g + 1 the timber Fb; for g = 2 that
            // checks rows 4 and 5.
            const auto dimension = wood::FindWoodValueRow("2x", group.grades[g]);
            const auto timber = wood::FindWoodValueRow("6x", group.timber_grades[g]);
            // Stops the group before either optional is dereferenced if a grade is absent from the
            // value table.
            ASSERT_TRUE(dimension && timber);
            EXPECT_EQ(table.At(2 * g, group.block), dimension->fb);
            EXPECT_EQ(table.At(2 * g + 1, group.block), timber->fb);
        }
        // Rows 8 and 9 hold the same two glued-laminated grades in every block, whatever the
        // block's species.
        EXPECT_EQ(table.At(8, group.block), wood::FindWoodValueRow("GLB", "GLB 16F-V2 HF/HF")->fb);
        EXPECT_EQ(table.At(9, group.block), wood::FindWoodValueRow("GLB", "GLB 24F-V4 DF/DF")->fb);
    }
}

TEST(FbDisplayTable, CustomBlockReadsTheBoxRoundedHalfToEven)
{
    // "2.5" to 2 and "3.5" to 4 show rounding half to even; "2,250" reads only up to the comma; "
    // 1 200" skips blanks; empty and "abc" give 0.
    const struct {
        const char* text;
        int fb;
    } cases[] = {{"", 0}, {"2250", 2250}, {"2.5", 2}, {"3.5", 4}, {"2,250", 2}, {" 1 200", 1200}, {"abc", 0}};
    for (const auto& c : cases) {
        const state::FbDisplayTable table = Filled(c.text);
        // Every row of the custom block gets the same value.
        for (int row = 0; row < state::kFbDisplayRows; ++row) EXPECT_EQ(table.At(row, 4), c.fb) << '"' << c.text << '"';
        EXPECT_EQ(table.At(0, 0), 850);  // the other blocks do not depend on it
        EXPECT_EQ(table.At(9, 7), 2400);
    }
}

TEST(FbDisplayTable, AnOverflowingCustomFbStopsAfterTheFirstFourBlocks)
{
    // Filled is not used here because this fill is expected to fail.
    state::FbDisplayTable table;
    // -7 marks every cell the fill never writes.
    for (auto& row : table.values) row.fill(-7);
    // "40000" makes the fill return false at the custom block; blocks 0 to 3 are already written,
    // as 850 and 975 show, and every block from 4 on keeps -7.
    EXPECT_FALSE(FillFbDisplayTable(table, "40000"));
    for (int row = 0; row < state::kFbDisplayRows; ++row) {
        for (int block = 4; block < state::kFbDisplayBlocks; ++block) EXPECT_EQ(table.At(row, block), -7);
    }
    EXPECT_EQ(table.At(0, 0), 850);
    EXPECT_EQ(table.At(7, 3), 975);
}

TEST(FbDisplayTable, BlocksOfTheMaterialGroups)
{
    // Items 0 to 10 in order; items 7, 9 and 10 have no block, and item 8 maps to the custom block
    // 4.
    const std::array<std::optional<int>, 11> blocks{0, 1, 2, 3, 5, 6, 7, std::nullopt, 4, std::nullopt, std::nullopt};
    for (int item = 0; item < 11; ++item) EXPECT_EQ(wood::FbDisplayBlock(item), blocks[item]) << item;
    // A negative item yields no block as well.
    EXPECT_EQ(wood::FbDisplayBlock(-1), std::nullopt);
}

}  // namespace
}  // namespace kelvorin::testing
