/*
 * Looks up the posts-and-timbers Fb by exact match. The section must be one of the listed net
 * breadth and depth pairs, and the grade text must equal one of the listed names character for
 * character.
 */
#include "wood/posts_timbers_fb.h"

#include <array>
#include <utility>

namespace kelvorin::wood {
namespace {

struct GradeFb {
    std::string_view species;
    std::int16_t fb;
};

// The search is linear and the first matching name wins, so names must stay unique and spelled
// exactly as callers pass them.
constexpr std::array<GradeFb, 24> kPostsAndTimbersFb{{
    {"DF-L #1", 1200},
    {"DF-L #2", 750},
    {"HF #1", 975},
    {"HF #2", 575},
    {"DF North #1", 1200},
    {"DF North #2", 725},
    {"DF South #1", 1150},
    {"DF South #2", 675},
    {"SPF #1", 850},
    {"SPF #2", 500},
    {"SPF South #1", 800},
    {"SPF South #2", 475},
    {"Western Cedar #1", 875},
    {"Western Cedar #2", 550},
    {"Western Woods #1", 800},
    {"Western Woods #2", 475},
    {"Eastern Hem/Tam #1", 1050},
    {"Eastern Hem/Tam #2", 600},
    {"Eastern Spruce #1", 800},
    {"Eastern Spruce #2", 450},
    {"Red Oak #1", 1000},
    {"Red Oak #2", 575},
    {"White Oak #1", 1050},
    {"White Oak #2", 600},
}};

// Breadth and depth, net inches.
constexpr std::array<std::pair<float, float>, 10> kSections{{
    {5.5f, 5.5f},
    {5.5f, 7.5f},
    {7.5f, 7.5f},
    {7.5f, 9.5f},
    {9.5f, 9.5f},
    {9.5f, 11.5f},
    {11.5f, 11.5f},
    {11.5f, 13.5f},
    {13.5f, 13.5f},
    {13.5f, 15.5f},
}};

}  // namespace

// Float equality works because every listed dimension is an exact binary fraction. A computed
// value such as 5.499999 finds no match.
bool IsPostsAndTimbersSection(float breadth, float depth)
{
    for (const auto& [b, d] : kSections) {
        if (breadth == b && depth == d) return true;
    }
    return false;
}

std::optional<std::int16_t> PostsAndTimbersFb(std::string_view size_class, float breadth, float depth,
                                              std::string_view species)
{
    // The size class and the section must both match before any grade is read; e.g. 5.5 x 9.5 is
    // not listed and gets nothing.
    if (size_class != "6x" || !IsPostsAndTimbersSection(breadth, depth)) return std::nullopt;
    for (const GradeFb& grade : kPostsAndTimbersFb) {
        if (grade.species == species) return grade.fb;
    }
    return std::nullopt;
}

}  // namespace kelvorin::wood
