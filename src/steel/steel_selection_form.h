#pragma once
// The steel selection form Form22 as far as the test report reads and
// writes it: the shape under test and the pick list of candidates. Its
// table, headings and searches come with the steel beam check.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::steel {

inline constexpr std::int16_t kPickEntries = 17;  // 0 to 15 candidates, 16 closes the list
inline constexpr std::int16_t kPickCandidates = 16;

void DesignForm22(state::App& app, forms::Form& form);

}  // namespace kelvorin::steel
