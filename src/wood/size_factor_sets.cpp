/*
 * Holds the size factor tables and the rule that picks one. ChooseSizeFactorSet maps group, grade
 * text and NDS edition to a SizeFactorSet. The enum's value indexes kSets, and SetSizeFactor reads
 * one factor from it by size class and depth text. The enum order and the row order of kSets must
 * therefore stay the same.
 */
#include "wood/size_factor_sets.h"

#include <array>
#include <cstddef>

namespace kelvorin::wood {
namespace {

constexpr std::array<std::string_view, 7> kDepthTexts{"4", "6", "8", "10", "12", "14", "16"};

struct SetFactors {
    std::array<float, 6> two_by;   // "4" to "14"
    std::array<float, 7> four_by;  // "4" to "16"
};

// In the order of SizeFactorSet. From NDS 2012 on, Southern Pine wider than
// 12 in. takes 0.9 times its 12-in. value, as the earlier sets already do.
constexpr std::array<SetFactors, 9> kSets{{
    {{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
    {{1.5f, 1.3f, 1.2f, 1.1f, 1.0f, 0.9f}, {1.5f, 1.3f, 1.3f, 1.2f, 1.1f, 1.0f, 1.0f}},
    {{1.1282f, 1.0256f, 0.9487f, 0.8205f, 0.7692f, 0.6923f},
     {1.1282f, 1.0256f, 1.04357f, 0.9025f, 0.84612f, 0.7615f, 0.7615f}},
    {{1.53846f, 1.282f, 1.230769f, 1.07692f, 1.0f, 0.9f},
     {1.53846f, 1.282f, 1.3538459f, 1.184612f, 1.1f, 0.9f, 0.9f}},
    {{1.2f, 1.08f, 1.0f, 0.84f, 0.8f, 0.72f}, {1.2f, 1.08f, 1.1f, 0.924f, 0.88f, 0.792f, 0.792f}},
    {{1.48f, 1.32f, 1.2f, 1.04f, 1.0f, 0.9f}, {1.48f, 1.32f, 1.32f, 1.144f, 1.1f, 0.9f, 0.9f}},
    {{1.257f, 1.1428f, 1.057f, 0.91428f, 0.85714f, 0.7714f},
     {1.257f, 1.1428f, 1.1627f, 1.0057f, 0.94285f, 0.8486f, 0.8486f}},
    {{1.48571f, 1.31428f, 1.2f, 1.05714f, 1.0f, 0.9f},
     {1.48571f, 1.31428f, 1.32f, 1.162854f, 1.1f, 0.9f, 0.9f}},
    {{1.487179f, 1.33333f, 1.23076f, 1.07692f, 1.0f, 0.9f},
     {1.487179f, 1.33333f, 1.353836f, 1.184612f, 1.1f, 0.9f, 0.9f}},
}};

bool From2012(const state::NdsEdition& nds)
{
    const std::optional<state::Nds> edition = nds.Current();
    // An edition that Current leaves empty counts as earlier than 2012.
    return edition && *edition >= state::Nds::E2012;
}

std::optional<std::size_t> DepthIndex(std::string_view depth_text, std::size_t count)
{
    // count limits the search: "2x" passes 6 and so never matches "16".
    for (std::size_t i = 0; i < count; ++i) {
        if (kDepthTexts[i] == depth_text) return i;
    }
    return std::nullopt;
}

}  // namespace

SizeFactorChoice ChooseSizeFactorSet(const SizeFactorGrade& grade, const state::NdsEdition& nds)
{
    using S = SizeFactorSet;
    // Checked first, so custom values with the reference box checked take Unity; without the box
    // they land on Standard at the next test when southern_pine_group is false.
    if (grade.custom_group && grade.custom_kind_flag) return {S::Unity, std::nullopt};
    if (!grade.southern_pine_group) return {S::Standard, std::nullopt};
    const bool recent = From2012(nds);
    if (grade.species == "So. Pine #2") {
        return recent ? SizeFactorChoice{S::SpNo2From2012, 1.4f} : SizeFactorChoice{S::SpNo2Earlier, std::nullopt};
    }
    if (grade.species == "So. Pine #1") {
        return recent ? SizeFactorChoice{S::SpNo1From2012, 1.6f} : SizeFactorChoice{S::SpNo1Earlier, std::nullopt};
    }
    if (grade.species == "Mixed So. Pine #2") return {recent ? S::MspNo2From2012 : S::MspNo2Earlier, std::nullopt};
    if (grade.species == "Mixed So. Pine #1") return {S::MspNo1, std::nullopt};
    // Any other Southern Pine text yields neither a set nor an E.
    return {};
}

std::optional<float> SetSizeFactor(SizeFactorSet set, std::string_view size_class, std::string_view depth_text)
{
    // Worked: Standard, "4x", "8" reads four_by[2] = 1.3; the same depth for "2x" gives two_by[2]
    // = 1.2.
    const SetFactors& factors = kSets[static_cast<std::size_t>(set)];
    if (size_class == "2x") {
        if (const auto i = DepthIndex(depth_text, factors.two_by.size())) return factors.two_by[*i];
    } else if (size_class == "4x") {
        if (const auto i = DepthIndex(depth_text, factors.four_by.size())) return factors.four_by[*i];
    }
    return std::nullopt;
}

}  // namespace kelvorin::wood
