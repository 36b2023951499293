/*
 * Maps a depth text, with the member's breadth, size class and options, to its net depth and next
 * larger and smaller standard sizes. The sawn rule table is tried first, then custom timbers, then
 * the glued-laminated chains and last the extra custom glued-laminated depths. StoreStandardSizes
 * copies the chosen sizes into the shared member and search state. Within the table the first rule
 * that matches wins.
 */
#include "wood/standard_sizes.h"

#include <algorithm>
#include <array>
#include <span>

#include "wood/depth_chains.h"

namespace kelvorin::wood {
namespace {

// Which members a sawn rule covers; RuleApplies tests it against the entry's breadth text or size
// class.
enum class Applies { AnyBreadth, DimensionBreadth, TwoByBreadth, FourBy, Class6x, TimberBreadth };

struct SawnRule {
    std::string_view depth_text;
    Applies applies;
    StandardSizes sizes;
    // Breadths of this rule that have no next smaller depth.
    std::array<std::string_view, 5> no_smaller_for;
};

constexpr std::array<std::string_view, 6> kDimensionBreadths{"2x", "3x", "4x", "(2) 2x", "(3) 2x", "(4) 2x"};
constexpr std::array<std::string_view, 5> kTimberBreadths{"6x", "8x", "10x", "12x", "14x"};

constexpr std::array<SawnRule, 13> kSawnRules{{
    {"4", Applies::AnyBreadth, {3.5f, "6", 0.0f, ""}, {}},
    {"6", Applies::AnyBreadth, {5.5f, "8", 3.5f, "4"}, kTimberBreadths},
    {"8", Applies::DimensionBreadth, {7.25f, "10", 5.5f, "6"}, {}},
    {"8", Applies::Class6x, {7.5f, "10", 5.5f, "6"}, {"8x", "10x", "12x", "14x"}},
    {"10", Applies::DimensionBreadth, {9.25f, "12", 7.25f, "8"}, {}},
    {"10", Applies::Class6x, {9.5f, "12", 7.5f, "8"}, {"10x", "12x", "14x"}},
    {"12", Applies::DimensionBreadth, {11.25f, "14", 9.25f, "10"}, {}},
    {"12", Applies::Class6x, {11.5f, "14", 9.5f, "10"}, {"12x", "14x"}},
    {"14", Applies::TwoByBreadth, {13.25f, "", 11.25f, "12"}, {}},
    {"14", Applies::FourBy, {13.25f, "16", 11.25f, "12"}, {}},
    {"14", Applies::Class6x, {13.5f, "16", 11.5f, "12"}, {"14x"}},
    {"16", Applies::DimensionBreadth, {15.25f, "", 13.25f, "14"}, {}},
    {"16", Applies::TimberBreadth, {15.5f, "", 13.5f, "14"}, {}},
}};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& texts, std::string_view text)
{
    // An empty text never matches, so the empty slots that pad a no_smaller_for list cannot match
    // an empty breadth.
    return !text.empty() && std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool RuleApplies(Applies applies, const SizeEntry& entry)
{
    switch (applies) {
    case Applies::AnyBreadth: return true;
    case Applies::DimensionBreadth: return Contains(kDimensionBreadths, entry.breadth_text);
    // "4x" is left to the FourBy rule, which has "16" as its next larger, where the other
    // dimension breadths end at "14".
    case Applies::TwoByBreadth: return entry.breadth_text != "4x" && Contains(kDimensionBreadths, entry.breadth_text);
    case Applies::FourBy: return entry.breadth_text == "4x";
    case Applies::Class6x: return entry.size_class == "6x";
    case Applies::TimberBreadth: return Contains(kTimberBreadths, entry.breadth_text);
    }
    return false;
}

std::optional<StandardSizes> SawnSizes(const SizeEntry& entry)
{
    for (const SawnRule& rule : kSawnRules) {
        if (rule.depth_text != entry.depth_text || !RuleApplies(rule.applies, entry)) continue;
        StandardSizes sizes = rule.sizes;
        if (Contains(rule.no_smaller_for, entry.breadth_text)) {
            // Both the depth and the text are cleared, which keeps the 0 and empty "none" forms of
            // StandardSizes consistent.
            sizes.next_smaller_depth = 0;
            sizes.next_smaller_size_text = "";
        }
        return sizes;
    }
    return std::nullopt;
}

std::optional<StandardSizes> Unchained(std::span<const DepthStep> depths, std::string_view text)
{
    for (const DepthStep& step : depths) {
        // Listed depths have no neighbours: only the net depth is filled.
        if (step.text == text) return StandardSizes{step.depth, "", 0.0f, ""};
    }
    return std::nullopt;
}

// Next larger is the following entry, next smaller the preceding one;
// the first `no_smaller` entries have none.
std::optional<StandardSizes> Chained(std::span<const DepthStep> chain, std::string_view text, std::size_t no_smaller)
{
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i].text != text) continue;
        StandardSizes sizes{chain[i].depth, "", 0.0f, ""};
        if (i + 1 < chain.size()) sizes.next_larger_size_text = chain[i + 1].text;
        // Callers pass 1 or 2, so any i that passes this test is at least 1 and chain[i - 1]
        // exists.
        if (i >= no_smaller) {
            sizes.next_smaller_depth = chain[i - 1].depth;
            sizes.next_smaller_size_text = chain[i - 1].text;
        }
        return sizes;
    }
    return std::nullopt;
}

std::optional<StandardSizes> GlulamSizes(const SizeEntry& entry)
{
    const bool southern_pine =
        entry.southern_pine_group || (entry.custom_glulam_beams && entry.southern_pine_laminations);
    if (southern_pine) {
        // A Southern Pine depth missing from its own chain falls through to the general
        // glued-laminated chain.
        if (auto sizes = Chained(SouthernPineGlulamChain(), entry.depth_text, 1)) return sizes;
    }
    // "9" does not step down to "7-1/2".
    std::optional<StandardSizes> sizes = Chained(GlulamChain(), entry.depth_text, 2);
    // Only the next larger size is removed, so an "18" header can still step down.
    if (sizes && entry.glulam_headers && entry.depth_text == "18") sizes->next_larger_size_text = "";
    return sizes;
}

}  // namespace

std::optional<StandardSizes> FindStandardSizes(const SizeEntry& entry)
{
    if (auto sizes = SawnSizes(entry)) return sizes;
    // Custom timbers own their half-inch depths: a miss here tries nothing else.
    if (entry.custom_timbers) return Unchained(CustomTimberDepths(), entry.depth_text);
    // A "GLB" depth that neither chain lists still reaches the extra custom depths when that
    // option is on.
    if (entry.size_class == "GLB") {
        if (auto sizes = GlulamSizes(entry)) return sizes;
    }
    if (entry.custom_glulam_beams) return Unchained(CustomGlulamExtraDepths(), entry.depth_text);
    return std::nullopt;
}

void StoreStandardSizes(const StandardSizes& sizes, state::MemberSection& member, state::SizeSearchState& search)
{
    // Every field is written, empty texts included, so no next size of an earlier member survives.
    // The texts are copied into owned strings.
    member.depth = sizes.depth;
    search.next_larger_size_text = std::string(sizes.next_larger_size_text);
    search.next_smaller_depth = sizes.next_smaller_depth;
    search.next_smaller_size_text = std::string(sizes.next_smaller_size_text);
}

}  // namespace kelvorin::wood
