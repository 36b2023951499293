#pragma once
// The candidate list page by page: "More" shows entries 8 to 15 in rows 0
// to 7 and keeps the first page; "Return" puts the first page back.

#include <array>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::steel {

inline constexpr const char* kMoreErrorTrap = "Error at more button";

// The six controls of a list row, in the columns of the saved page.
inline constexpr std::array<const char*, 6> kRowControls{"StlPick",     "StlDepLab",  "StlWidLab",
                                                         "UBLlab",      "StlSecPerct", "StlShearPerct"};

void ShowSecondPage(state::App& app, forms::Form& form);
void ShowFirstPage(state::App& app, forms::Form& form);
// Empties both pages: the list shows nothing until it searches again.
void EmptyBothPages(state::App& app, forms::Form& form);

// Wires "More" and "Return".
void InstallPaging(state::App& app, forms::Form& form);

}  // namespace kelvorin::steel
