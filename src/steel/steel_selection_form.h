#pragma once
// The steel selection form Form22: the size to test, the family's face,
// the design loads, the candidate list eight rows at a time, the bracing
// and selection status lines, help, the "Database" listing and the menus.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::steel {

inline constexpr std::int16_t kPickEntries = 17;  // 0 to 15 candidates, 16 closes the list
inline constexpr std::int16_t kPickCandidates = 16;

void DesignForm22(state::App& app, forms::Form& form);

}  // namespace kelvorin::steel
