#pragma once
// The steel family as the selection form's face and the "Database" listing
// read the criteria form's steel type options.

#include <optional>

#include "state/app.h"
#include "steel/shape_table.h"

namespace kelvorin::steel {

// The options tested W, S, C, MC, tube, plate, double plate; the first one
// on chooses; none when no option is on.
std::optional<SteelFamily> FamilyShown(state::App& app);

}  // namespace kelvorin::steel
