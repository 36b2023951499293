/*
 * Holds, for each product, the depths that are taken off particular size buttons after sizing, and
 * answers the question for one button caption at a time. Each row names a product index, a mask of
 * the buttons it affects and the depth texts it removes. A product may have several rows, and any
 * matching row removes the caption.
 */
#include "custom/scl_depth_removals.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kelvorin::custom {
namespace {

// Buttons as bits: bit i is LVLbut(i).
constexpr unsigned B0 = 1, B1 = 2, B2 = 4, B3 = 8, B4 = 16, kEvery = 31;

struct Removal {
    int product;
    // Bit i stands for LVLbut(i); kEvery, 31, covers all five.
    unsigned buttons;
    std::vector<std::string_view> depths;
};

const std::vector<Removal>& Removals()
{
    // Shared by the rows that take off the deep sizes 16 to 24.
    static const std::vector<std::string_view> deep{"16", "18", "20", "22", "24"};
    static const std::vector<Removal> rows{
        {0, B0 | B4, {"5-1/4", "20", "22", "24"}},
        {1, B1 | B2, {"5-1/4"}},
        {1, B3, {"5-1/4", "5-1/2", "7-1/4"}},
        {2, B0, deep},
        {3, B4, {"16", "18"}},
        {3, kEvery, {"5-1/2", "7-1/4", "20", "22", "24"}},
        {4, B4, {"16", "18"}},
        {4, kEvery, {"5-1/2", "7-1/4", "20", "22", "24"}},
        {5, B0, deep},
        {6, B0, deep},
        {6, kEvery, {"5-1/2"}},
        {7, B0, deep},
        {8, B0, deep},
        {9, B0, deep},
        {13, B0 | B1, {"16", "18"}},
        {14, B0 | B4, {"16", "18"}},
        {16, B0, deep},
        {17, B0, {"20", "22"}},
        {19, B0, {"11-7/8", "14", "16", "18", "20", "22", "24"}},
        {20, B0, {"16", "18"}},
        {20, kEvery, {"20", "22", "24"}},
        {21, B0, {"16", "18"}},
        {21, kEvery, {"20", "22", "24"}},
        {22, B1, {"5-1/2", "7-1/4", "9-1/4", "11-1/4", "20", "22", "24", "26", "28", "30"}},
        {22, B2 | B3, {"5-1/2", "7-1/4", "9-1/4", "11-1/4"}},
        {25, B0 | B1 | B2 | B3, {"5-1/2", "7-1/4", "20", "22", "26", "28", "30"}},
    };
    return rows;
}

}  // namespace

bool SclDepthRemoved(int product, int button, std::string_view depth)
{
    // A button outside 0 to 4 is never removed, which also keeps the shift below within the
    // five-bit mask.
    if (button < 0 || button > 4) return false;
    const unsigned bit = 1u << button;
    // Example: product 1 with button 3 (bit 8) and caption "7-1/4" matches the B3 row and is
    // removed. The same caption on button 1 matches only the "5-1/4" row and stays.
    return std::any_of(Removals().begin(), Removals().end(), [&](const Removal& row) {
        return row.product == product && (row.buttons & bit) != 0 &&
               std::find(row.depths.begin(), row.depths.end(), depth) != row.depths.end();
    });
}

}  // namespace kelvorin::custom
