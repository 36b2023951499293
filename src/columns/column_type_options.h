#pragma once
// The four column type options of Form18. A built-up type (nailed or
// bolted) shows the plies and fasteners on the cross-section picture and
// the "D1 Fully Braced" check box with its tip and label; a solid type
// hides them. Either way the check box is cleared, which empties the D1
// box when it was checked.

#include "forms/form.h"

namespace kelvorin::columns {

void WireColumnTypeOptions(forms::Form& form18);

// The picture and the bracing controls for a built-up or a solid column.
void ShowBuiltUpParts(forms::Form& form18, bool builtUp);

}  // namespace kelvorin::columns
