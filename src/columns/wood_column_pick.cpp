/*
 * Turns the selection form's D1 and D2 texts into a breadth and depth in inches for a column type,
 * by exact lookup in fixed tables of nominal names and dressed sizes. AcceptedBy supplies the
 * tables and refusal messages for the type. ReadPickedSize then checks the breadth, the beam and
 * stringer rule, and the depth in that order, stopping at the first refusal. A refusal names the
 * box to focus along with its message.
 */
#include "columns/wood_column_pick.h"

#include <utility>
#include <vector>

namespace kelvorin::columns {

namespace {

using Choices = std::vector<std::pair<std::string_view, double>>;

// Built-up breadths are 1.5 in per ply, so (3) 2x is 4.5 in.
const Choices kBuiltUpBreadths{{"(2) 2x", 3.0}, {"(3) 2x", 4.5}, {"(4) 2x", 6.0}, {"(5) 2x", 7.5}};
const Choices kSolid6xBreadths{{"6x", 5.5}, {"8x", 7.5}, {"10x", 9.5}};
const Choices kSolid2x4xBreadths{{"2x", 1.5}, {"4x", 3.5}};
// This table is shared by built-up and 2x/4x columns. Its nominal 8 is 7.25 in, while the 6x
// table's 8 is 7.5 in.
const Choices kDimensionDepths{{"4", 3.5}, {"6", 5.5}, {"8", 7.25}, {"10", 9.25}};
const Choices kSolid6xDepths{{"6", 5.5}, {"8", 7.5}, {"10", 9.5}};

constexpr const char* kBuiltUpBreadthRefusal =
    "D1 thickness is incorrect for a built-up column.  Please check your entry. It must be typed exactly like "
    "one of the following: (2) 2x, (3) 2x, (4) 2x, or (5) 2x.";
constexpr const char* kSolid6xBreadthRefusal =
    "D1 thickness is incorrect for a solid 6x+ column.  Please check your entry. It must be typed exactly like "
    "one of the following: 6x, 8x, or 10x.";
constexpr const char* kSolid2x4xBreadthRefusal =
    "D1 thickness is incorrect for a solid, dimension lumber 2x or 4x column.  Please check your entry. It must "
    "be typed exactly like one of the following: 2x, or 4x.";
constexpr const char* kBuiltUpDepthRefusal =
    "D2 thickness is incorrect for a built-up column.  Please check your entry. It must be typed exactly like "
    "one of the following: 4, 6, 8, or 10";
constexpr const char* kSolid2x4xDepthRefusal =
    "D2 thickness is incorrect for a 2x or 4x dimension lumber column.  Please check your entry. It must be "
    "typed exactly like one of the following: 4, 6, 8, or 10";
constexpr const char* kStringerDepthRefusal =
    "D2 thickness is incorrect. Only 6x10s are greater than 2 inches in one dimension. 6x6s, 6x8s, etc. use "
    "the Post and Timber values.";
constexpr const char* kSolid6xDepthRefusal =
    "D2 thickness is incorrect for a 6x column.  Please check your entry. It must be typed exactly like one of "
    "the following: 6, 8, or 10.  Note that when using Post and Timber Values, D1 and D2 must be the same or "
    "within 2 inches. Beam and Stringer values require D1 and D2 to be greater than 2 inches different.";
constexpr const char* kNoTypeDepthRefusal = "D2 thickness is incorrect.  Please check your entry.";

// Matches the whole text exactly, with case kept and no trimming, so "6X" or " 6x" is not found.
std::optional<double> Lookup(const Choices& choices, std::string_view text)
{
    for (const auto& [choice, inches] : choices) {
        if (choice == text) return inches;
    }
    return std::nullopt;
}

// With type None both tables stay null. The breadth is then skipped and the depth is refused with
// the generic message.
struct Accepted {
    const Choices* breadths = nullptr;
    const char* breadth_refusal = "";
    const Choices* depths = nullptr;
    const char* depth_refusal = kNoTypeDepthRefusal;
};

Accepted AcceptedBy(ColumnType type)
{
    switch (type) {
    case ColumnType::Nailed:
    case ColumnType::Bolted:
        return {&kBuiltUpBreadths, kBuiltUpBreadthRefusal, &kDimensionDepths, kBuiltUpDepthRefusal};
    case ColumnType::Solid6x:
        return {&kSolid6xBreadths, kSolid6xBreadthRefusal, &kSolid6xDepths, kSolid6xDepthRefusal};
    case ColumnType::Solid2x4x:
        return {&kSolid2x4xBreadths, kSolid2x4xBreadthRefusal, &kDimensionDepths, kSolid2x4xDepthRefusal};
    case ColumnType::None:
        break;
    }
    return {};
}

}  // namespace

PickedSize ReadPickedSize(ColumnType type, bool beam_and_stringer, std::string_view d1_text,
                          std::string_view d2_text)
{
    const Accepted accepted = AcceptedBy(type);
    PickedSize picked;
    // With no breadth table the breadth stays empty and reading goes on to the depth.
    if (accepted.breadths != nullptr) {
        picked.breadth = Lookup(*accepted.breadths, d1_text);
        if (!picked.breadth) {
            picked.refusal = PickRefusal{accepted.breadth_refusal, "D1selected"};
            return picked;
        }
    }
    // The beam and stringer option only matters for a solid 6x column; other types ignore it.
    const bool stringer_values = type == ColumnType::Solid6x && beam_and_stringer;
    // Beams and stringers come as 6x10 only: an 8 deep one is no such size.
    if (stringer_values && d2_text == "8") {
        picked.refusal = PickRefusal{kStringerDepthRefusal, "D2selected"};
        return picked;
    }
    // With no depth table the depth stays empty, so the check below refuses it.
    if (accepted.depths != nullptr) picked.depth = Lookup(*accepted.depths, d2_text);
    // Under stringer values the type is Solid6x, whose breadth was found above, so *picked.breadth
    // is set. For example, 6x by 10 (5.5 against 9.5, 4 in apart) passes. 8x by 10 (exactly 2 in
    // apart) is refused because the test is strictly over 2.
    if (!picked.depth || (stringer_values && !IsBeamAndStringerSize(*picked.breadth, *picked.depth))) {
        // A depth that was found but refused is cleared, so a refused size never carries a depth.
        picked.depth.reset();
        picked.refusal = PickRefusal{accepted.depth_refusal, "D2selected"};
    }
    return picked;
}

}  // namespace kelvorin::columns
