#pragma once
// The reference design values of the sawn species and grades and of the
// glued-laminated combinations: 100 constant rows, one per size class and
// species-and-grade text.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "state/nds_edition.h"
#include "state/wood_tables.h"

namespace kelvorin::wood {

inline constexpr std::size_t kWoodValueRows = 100;

// All rows, in table order.
std::span<const state::WoodValueRow, kWoodValueRows> WoodValueTable();

// The row whose size class and species text equal these exactly (case,
// blanks and signs count); empty when the table has none.
std::optional<state::WoodValueRow> FindWoodValueRow(std::string_view size_class, std::string_view species);

// Reference values of one member as the check takes them.
struct ReferenceValues {
    float fb = 0;              // psi
    float fv = 0;              // psi
    std::int16_t fc_perp = 0;  // psi
    float e = 0;               // million psi
};

// The reference values of a table row: Fv from the NDS 1997 column while
// that edition is in force, else (no edition included) the current column.
// Empty when no row matches: the check must refuse rather than go on with
// the values of an earlier member.
std::optional<ReferenceValues> LookUpWoodValues(std::string_view size_class, std::string_view species,
                                                const state::NdsEdition& nds);

}  // namespace kelvorin::wood
