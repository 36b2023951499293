/*
 * Fills the Fb display table: eight blocks of rows, with seven constant blocks and a custom block
 * in which every row takes the integer read from the custom Fb text. FbDisplayBlock maps an item
 * of the material group list to its block.
 */
#include "wood/fb_display_table.h"

#include <array>
#include <cstdint>

#include "numbers/number_reading.h"
#include "numbers/rounding.h"

namespace kelvorin::wood {
namespace {

constexpr int kCustomBlock = 4;

using Block = std::array<std::int16_t, state::kFbDisplayRows>;

// Blocks in table order; block 4 (custom) is read from the form.
constexpr std::array<Block, state::kFbDisplayBlocks> kConstantBlocks{{
    {850, 675, 975, 1050, 900, 875, 1000, 1350, 1600, 2400},
    {825, 825, 925, 1300, 850, 875, 850, 1300, 1600, 2400},
    {775, 575, 875, 900, 875, 600, 875, 900, 1600, 2400},
    {675, 575, 675, 900, 700, 625, 725, 975, 1600, 2400},
    {},
    {575, 750, 775, 1150, 575, 575, 775, 900, 1600, 2400},
    {875, 850, 975, 1350, 975, 850, 1250, 1350, 1600, 2400},
    {800, 725, 825, 1150, 850, 750, 875, 1200, 1600, 2400},
}};

void WriteBlock(state::FbDisplayTable& table, int block, const Block& values)
{
    for (int row = 0; row < state::kFbDisplayRows; ++row) table.values.at(row).at(block) = values.at(row);
}

}  // namespace

bool FillFbDisplayTable(state::FbDisplayTable& table, std::string_view custom_fb_text)
{
    // Blocks 0 to 3 are written before the custom text is read. A text that yields no integer
    // returns false with those blocks written, while blocks 4 to 7 keep whatever they held.
    for (int block = 0; block < kCustomBlock; ++block) WriteBlock(table, block, kConstantBlocks.at(block));
    const std::optional<std::int16_t> custom_fb = numbers::ToInteger(numbers::ReadNumber(custom_fb_text));
    if (!custom_fb) return false;
    Block custom;
    // Every row of the custom block gets the same value.
    custom.fill(*custom_fb);
    WriteBlock(table, kCustomBlock, custom);
    for (int block = kCustomBlock + 1; block < state::kFbDisplayBlocks; ++block) {
        WriteBlock(table, block, kConstantBlocks.at(block));
    }
    return true;
}

std::optional<int> FbDisplayBlock(int group_item)
{
    // Block 4 belongs to item 8, and items 4 to 6 map to blocks 5 to 7. Item 7, and any index
    // outside 0 to 8, has no block.
    constexpr std::array<int, 9> kBlockOfItem{0, 1, 2, 3, 5, 6, 7, -1, 4};
    if (group_item < 0 || group_item >= static_cast<int>(kBlockOfItem.size())) return std::nullopt;
    const int block = kBlockOfItem.at(group_item);
    if (block < 0) return std::nullopt;
    return block;
}

}  // namespace kelvorin::wood
