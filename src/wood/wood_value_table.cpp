/*
 * Holds the constant table of reference design values and finds rows by exact size class and
 * species text. A compile-time check proves that no two rows share a size class and species pair,
 * so the linear search in FindWoodValueRow can return the first match it meets. LookUpWoodValues
 * wraps that search and picks the Fv column by the NDS edition in force. Fb and Fv become float,
 * while Fc-perp keeps its integer type. An empty result passes straight through, so the caller can
 * refuse the member instead of keeping earlier values.
 */
#include "wood/wood_value_table.h"

#include <array>

namespace kelvorin::wood {
namespace {

using state::WoodValueRow;

// Size class, species and grade, Fv, Fv under NDS 1997, Fc-perp, Fb, E.
constexpr std::array<WoodValueRow, kWoodValueRows> kRows{{
    {"2x", "HF #2", 150, 75, 405, 850, 1.3f},
    {"4x", "HF #2", 150, 75, 405, 850, 1.3f},
    {"6x", "HF #2", 140, 70, 405, 675, 1.1f},
    {"2x", "HF #1", 150, 75, 405, 975, 1.5f},
    {"4x", "HF #1", 150, 75, 405, 975, 1.5f},
    {"6x", "HF #1", 140, 70, 405, 1050, 1.3f},
    {"2x", "DF-L #2", 180, 95, 625, 900, 1.6f},
    {"4x", "DF-L #2", 180, 95, 625, 900, 1.6f},
    {"6x", "DF-L #2", 170, 85, 625, 875, 1.3f},
    {"2x", "DF-L #1", 180, 95, 625, 1000, 1.7f},
    {"4x", "DF-L #1", 180, 95, 625, 1000, 1.7f},
    {"6x", "DF-L #1", 170, 85, 625, 1350, 1.6f},
    {"GLB", "GLB 16F-V2 HF/HF", 195, 155, 500, 1600, 1.4f},
    {"GLB", "GLB 24F-V4 DF/DF", 240, 190, 650, 2400, 1.8f},
    {"2x", "DF South #2", 180, 90, 520, 825, 1.2f},
    {"4x", "DF South #2", 180, 90, 520, 825, 1.2f},
    {"6x", "DF South #2", 165, 85, 520, 825, 1.0f},
    {"2x", "DF South #1", 180, 90, 520, 925, 1.3f},
    {"4x", "DF South #1", 180, 90, 520, 925, 1.3f},
    {"6x", "DF South #1", 165, 85, 520, 1300, 1.2f},
    {"2x", "DF North #2", 180, 95, 625, 850, 1.6f},
    {"4x", "DF North #2", 180, 95, 625, 850, 1.6f},
    {"6x", "DF North #2", 170, 85, 625, 875, 1.3f},
    {"2x", "DF North #1", 180, 95, 625, 850, 1.6f},
    {"4x", "DF North #1", 180, 95, 625, 850, 1.6f},
    {"6x", "DF North #1", 170, 85, 625, 1300, 1.6f},
    {"2x", "SPF South #2", 135, 70, 335, 775, 1.1f},
    {"4x", "SPF South #2", 135, 70, 335, 775, 1.1f},
    {"6x", "SPF South #2", 125, 65, 335, 575, 1.0f},
    {"2x", "SPF South #1", 135, 70, 335, 875, 1.2f},
    {"4x", "SPF South #1", 135, 70, 335, 875, 1.2f},
    {"6x", "SPF South #1", 125, 65, 335, 900, 1.2f},
    {"2x", "SPF #2", 135, 70, 425, 875, 1.4f},
    {"4x", "SPF #2", 135, 70, 425, 875, 1.4f},
    {"6x", "SPF #2", 125, 65, 425, 600, 1.0f},
    {"2x", "SPF #1", 135, 70, 425, 875, 1.4f},
    {"4x", "SPF #1", 135, 70, 425, 875, 1.4f},
    {"6x", "SPF #1", 125, 65, 425, 900, 1.3f},
    {"2x", "Western Woods #2", 135, 70, 335, 675, 1.1f},
    {"4x", "Western Woods #2", 135, 70, 335, 675, 1.0f},
    {"6x", "Western Woods #2", 125, 65, 335, 575, 0.9f},
    {"2x", "Western Woods #1", 135, 70, 335, 675, 1.1f},
    {"4x", "Western Woods #1", 135, 70, 335, 675, 1.1f},
    {"6x", "Western Woods #1", 125, 65, 335, 900, 1.1f},
    {"2x", "Western Cedar #2", 155, 75, 425, 700, 1.0f},
    {"4x", "Western Cedar #2", 155, 75, 425, 700, 1.0f},
    {"6x", "Western Cedar #2", 140, 70, 425, 625, 0.8f},
    {"2x", "Western Cedar #1", 155, 75, 425, 725, 1.0f},
    {"4x", "Western Cedar #1", 155, 75, 425, 725, 1.0f},
    {"6x", "Western Cedar #1", 140, 70, 425, 975, 1.0f},
    {"2x", "Eastern Hem/Tam #2", 170, 85, 555, 575, 1.1f},
    {"4x", "Eastern Hem/Tam #2", 170, 85, 555, 575, 1.1f},
    {"6x", "Eastern Hem/Tam #2", 155, 80, 555, 750, 0.9f},
    {"2x", "Eastern Hem/Tam #1", 170, 85, 555, 775, 1.1f},
    {"4x", "Eastern Hem/Tam #1", 170, 85, 555, 775, 1.1f},
    {"6x", "Eastern Hem/Tam #1", 155, 80, 555, 1150, 1.2f},
    {"2x", "Eastern Spruce #2", 140, 70, 335, 575, 1.1f},
    {"4x", "Eastern Spruce #2", 140, 70, 335, 575, 1.1f},
    {"6x", "Eastern Spruce #2", 135, 65, 390, 575, 1.0f},
    {"2x", "Eastern Spruce #1", 140, 70, 335, 775, 1.1f},
    {"4x", "Eastern Spruce #1", 140, 70, 335, 775, 1.1f},
    {"6x", "Eastern Spruce #1", 135, 65, 390, 900, 1.4f},
    {"2x", "Mixed So. Pine #2", 175, 90, 565, 875, 1.4f},
    {"4x", "Mixed So. Pine #2", 175, 90, 565, 875, 1.4f},
    {"6x", "Mixed So. Pine #2", 165, 95, 375, 850, 1.0f},
    {"2x", "Mixed So. Pine #1", 175, 90, 565, 975, 1.5f},
    {"4x", "Mixed So. Pine #1", 175, 90, 565, 975, 1.5f},
    {"6x", "Mixed So. Pine #1", 165, 110, 375, 1350, 1.3f},
    {"2x", "So. Pine #2", 175, 90, 565, 975, 1.6f},
    {"4x", "So. Pine #2", 175, 90, 565, 975, 1.6f},
    {"6x", "So. Pine #2 SR", 165, 100, 375, 850, 1.2f},
    {"2x", "So. Pine #1", 175, 90, 565, 1250, 1.7f},
    {"4x", "So. Pine #1", 175, 90, 565, 1250, 1.7f},
    {"6x", "So. Pine #1 SR", 165, 110, 375, 1350, 1.5f},
    {"GLB", "GLB 16F-V3 SP/SP", 270, 240, 740, 1600, 1.4f},
    {"GLB", "GLB 24F-V3 SP/SP", 270, 240, 740, 2400, 1.8f},
    {"GLB", "GLB 16F-V6 DF/DF", 240, 190, 560, 1600, 1.5f},
    {"GLB", "GLB 24F-V8 DF/DF", 240, 190, 650, 2400, 1.8f},
    {"GLB", "GLB 16F-V5 SP/SP", 270, 240, 650, 1600, 1.4f},
    {"GLB", "GLB 24F-V5 SP/SP", 270, 240, 740, 2400, 1.7f},
    {"2x", "So. Pine #2 KD 15%", 175, 95, 565, 1300, 1.6f},
    {"4x", "So. Pine #2 KD 15%", 175, 95, 565, 1300, 1.6f},
    {"2x", "So. Pine #1 KD 15%", 175, 95, 565, 1600, 1.8f},
    {"4x", "So. Pine #1 KD 15%", 175, 95, 565, 1600, 1.8f},
    {"2x", "So. Pine #2 19% MC", 175, 90, 565, 1200, 1.6f},
    {"4x", "So. Pine #2 19% MC", 175, 90, 565, 1200, 1.6f},
    {"2x", "So. Pine #1 19% MC", 175, 90, 565, 1450, 1.7f},
    {"4x", "So. Pine #1 19% MC", 175, 90, 565, 1450, 1.7f},
    {"2x", "Red Oak #2", 170, 85, 820, 800, 1.2f},
    {"4x", "Red Oak #2", 170, 85, 820, 800, 1.2f},
    {"6x", "Red Oak #2", 155, 80, 820, 725, 1.0f},
    {"2x", "Red Oak #1", 170, 85, 820, 825, 1.3f},
    {"4x", "Red Oak #1", 170, 85, 820, 825, 1.3f},
    {"6x", "Red Oak #1", 155, 80, 820, 1150, 1.2f},
    {"2x", "White Oak #2", 220, 110, 800, 850, 0.9f},
    {"4x", "White Oak #2", 220, 110, 800, 850, 0.9f},
    {"6x", "White Oak #2", 205, 105, 800, 750, 0.8f},
    {"2x", "White Oak #1", 220, 110, 800, 875, 1.0f},
    {"4x", "White Oak #1", 220, 110, 800, 875, 1.0f},
    {"6x", "White Oak #1", 205, 105, 800, 1200, 1.0f},
}};

// Compares every pair i < j, which is 4950 comparisons for 100 rows, all at compile time. The
// comparison is exact, so "So. Pine #2" and "So. Pine #2 SR" count as different species.
constexpr bool PairsAreUnique()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        for (std::size_t j = i + 1; j < kRows.size(); ++j) {
            // Both fields must match for a clash; "HF #2" appears three times but passes because
            // its size classes 2x, 4x and 6x differ.
            if (kRows[i].size_class == kRows[j].size_class && kRows[i].species == kRows[j].species) return false;
        }
    }
    return true;
}
// A lookup may then stop at the first match: no later row could decide.
static_assert(PairsAreUnique());

}  // namespace

// The span views the namespace-scope constant array directly, so it stays valid for the whole
// program run.
std::span<const WoodValueRow, kWoodValueRows> WoodValueTable()
{
    return kRows;
}

// Scans in table order and returns a copy of the first exact match. For example ("6x", "HF #1")
// gives Fb 1050 and E 1.3, while ("6x", "So. Pine #2") finds nothing because that row's text ends
// in " SR".
std::optional<WoodValueRow> FindWoodValueRow(std::string_view size_class, std::string_view species)
{
    for (const WoodValueRow& row : kRows) {
        if (row.size_class == size_class && row.species == species) return row;
    }
    return std::nullopt;
}

std::optional<ReferenceValues> LookUpWoodValues(std::string_view size_class, std::string_view species,
                                                const state::NdsEdition& nds)
{
    const std::optional<WoodValueRow> row = FindWoodValueRow(size_class, species);
    if (!row) return std::nullopt;
    // Only E1997 selects the NDS 1997 column, and every other edition uses fv. For 2x "DF-L #2"
    // that is 95 under E1997 and 180 otherwise.
    const std::int16_t fv = nds.Current() == state::Nds::E1997 ? row->fv_nds1997 : row->fv;
    // Fb and the chosen Fv are widened to float; fc_perp keeps its int16 type and e is already
    // float.
    return ReferenceValues{static_cast<float>(row->fb), static_cast<float>(fv), row->fc_perp, row->e};
}

}  // namespace kelvorin::wood
