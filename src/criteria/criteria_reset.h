#pragma once
// The criteria-changed reset of the member selection: a changed criterion
// makes the tested member say nothing, so the status line, the data record
// item and the remembered wood size are cleared.

#include "state/app.h"

namespace kelvorin::criteria {

// The status line of the criteria form when nothing is selected.
inline constexpr const char* kNoSelectionStatus = "   Selection:  None";

// Does nothing while the criteria file writer runs. Callers skip it while
// the program fills the criteria form itself (SuppressCriteriaReset).
void ClearSelection(state::App& app);

}  // namespace kelvorin::criteria
