/*
 * Finds CF and the CF of the next smaller depth by size class: "2x" and "4x" read the chosen set,
 * and "6x" reads the timber column. A later match overrides an earlier one, with "GLB" last.
 * Depths match by exact text, so the next smaller depth is the list entry before.
 */
#include "wood/size_factor.h"

#include <array>
#include <cstddef>

#include "wood/timber_size_factors.h"

namespace kelvorin::wood {
namespace {

constexpr std::array<std::string_view, 7> kDimensionDepths{"4", "6", "8", "10", "12", "14", "16"};
constexpr std::array<std::string_view, 6> kTimberDepths{"6", "8", "10", "12", "14", "16"};

struct TimberBreadth {
    float breadth;
    std::string_view first_depth;  // the shallowest depth of that breadth
};
constexpr std::array<TimberBreadth, 5> kTimberBreadths{{
    {5.5f, "6"},
    {7.5f, "8"},
    {9.5f, "10"},
    {11.5f, "12"},
    {13.5f, "14"},
}};

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& texts, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (texts[i] == text) return i;
    }
    return std::nullopt;
}

std::optional<SizeFactors> DimensionFactors(SizeFactorSet set, const SizedMember& member)
{
    const std::optional<float> cf = SetSizeFactor(set, member.size_class, member.depth_text);
    if (!cf) return std::nullopt;
    // The dereference relies on SetSizeFactor having found the text in the same "4" to "16" list.
    // Worked: Standard set, "2x" "10" gives CF 1.1, and the smaller "8" gives 1.2.
    const std::size_t i = *IndexOf(kDimensionDepths, member.depth_text);
    if (i == 0) return SizeFactors{*cf, *cf};
    return SizeFactors{*cf, *SetSizeFactor(set, member.size_class, kDimensionDepths[i - 1])};
}

std::optional<SizeFactors> TimberFactors(const SizedMember& member)
{
    for (const TimberBreadth& timber : kTimberBreadths) {
        // Breadths must match exactly. Breadth 7.5 with "10" takes "10" and, as smaller, "8"; with
        // "8" it is the breadth's first depth and takes its own factor for both.
        if (member.breadth != timber.breadth) continue;
        const std::optional<std::size_t> i = IndexOf(kTimberDepths, member.depth_text);
        if (!i) return std::nullopt;
        const float cf = *TimberColumnFactor(member.depth_text);
        if (*i == 0 || member.depth_text == timber.first_depth) return SizeFactors{cf, cf};
        return SizeFactors{cf, *TimberColumnFactor(kTimberDepths[*i - 1])};
    }
    return std::nullopt;
}

}  // namespace

std::optional<SizeFactors> LookUpSizeFactor(std::optional<SizeFactorSet> set, const SizedMember& member)
{
    std::optional<SizeFactors> factors;
    if (member.size_class == "2x" || member.size_class == "4x") {
        if (set) factors = DimensionFactors(*set, member);
    } else if (member.size_class == "6x") {
        factors = TimberFactors(member);
    }
    // A custom depth outside the list leaves whatever was found above.
    if (member.custom_timber_option) {
        if (const std::optional<float> cf = CustomTimberDepthFactor(member.depth)) factors = SizeFactors{*cf, *cf};
    }
    // Checked last, so "GLB" gets 1.0 for both even when the custom option matched.
    if (member.size_class == "GLB") factors = SizeFactors{1.0f, 1.0f};
    return factors;
}

}  // namespace kelvorin::wood
