#pragma once
// The "Database" button of the steel selection form: the sizes of the
// chosen family, fixed text in one message box, for typing a size.

#include <string>

#include "state/app.h"
#include "steel/shape_table.h"

namespace kelvorin::steel {

inline constexpr const char* kDatabaseTitle = "Kelvorin Steel Database";

// The family's listing; single and double plates share one.
std::string DatabaseListing(SteelFamily family);

// Shows the listing of the family the criteria form chooses; nothing when
// no steel type is chosen.
void ShowSteelDatabase(state::App& app);

}  // namespace kelvorin::steel
