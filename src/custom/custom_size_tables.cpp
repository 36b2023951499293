/*
 * Answers whether a typed breadth and depth belong to the size tables "OK Test" uses. Each table
 * is a fixed array of texts searched for an exact match. The wood breadth check also reads the
 * form's breadth group options and SPG box, so its answer follows the form's current choices. The
 * other checks look at the texts alone.
 */
#include "custom/custom_size_tables.h"

#include <algorithm>
#include <array>
#include <string>

#include "custom/value_text.h"

namespace kelvorin::custom {
namespace {

// Linear search of a fixed table, true at the first equal text.
template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& texts, std::string_view text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool Chosen(forms::Form& form2, const char* option) { return form2.Ctl(option).Value() != 0; }

constexpr std::array<std::string_view, 4> kTwoBy{"2x", "(2) 2x", "(3) 2x", "(4) 2x"};
constexpr std::array<std::string_view, 4> kFourBy{"4x"};
constexpr std::array<std::string_view, 19> kTimbers{"5x",  "5-1/2x",  "6x",  "6-1/2x",  "7x",  "7-1/2x",  "8x",
                                                    "8-1/2x",  "9x",  "9-1/2x",  "10x", "10-1/2x", "11x", "11-1/2x",
                                                    "12x", "12-1/2x", "13x", "13-1/2x", "14x"};
constexpr std::array<std::string_view, 8> kGlulam{"3-1/8x",  "5-1/8x", "6-3/4x", "8-3/4x",
                                                  "10-3/4x", "3-1/2x", "5-1/2x", "7x"};
// Differs from kGlulam only in the fourth and fifth breadths: "8-1/2x" and "10-1/2x" in place of
// "8-3/4x" and "10-3/4x".
constexpr std::array<std::string_view, 8> kSouthernPineGlulam{"3-1/8x",  "5-1/8x", "6-3/4x", "8-1/2x",
                                                              "10-1/2x", "3-1/2x", "5-1/2x", "7x"};
constexpr std::array<std::string_view, 3> kGlulamHeaders{"3-1/2x", "5-1/2x", "7-1/4x"};

struct TimberPair {
    std::string_view breadth;
    std::array<std::string_view, 2> depths;
};
// Each timber breadth with the two depths that get the note: its own number and two more, so "8x"
// pairs with "8" and "10", but not with "12".
constexpr std::array<TimberPair, 5> kPostAndTimber{{{"6x", {"6", "8"}},
                                                    {"8x", {"8", "10"}},
                                                    {"10x", {"10", "12"}},
                                                    {"12x", {"12", "14"}},
                                                    {"14x", {"14", "16"}}}};

constexpr std::array<std::string_view, 19> kCustomSclBreadths{
    "1-1/4x", "(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x", "1-1/2x", "(2) 1-1/2x", "(3) 1-1/2x",
    "(4) 1-1/2x", "1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "2-1/2x", "2-5/8x",
    "2-11/16x", "3-1/2x", "5-1/4x", "5-1/2x", "7x"};
constexpr std::array<std::string_view, 16> kCustomSclDepths{"3-1/2",  "4-3/8",  "5-1/4",  "5-1/2", "7-1/4", "9-1/4",
                                                            "9-1/2",  "11-1/4", "11-1/2", "11-7/8", "14",   "16",
                                                            "18",     "20",     "22",     "24"};

}  // namespace

// A breadth passes when any chosen group's table holds it. With the timber group, a depth of
// exactly "Round" passes whatever the breadth. For glued-laminated beams SPG picks the table, so
// "8-1/2x" passes only with SPG checked and "8-3/4x" only without.
bool WoodBreadthAccepted(forms::Form& form2, std::string_view breadth, std::string_view depth)
{
    if (Chosen(form2, "Wid2x") && OneOf(kTwoBy, breadth)) return true;
    if (Chosen(form2, "Wid4x") && OneOf(kFourBy, breadth)) return true;
    if (Chosen(form2, "Wid6x") && (OneOf(kTimbers, breadth) || depth == "Round")) return true;
    if (Chosen(form2, "WidGLB")) {
        const bool southern_pine = form2.Ctl("SPG").IsChecked();
        if (OneOf(southern_pine ? kSouthernPineGlulam : kGlulam, breadth)) return true;
    }
    return Chosen(form2, "WidGLBHDR") && OneOf(kGlulamHeaders, breadth);
}

bool TimberDepthBelowBreadth(std::string_view breadth, std::string_view depth)
{
    // Breadths outside the timber table, such as "4x" or "3-1/8x", never count as below.
    if (!OneOf(kTimbers, breadth)) return false;
    // "6-1/2x" reads 6: the least depth is the breadth's whole number.
    const double least = TextValue(breadth);
    // With "8x" and depth "6", the least depth is 8 and 6 falls below it; depth "8" does not.
    return TextValue(depth) < least;
}

bool PostAndTimberPair(std::string_view breadth, std::string_view depth)
{
    return std::any_of(kPostAndTimber.begin(), kPostAndTimber.end(), [&](const TimberPair& pair) {
        return pair.breadth == breadth && OneOf(pair.depths, depth);
    });
}

bool CustomSclBreadth(std::string_view breadth) { return OneOf(kCustomSclBreadths, breadth); }

// Matches a breadth typed without its trailing "x": each table text loses its last character, so
// "(2) 1-3/4" matches "(2) 1-3/4x". Every table text is non-empty and ends in "x", so dropping one
// character stays in range.
bool CustomSclBareBreadth(std::string_view breadth)
{
    return std::any_of(kCustomSclBreadths.begin(), kCustomSclBreadths.end(), [&](std::string_view with_x) {
        return with_x.substr(0, with_x.size() - 1) == breadth;
    });
}

bool CustomSclDepth(std::string_view depth) { return OneOf(kCustomSclDepths, depth); }

}  // namespace kelvorin::custom
