#pragma once
// The row type of the wood design value table and the quick-pick Fb table
// of the selection form.

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvorin::state {

// One row of the wood design value table (the table itself is constant:
// wood/wood_value_table.h).
struct WoodValueRow {
    std::string_view size_class;  // "2x", "4x", "6x" or "GLB"
    std::string_view species;     // species and grade, as the selection form writes it
    std::int16_t fv;              // psi, every edition but NDS 1997
    std::int16_t fv_nds1997;      // psi, NDS 1997
    std::int16_t fc_perp;         // psi
    std::int16_t fb;              // psi
    float e;                      // million psi
};

inline constexpr int kFbDisplayRows = 10;
inline constexpr int kFbDisplayBlocks = 8;

// The Fb (psi) the quick-pick grid starts from: 8 blocks (species groups)
// of 10 rows. Row 2g is grade g for dimension lumber, row 2g+1 the same
// grade for timbers, rows 8 and 9 the 16F and 24F glued-laminated rows.
// Block 4 holds the custom Fb as it stood at the last fill.
struct FbDisplayTable {
    std::array<std::array<std::int16_t, kFbDisplayBlocks>, kFbDisplayRows> values{};

    std::int16_t At(int row, int block) const { return values.at(row).at(block); }
};

}  // namespace kelvorin::state
