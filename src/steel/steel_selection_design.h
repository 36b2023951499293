#pragma once
// The candidate list part of the steel selection form's design
// (steel_selection_list_design.cpp).

#include "forms/form.h"

namespace kelvorin::steel::design {

// The "Steel Shapes" frame at that top: column heads, 17 pick buttons with
// their five label columns (entries 8 to 15 never shown), "More", "Return",
// "Database" and the list's help button.
void DesignCandidateList(forms::Form& form, float top);

}  // namespace kelvorin::steel::design
