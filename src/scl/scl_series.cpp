/*
 * Holds the fixed SCL product data in constexpr tables and answers lookups by a linear search over
 * them, matching texts exactly. A breadth text maps to inches through one table. A depth text is
 * looked for in three places, in order: the product's single-breadth odd depths, then the
 * product's own ascending series (picked by product number, and for product 22 also by breadth
 * text), then the general series. The neighbours of a found depth come from the same series it was
 * found in. Size factor exponents, self-weight factors, repetitive factors and the volume-factor
 * set are switches on the product number, and no function keeps any state.
 */
#include "scl/scl_series.h"

#include <array>
#include <span>

namespace kelvorin::scl {
namespace {

// Pairs a text, which must match whole and exactly, with its value in inches; the views point at
// string literals, so the tables need no storage of their own.
struct SizeText {
    std::string_view text;
    float inches;
};

// Several texts share one breadth, for example "(2) 1-3/4x" and "3-1/2x" are both 3.5 in. The
// search goes by text, so the order of the rows does not matter, and a text that is not listed
// gives no value.
constexpr std::array<SizeText, 21> kSclBreadthTable{{
    {"1-1/4x", 1.25f},     {"1-1/2x", 1.5f},      {"1-3/4x", 1.75f},     {"(2) 1-1/4x", 2.5f},
    {"2-1/2x", 2.5f},      {"2-5/8x", 2.625f},    {"2-11/16x", 2.6875f}, {"(2) 1-1/2x", 3.0f},
    {"(2) 1-3/4x", 3.5f},  {"3-1/2x", 3.5f},      {"(3) 1-1/4x", 3.75f}, {"(3) 1-1/2x", 4.5f},
    {"(4) 1-1/4x", 5.0f},  {"(3) 1-3/4x", 5.25f}, {"5-1/4x", 5.25f},     {"5-1/2x", 5.5f},
    {"(4) 1-1/2x", 6.0f},  {"6-3/4x", 6.75f},     {"(4) 1-3/4x", 7.0f},  {"7x", 7.0f},
    {"8-3/4x", 8.75f},
}};

// The depth series, each in ascending order.
constexpr SizeText k3_1_2{"3-1/2", 3.5f}, k4_3_8{"4-3/8", 4.375f}, k5_1_4{"5-1/4", 5.25f}, k5_1_2{"5-1/2", 5.5f},
    k6{"6", 6.0f}, k7_1_4{"7-1/4", 7.25f}, k7_1_2{"7-1/2", 7.5f}, k8_5_8{"8-5/8", 8.625f}, k9{"9", 9.0f},
    k9_1_4{"9-1/4", 9.25f}, k9_1_2{"9-1/2", 9.5f}, k10_1_2{"10-1/2", 10.5f}, k11_1_4{"11-1/4", 11.25f},
    k11_1_2{"11-1/2", 11.5f}, k11_7_8{"11-7/8", 11.875f}, k12{"12", 12.0f}, k13_1_2{"13-1/2", 13.5f},
    k14{"14", 14.0f}, k15{"15", 15.0f}, k16{"16", 16.0f}, k16_1_2{"16-1/2", 16.5f}, k18{"18", 18.0f},
    k19_1_2{"19-1/2", 19.5f}, k20{"20", 20.0f}, k21{"21", 21.0f}, k22{"22", 22.0f}, k22_1_2{"22-1/2", 22.5f},
    k24{"24", 24.0f}, k26{"26", 26.0f}, k28{"28", 28.0f}, k30{"30", 30.0f};

// The fallback series, searched for every product whose own series lacks the text or which has no
// own series at all.
constexpr std::array kGeneral{k5_1_2, k7_1_4, k9_1_4, k9_1_2, k11_1_4, k11_7_8, k14, k16, k18, k20, k22, k24};
constexpr std::array kSeries1{k3_1_2, k5_1_2, k7_1_4, k9_1_4, k9_1_2, k11_1_4, k11_7_8,
                              k14,    k16,    k18,    k20,    k22,    k24};
constexpr std::array kSeries2{k4_3_8, k5_1_2, k7_1_4, k8_5_8, k9_1_4, k11_1_4};
constexpr std::array kSeries3{k9_1_4, k9_1_2, k11_1_4, k11_7_8, k14, k16};
constexpr std::array kSeries4{k9_1_2, k11_7_8, k14, k16, k18};
constexpr std::array kSeries5{k5_1_2, k7_1_4, k9_1_4, k9_1_2, k11_1_4, k11_7_8, k14, k16, k18, k24};
constexpr std::array kSeries6{k3_1_2, k4_3_8, k5_1_2, k7_1_4, k9_1_4, k9_1_2, k11_1_4, k11_7_8, k14, k16, k18};
constexpr std::array kSeries7{k9_1_2, k11_7_8, k14, k16};
constexpr std::array kSeries8{k9_1_2, k11_7_8, k14, k16, k18, k20, k22, k24, k26, k28, k30};
// The custom products' series holds every depth the custom values form
// lets through for them ("3-1/2", "5-1/4" and "11-1/2" included), so that
// none of them is checked with another member's depth.
constexpr std::array kSeries9{k3_1_2, k4_3_8,  k5_1_4,  k5_1_2, k7_1_4, k8_5_8, k9_1_4, k9_1_2, k11_1_4,
                              k11_1_2, k11_7_8, k14,     k16,    k18,    k20,    k22,    k24};
// Used only by product 25; it holds half-inch and odd steps such as "6", "9" and "13-1/2" that no
// other series has.
constexpr std::array kSeries10{k6,  k7_1_2,  k9,  k9_1_4,  k9_1_2, k10_1_2, k11_1_4, k11_7_8, k12,
                               k13_1_2, k14, k15, k16_1_2, k18,    k19_1_2, k21,     k22_1_2, k24};

using Series = std::span<const SizeText>;

// Products 0 to 6, and any number not listed, get no own series and so use only kGeneral. Product
// 22 depends on breadth: "3-1/2x" shares kSeries4, "5-1/2x" and "7x" use kSeries8, and any other
// breadth falls through to kGeneral.
std::optional<Series> OwnSeries(std::int16_t product, std::string_view breadth_text)
{
    switch (product) {
    case 7: case 8: case 9: case 20: case 21: return Series(kSeries1);
    case 10: return Series(kSeries2);
    case 11: case 12: return Series(kSeries3);
    case 13: case 14: case 15: return Series(kSeries4);
    case 16: case 17: return Series(kSeries5);
    case 18: return Series(kSeries6);
    case 19: return Series(kSeries7);
    case 22:
        if (breadth_text == "3-1/2x") return Series(kSeries4);
        if (breadth_text == "5-1/2x" || breadth_text == "7x") return Series(kSeries8);
        return std::nullopt;
    case 23: case 24: return Series(kSeries9);
    case 25: return Series(kSeries10);
    default: return std::nullopt;
    }
}

// Depths a product is made in at one breadth only, below that breadth's
// series. Such a depth can be checked and steps up into the series, but no
// depth steps down to it: the size buttons never show it ("OK Calc" takes
// it off them), so a button must not come down to it and end empty.
struct OddDepthRow {
    std::int16_t product;
    std::string_view breadth_text;
    SizeText depth;
    std::string_view next_larger_text;
};

constexpr std::array kOddDepths{
    OddDepthRow{1, "5-1/4x", k5_1_4, "5-1/2"},
};

// All three texts must match. The result keeps next_smaller_depth at 0 and next_smaller_text
// empty, so nothing can step down from an odd depth. For example, product 1 at "5-1/4x" with
// "5-1/4" gives 5.25 in., with "5-1/2" as the next larger depth.
std::optional<SclDepth> FindOddDepth(std::int16_t product, std::string_view breadth_text,
                                     std::string_view depth_text)
{
    for (const OddDepthRow& odd : kOddDepths) {
        if (odd.product != product || odd.breadth_text != breadth_text || odd.depth.text != depth_text) continue;
        SclDepth found;
        found.depth = odd.depth.inches;
        found.next_larger_text = std::string(odd.next_larger_text);
        return found;
    }
    return std::nullopt;
}

// The neighbours are the entries on either side of the match in the same series. The first entry
// has no smaller one (0 and an empty text) and the last has no larger one. For example, "8-5/8" in
// kSeries2 gives 8.625, with "9-1/4" larger and 7.25 "7-1/4" smaller.
std::optional<SclDepth> FindIn(Series series, std::string_view depth_text)
{
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i].text != depth_text) continue;
        SclDepth found;
        found.depth = series[i].inches;
        if (i + 1 < series.size()) found.next_larger_text = series[i + 1].text;
        if (i > 0) {
            found.next_smaller_depth = series[i - 1].inches;
            found.next_smaller_text = series[i - 1].text;
        }
        return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> SclBreadthInches(std::string_view breadth_text)
{
    for (const SizeText& entry : kSclBreadthTable) {
        if (entry.text == breadth_text) return entry.inches;
    }
    return std::nullopt;
}

std::optional<SclDepth> SclDepthLookup(std::int16_t product, std::string_view breadth_text,
                                       std::string_view depth_text)
{
    // The odd depth is tried first, so product 1 at "5-1/4x" gets its own row. The own series
    // comes before the general one, so the neighbours follow the product's series. If the own
    // series lacks the text, the neighbours come from kGeneral: product 10 asking for "14" gets
    // 14, with "16" larger and 11.875 "11-7/8" smaller.
    if (std::optional<SclDepth> odd = FindOddDepth(product, breadth_text, depth_text)) return odd;
    if (const std::optional<Series> own = OwnSeries(product, breadth_text)) {
        if (auto found = FindIn(*own, depth_text)) return found;
    }
    return FindIn(Series(kGeneral), depth_text);
}

std::optional<double> SclSizeFactorExponent(std::int16_t product, double depth)
{
    switch (product) {
    case 0: case 1: case 3: case 4: return 1.0 / 9.0;
    case 2: case 17: return 0.136;
    case 5: return 1.0 / 5.0;
    case 6: return depth >= 12.0 ? 0.2 : 0.125;
    case 7: case 8: case 9: return depth >= 12.0 ? 1.0 / 7.0 : 1.0 / 9.0;
    case 10: case 11: case 12: return 0.092;
    case 16: case 18: case 19: return 0.111111;
    case 20: case 21: return 0.125;
    default: return std::nullopt;
    }
}

bool SclIsCustomProduct(std::int16_t product) { return product == 23 || product == 24; }

// Product numbers not named in the switch but within 0 to 25 (0 to 2 and 15 to 22) share 0.25694.
// kNoProduct and any number above 25 give none.
std::optional<float> SclSelfWeightFactor(std::int16_t product)
{
    switch (product) {
    case 3: case 4: return 0.3125f;
    case 5: case 6: case 10: case 11: case 12: return 0.2638884f;
    case 7: case 8: case 9: return 0.25f;
    case 13: case 14: case 25: return 0.2430555f;
    case 23: case 24: return 0.2604f;
    default: break;
    }
    if (product < 0 || product > 25) return std::nullopt;
    return 0.25694f;  // 0 to 2, 15 to 22
}

// Without repetitive use every product gets 1. With it, products 13, 14, 15 and 22 still get 1 and
// all others get 1.04.
float SclRepetitiveFactor(std::int16_t product, bool repetitive_use)
{
    if (!repetitive_use) return 1.0f;
    const bool stays_one = product == 13 || product == 14 || product == 15 || product == 22;
    return stays_one ? 1.0f : 1.04f;
}

// These five are products that SclSizeFactorExponent gives no exponent.
bool SclUsesVolumeFactor(std::int16_t product)
{
    return product == 13 || product == 14 || product == 15 || product == 22 || product == 25;
}

}  // namespace kelvorin::scl
