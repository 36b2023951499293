// The breadth, depth and species checks of the member entry: the lists of
// texts each form accepts.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "wood/member_entry.h"

namespace kelvorin::wood {
namespace {

using Texts = std::span<const std::string_view>;

// Serves both forms: the custom 2x and 4x depths, and the first row of the selection form's sawn
// depth table.
constexpr auto kDimensionDepths = std::to_array<std::string_view>({"14", "12", "10", "8", "6", "4"});

// 5 to 20 in. in half inches.
constexpr auto kCustomTimberDepths = std::to_array<std::string_view>(
    {"5",      "5-1/2",  "6",      "6-1/2",  "7",      "7-1/2",  "8",      "8-1/2",  "9",      "9-1/2", "10",
     "10-1/2", "11",     "11-1/2", "12",     "12-1/2", "13",     "13-1/2", "14",     "14-1/2", "15",    "15-1/2",
     "16",     "16-1/2", "17",     "17-1/2", "18",     "18-1/2", "19",     "19-1/2", "20"});

// 6 to 54 in. in 1-1/2 in. laminations.
constexpr auto kGlulamDepths = std::to_array<std::string_view>(
    {"6",      "7-1/2",  "9",      "10-1/2", "12",     "13-1/2", "15",     "16-1/2", "18",     "19-1/2", "21",
     "22-1/2", "24",     "25-1/2", "27",     "28-1/2", "30",     "31-1/2", "33",     "34-1/2", "36",     "37-1/2",
     "39",     "40-1/2", "42",     "43-1/2", "45",     "46-1/2", "48",     "49-1/2", "51",     "52-1/2", "54"});

// 9-5/8 to 30-1/4 in. in 1-3/8 in. Southern Pine laminations.
constexpr auto kSouthernPineGlulamDepths =
    std::to_array<std::string_view>({"9-5/8", "11", "12-3/8", "13-3/4", "15-1/8", "16-1/2", "17-7/8", "19-1/4",
                                     "20-5/8", "22", "23-3/8", "24-3/4", "26-1/8", "27-1/2", "28-7/8", "30-1/4"});

// Depths of engineered headers and beams that the custom form also takes.
constexpr auto kCustomGlulamExtras =
    std::to_array<std::string_view>({"7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16"});

constexpr auto kGlulamHeaderDepths =
    std::to_array<std::string_view>({"6", "7-1/2", "9", "10-1/2", "12", "13-1/2", "15", "16-1/2", "18"});

// Half-inch breadths from 5x to 13-1/2x, leaving out 6x, 8x, 10x, 12x and 14x. 14x and 12x are
// accepted by their own clause; the others pass only if a breadth label carries them.
constexpr auto kCustomTimberBreadths =
    std::to_array<std::string_view>({"13-1/2x", "13x", "12-1/2x", "11-1/2x", "11x", "10-1/2x", "9-1/2x", "9x", "8-1/2x",
                                     "7-1/2x", "7x", "6-1/2x", "5-1/2x", "5x"});

// These SR grades count only with a 6x, 8x or 10x breadth, even when no grade row shows them.
constexpr auto kSouthernPineTimberGrades = std::to_array<std::string_view>({"So. Pine #2 SR", "So. Pine #1 SR"});

// Comparison is exact. The initializer_list overload lets a braced list of literals be tested in
// place, since a braced list does not convert to the span.
bool In(Texts texts, std::string_view text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

bool In(std::initializer_list<std::string_view> texts, std::string_view text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool CustomBreadthPasses(const CustomEntry& e)
{
    // Any one clause is enough. Breadth labels count only while Glu-Lam beams is unset, and LabG
    // captions only while it is set. The last clause tests the depth, not the breadth: with
    // timbers set and a depth of "Round", any breadth text passes, even an empty one.
    return (!e.glulam_beams && In(e.breadth_labels, e.breadth)) || (e.glulam_beams && In(e.glulam_labels, e.breadth)) ||
           (e.glulam_headers && In({"7-1/4x", "5-1/2x", "3-1/2x"}, e.breadth)) ||
           (e.timbers && In({"14x", "12x"}, e.breadth)) ||
           (e.glulam_beams && In({"7x", "5-1/2x", "3-1/2x"}, e.breadth)) ||
           (e.timbers && In(kCustomTimberBreadths, e.breadth)) || (e.timbers && e.depth == "Round");
}

bool CustomDepthPasses(const CustomEntry& e)
{
    // The options are not exclusive: each rule is tried in turn and any match accepts the depth.
    // The extra 4x rule adds "16", which 2x does not get.
    if ((e.two_by || e.four_by) && In(kDimensionDepths, e.depth)) return true;
    if (e.four_by && e.depth == "16") return true;
    if (e.timbers && In(kCustomTimberDepths, e.depth)) return true;
    // A round timber accepts any depth text.
    if (e.timbers && e.round) return true;
    if (e.glulam_beams && !e.southern_pine_laminations) {
        if (In(kGlulamDepths, e.depth) || In(kCustomGlulamExtras, e.depth)) return true;
    }
    if (e.glulam_beams && e.southern_pine_laminations) {
        // Southern Pine laminations replace the standard lamination list. For example, "12" with
        // SPG set is refused here, because it is in neither the Southern Pine list nor the extras;
        // only the header rule below could still accept it.
        if (In(kSouthernPineGlulamDepths, e.depth) || In(kCustomGlulamExtras, e.depth) ||
            In({"18", "19-1/2"}, e.depth)) {
            return true;
        }
    }
    return e.glulam_headers && In(kGlulamHeaderDepths, e.depth);
}

bool SpeciesBreadthPasses(const SpeciesEntry& e)
{
    // A breadth passes if any sawn or glulam heading shows it. "3x", "14x" and "12x" pass even
    // when no heading shows them.
    return In(e.sawn_headings, e.breadth) || In(e.glulam_headings, e.breadth) || In({"3x", "14x", "12x"}, e.breadth);
}

bool SpeciesPasses(const SpeciesEntry& e)
{
    if (In({"10x", "8x", "6x"}, e.breadth) && In(kSouthernPineTimberGrades, e.species)) return true;
    return In(e.grade_rows, e.species);
}

// The sawn depths each breadth takes, in the order they are tested.
struct SawnDepths {
    Texts breadths;
    Texts depths;
};

constexpr auto kDimensionBreadths = std::to_array<std::string_view>({"4x", "(4) 2x", "(3) 2x", "(2) 2x", "3x", "2x"});
constexpr auto k4x = std::to_array<std::string_view>({"4x"});
constexpr auto k16 = std::to_array<std::string_view>({"16"});
constexpr auto k6x = std::to_array<std::string_view>({"6x"});
constexpr auto k6xDepths = std::to_array<std::string_view>({"14", "12", "10", "8", "6", "16"});
constexpr auto k8x = std::to_array<std::string_view>({"8x"});
constexpr auto k8xDepths = std::to_array<std::string_view>({"14", "12", "10", "8", "16"});
constexpr auto k10x = std::to_array<std::string_view>({"10x"});
constexpr auto k10xDepths = std::to_array<std::string_view>({"14", "12", "10", "16"});
constexpr auto k12x = std::to_array<std::string_view>({"12x"});
constexpr auto k12xDepths = std::to_array<std::string_view>({"14", "12", "16"});
constexpr auto k14x = std::to_array<std::string_view>({"14x"});
constexpr auto k14xDepths = std::to_array<std::string_view>({"14", "16"});

// Rows are tried in order: the breadth must be in a row and the depth in that same row. For
// example, "4x" with "4" matches row 0 and "4x" with "16" matches row 1, while "8x" with "6"
// matches no row.
constexpr std::array<SawnDepths, 7> kSawnDepths{{
    {kDimensionBreadths, kDimensionDepths},
    {k4x, k16},
    {k6x, k6xDepths},
    {k8x, k8xDepths},
    {k10x, k10xDepths},
    {k12x, k12xDepths},
    {k14x, k14xDepths},
}};

bool SpeciesDepthPasses(const SpeciesEntry& e)
{
    for (const SawnDepths& row : kSawnDepths) {
        if (In(row.breadths, e.breadth) && In(row.depths, e.depth)) return true;
    }
    // Only a breadth shown on a glulam heading reaches the lamination lists. Neither list includes
    // the custom extras.
    if (!In(e.glulam_headings, e.breadth)) return false;
    return In(e.southern_pine_group ? Texts(kSouthernPineGlulamDepths) : Texts(kGlulamDepths), e.depth);
}

}  // namespace

std::optional<EntryRefusal> ValidateCustomEntry(const CustomEntry& entry)
{
    // Breadth is checked before depth, so a member wrong in both is refused for its breadth.
    if (!CustomBreadthPasses(entry)) return EntryRefusal::CustomBreadth;
    if (!CustomDepthPasses(entry)) return EntryRefusal::CustomDepth;
    return std::nullopt;
}

std::optional<EntryRefusal> ValidateSpeciesEntry(const SpeciesEntry& entry)
{
    // Breadth, then species, then depth; the first check that fails decides which refusal is
    // returned.
    if (!SpeciesBreadthPasses(entry)) return EntryRefusal::Breadth;
    if (!SpeciesPasses(entry)) return EntryRefusal::Species;
    if (!SpeciesDepthPasses(entry)) return EntryRefusal::Depth;
    return std::nullopt;
}

}  // namespace kelvorin::wood
