#pragma once
// The species list of the stud panel: its 49 items (the 48 dimension
// lumber rows in table order, then "Custom"), the choice that fills the
// base values from the row of that exact name, and the position the
// species setup selects for the criteria form's material group.

#include <cstdint>
#include <string>
#include <vector>

#include "state/app.h"

namespace kelvorin::studs {

inline constexpr std::int16_t kCustomSpeciesPosition = 48;

std::vector<std::string> StudSpeciesItems(const state::App& app);

// The list position the setup selects while that option of Form1.group
// is set (-1: none of the groups is set).
std::int16_t StudSpeciesPositionForGroup(std::int16_t group);

// Click of WindStudCombo: Fc, Fb and E from the row whose name is the
// list's text, emptied for every row visited before it (all three empty
// when no row has that name). Fc from the NDS 1997 column while that
// edition is in force.
void StudSpeciesChoice(state::App& app);

}  // namespace kelvorin::studs
