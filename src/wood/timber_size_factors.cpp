/*
 * Two lookups of a timber size factor. The standard column is keyed by nominal depth text. Custom
 * timbers are keyed by net depth: each half inch from 4.5 to 12 gives 1.0, and deeper ones read a
 * table.
 */
#include "wood/timber_size_factors.h"

#include <array>
#include <utility>

namespace kelvorin::wood {
namespace {

constexpr std::array<std::pair<std::string_view, float>, 6> kTimberColumn{{
    {"6", 1.0f},
    {"8", 1.0f},
    {"10", 1.0f},
    {"12", 1.0f},
    {"14", 0.983f},
    {"16", 0.968f},
}};

// Net depths above 12 in.; from 4.5 to 12 in. the factor is 1.0.
constexpr std::array<std::pair<float, float>, 16> kDeepCustomTimbers{{
    {12.5f, 0.99547f},
    {13.0f, 0.99114f},
    {13.5f, 0.98699f},
    {14.0f, 0.98301f},
    {14.5f, 0.97919f},
    {15.0f, 0.97551f},
    {15.5f, 0.97196f},
    {16.0f, 0.96854f},
    {16.5f, 0.96523f},
    {17.0f, 0.962038f},
    {17.5f, 0.95894f},
    {18.0f, 0.955948f},
    {18.5f, 0.95304f},
    {19.0f, 0.95022f},
    {19.5f, 0.94748f},
    {20.0f, 0.94482f},
}};

}  // namespace

std::optional<float> TimberColumnFactor(std::string_view depth_text)
{
    for (const auto& [text, factor] : kTimberColumn) {
        // The text is compared exactly, so "14 " with a trailing space finds nothing.
        if (text == depth_text) return factor;
    }
    return std::nullopt;
}

std::optional<float> CustomTimberDepthFactor(float depth)
{
    // Half-inch steps are exact in binary, so exact comparison is sound.
    for (float d = 4.5f; d <= 12.0f; d += 0.5f) {
        if (depth == d) return 1.0f;
    }
    for (const auto& [d, factor] : kDeepCustomTimbers) {
        if (depth == d) return factor;
    }
    return std::nullopt;
}

}  // namespace kelvorin::wood
