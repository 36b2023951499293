/*
 * Holds the size tables the picker lists and turns list positions into net sizes. Sawn breadths
 * and depths are fixed arrays, and a sawn depth's net size depends on which breadth is chosen.
 * Glued-laminated breadths are fixed per species, while depths are computed as whole laminations
 * in eighths of an inch and written both as a fraction item and as a decimal.
 */
#include "notch/std_sizes_tables.h"

#include <array>
#include <numeric>

#include "numbers/number_text.h"

namespace kelvorin::notch {
namespace {

constexpr std::array<SizeItem, 9> kSawnBreadths{{{"    2x", "1.5"},
                                                 {"    3x", "2.5"},
                                                 {"    4x", "3.5"},
                                                 {"    6x", "5.5"},
                                                 {"    8x", "7.5"},
                                                 {"   10x", "9.5"},
                                                 {"   12x", "11.5"},
                                                 {"   14x", "13.5"},
                                                 {"   16x", "15.5"}}};

struct SawnDepth {
    const char* item;
    const char* dimension_net;  // 2x to 4x
    const char* timber_net;     // 6x and wider
};
// Each depth has its list item, then the net for dimension breadths and for timber breadths; these
// differ only from 8 to 16 nominal, so 8 gives 7.25 under a 4x and 7.5 under a 6x.
constexpr std::array<SawnDepth, 11> kSawnDepths{{{"    4", "3.5", "3.5"},
                                                {"    6", "5.5", "5.5"},
                                                {"    8", "7.25", "7.5"},
                                                {"   10", "9.25", "9.5"},
                                                {"   12", "11.25", "11.5"},
                                                {"   14", "13.25", "13.5"},
                                                {"   16", "15.25", "15.5"},
                                                {"   18", "17.5", "17.5"},
                                                {"   20", "19.5", "19.5"},
                                                {"   22", "21.5", "21.5"},
                                                {"   24", "23.5", "23.5"}}};
// SawnNetDepth compares the breadth position against this, so it must stay the position of the
// last dimension breadth in kSawnBreadths.
constexpr int kLastDimensionBreadth = 2;  // "    4x"

constexpr std::array<SizeItem, 9> kNonSouthernPineBreadths{{{"   2-1/2x", "2.5"},
                                                            {"   3-1/8x", "3.125"},
                                                            {"   3-1/2x", "3.5"},
                                                            {"   5-1/8x", "5.125"},
                                                            {"   5-1/2x", "5.5"},
                                                            {"   6-3/4x", "6.75"},
                                                            {"   8-3/4x", "8.75"},
                                                            {"   10-3/4x", "10.75"},
                                                            {"   12-3/4x", "12.75"}}};
constexpr std::array<SizeItem, 10> kSouthernPineBreadths{{{"   2-1/2x", "2.5"},
                                                          {"   3x", "3"},
                                                          {"   3-1/8x", "3.125"},
                                                          {"   3-1/2x", "3.5"},
                                                          {"   5x", "5"},
                                                          {"   5-1/8x", "5.125"},
                                                          {"   5-1/2x", "5.5"},
                                                          {"   6-3/4x", "6.75"},
                                                          {"   8-1/2x", "8.5"},
                                                          {"   10-1/2x", "10.5"}}};

// A depth in eighths of an inch as the list writes it: "   9-5/8".
std::string DepthItem(int eighths)
{
    // Whole inches are eighths / 8, and the remainder is reduced by its gcd with 8: 77 eighths
    // gives "   9-5/8", and 84 gives 10 with 4/8 reduced to "-1/2".
    std::string item = "   " + std::to_string(eighths / 8);
    const int rest = eighths % 8;
    if (rest != 0) {
        const int common = std::gcd(rest, 8);
        item += "-" + std::to_string(rest / common) + "/" + std::to_string(8 / common);
    }
    return item;
}

}  // namespace

std::span<const SizeItem> SawnBreadths() { return kSawnBreadths; }

std::vector<std::string> SawnDepthItems()
{
    std::vector<std::string> items;
    for (const SawnDepth& depth : kSawnDepths) items.emplace_back(depth.item);
    return items;
}

std::string SawnNetDepth(int depthPosition, int breadthPosition)
{
    // A position of -1, a list with nothing chosen, falls out of range here and gives an empty
    // text.
    if (depthPosition < 0 || depthPosition >= static_cast<int>(kSawnDepths.size())) return "";
    if (breadthPosition < 0 || breadthPosition >= static_cast<int>(kSawnBreadths.size())) return "";
    const SawnDepth& depth = kSawnDepths[static_cast<std::size_t>(depthPosition)];
    return breadthPosition <= kLastDimensionBreadth ? depth.dimension_net : depth.timber_net;
}

std::span<const SizeItem> GlulamBreadths(GlulamSpecies species)
{
    if (species == GlulamSpecies::SouthernPine) return kSouthernPineBreadths;
    return kNonSouthernPineBreadths;
}

GlulamDepth GlulamDepthAt(GlulamSpecies species, int position)
{
    // Laminations in eighths: 1-1/2 in. from 6 in., or 1-3/8 in. from 5-1/2 in.
    const bool southern = species == GlulamSpecies::SouthernPine;
    // Position p is 48 + 12p eighths for non-southern pine and 44 + 11p for southern pine:
    // position 2 gives 72 eighths, 9 in., or 66 eighths, 8-1/4 in.
    const int eighths = (southern ? 44 : 48) + (southern ? 11 : 12) * position;
    return {DepthItem(eighths), numbers::DoubleText(eighths / 8.0)};
}

std::vector<GlulamDepth> GlulamDepths(GlulamSpecies species, int count)
{
    std::vector<GlulamDepth> depths;
    // Each entry is one lamination deeper than the last: 33 non-southern-pine entries end at 48 +
    // 12 × 32 = 432 eighths, 54 in.
    for (int i = 0; i < count; ++i) depths.push_back(GlulamDepthAt(species, i));
    return depths;
}

}  // namespace kelvorin::notch
