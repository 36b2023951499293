#pragma once
// The Fb values (psi) the selection form's quick-pick grid starts from:
// one block of ten per species group, block 4 the custom Fb.

#include <optional>
#include <string_view>

#include "state/wood_tables.h"

namespace kelvorin::wood {

// Rewrites the whole table, blocks 0 to 7 in order. Block 4 takes the
// custom Fb box's text read as a number and rounded half to even. When
// that overflows an Integer the fill stops there: blocks 0 to 3 are
// written, 4 to 7 keep their values, and the result is false.
[[nodiscard]] bool FillFbDisplayTable(state::FbDisplayTable& table, std::string_view custom_fb_text);

// The block of a criteria-form material group item (0 to 6 the species
// groups, 8 custom values); empty for SCL products (7), steel (9) and
// anything else.
std::optional<int> FbDisplayBlock(int group_item);

}  // namespace kelvorin::wood
