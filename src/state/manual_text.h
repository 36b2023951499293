#pragma once
// The help manual's text pieces, kept outside the help form so that they
// survive while it is unloaded. Entries 4 to 64 hold the manual.

#include <array>
#include <string>

namespace kelvorin::state {

inline constexpr int kManualEntries = 65;
using ManualText = std::array<std::string, kManualEntries>;

}  // namespace kelvorin::state
