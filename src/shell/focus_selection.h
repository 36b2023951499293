#pragma once
// The focus rule of text boxes: the whole content is selected, so that
// typing replaces it.

#include "state/app.h"

namespace kelvorin::shell {

// Selects the active text box's text from the start for its maximum length
// (nothing when it has no maximum). No effect without an active text box.
void SelectFocusedText(state::App& app);

}  // namespace kelvorin::shell
