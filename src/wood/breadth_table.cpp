/*
 * Maps nominal breadth texts to net breadth and size class through three fixed tables, each
 * searched in order for an exact match. The general lookup tries the two Southern Pine glulam rows
 * first when asked, so their texts shadow the custom timber rows of the same name. Headers use a
 * table of their own.
 */
#include "wood/breadth_table.h"

#include <array>
#include <span>

namespace kelvorin::wood {
namespace {

struct BreadthRow {
    std::string_view text;
    MemberBreadth member;
};

// The custom timber rows ("5x" to "13-1/2x") take a net breadth of nominal less 1/2 in. The 6x and
// wider standard timbers take nominal less 1/2 in. too.
constexpr std::array<BreadthRow, 30> kBreadths{{
    {"2x", {1.5f, "2x"}},
    {"3x", {2.5f, "2x"}},
    {"(2) 2x", {3.0f, "2x"}},
    {"(3) 2x", {4.5f, "2x"}},
    {"(4) 2x", {6.0f, "2x"}},
    {"4x", {3.5f, "4x"}},
    {"6x", {5.5f, "6x"}},
    {"8x", {7.5f, "6x"}},
    {"10x", {9.5f, "6x"}},
    {"12x", {11.5f, "6x"}},
    {"14x", {13.5f, "6x"}},
    {"5x", {4.5f, "6x"}},
    {"5-1/2x", {5.0f, "6x"}},
    {"6-1/2x", {6.0f, "6x"}},
    {"7x", {6.5f, "6x"}},
    {"7-1/2x", {7.0f, "6x"}},
    {"8-1/2x", {8.0f, "6x"}},
    {"9x", {8.5f, "6x"}},
    {"9-1/2x", {9.0f, "6x"}},
    {"10-1/2x", {10.0f, "6x"}},
    {"11x", {10.5f, "6x"}},
    {"11-1/2x", {11.0f, "6x"}},
    {"12-1/2x", {12.0f, "6x"}},
    {"13x", {12.5f, "6x"}},
    {"13-1/2x", {13.0f, "6x"}},
    {"3-1/8x", {3.125f, "GLB"}},
    {"5-1/8x", {5.125f, "GLB"}},
    {"6-3/4x", {6.75f, "GLB"}},
    {"8-3/4x", {8.75f, "GLB"}},
    {"10-3/4x", {10.75f, "GLB"}},
}};

// Searched before kBreadths only when southern_pine_glulam is set.
constexpr std::array<BreadthRow, 2> kSouthernPineGlulam{{
    {"8-1/2x", {8.5f, "GLB"}},
    {"10-1/2x", {10.5f, "GLB"}},
}};

// "5-1/2x" and "7x" here differ from the same texts in kBreadths: 5.5 and 7.0 in. "GLB" against
// 5.0 and 6.5 in. "6x".
constexpr std::array<BreadthRow, 4> kHeaders{{
    {"3-1/2x", {3.5f, "GLB"}},
    {"5-1/2x", {5.5f, "GLB"}},
    {"7-1/4x", {7.25f, "GLB"}},
    {"7x", {7.0f, "GLB"}},
}};

std::optional<MemberBreadth> Find(std::span<const BreadthRow> rows, std::string_view text)
{
    for (const BreadthRow& row : rows) {
        // The comparison is exact and case-sensitive, with no trimming. The first matching row
        // wins.
        if (row.text == text) return row.member;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MemberBreadth> LookUpBreadth(std::string_view breadth_text, bool southern_pine_glulam)
{
    if (southern_pine_glulam) {
        // A miss here falls through to the general table, so every other text reads the same
        // whether the flag is set or not.
        if (auto member = Find(kSouthernPineGlulam, breadth_text)) return member;
    }
    return Find(kBreadths, breadth_text);
}

std::optional<MemberBreadth> LookUpHeaderBreadth(std::string_view breadth_text)
{
    return Find(kHeaders, breadth_text);
}

}  // namespace kelvorin::wood
