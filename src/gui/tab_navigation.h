#pragma once
// Tab and Shift+Tab: the next control in the form's tab order that can take
// the focus. As on the classic forms, a group of options is one stop: the
// chosen option of its container, when one is chosen.

#include <vector>

#include "forms/control.h"

namespace kelvorin::gui {

// order: the form's focusable controls in tab order. from: where the focus
// is (nullptr: before the first). Nothing when no control can take it.
forms::Control* NextInTabOrder(const std::vector<forms::Control*>& order, const forms::Control* from, bool forward);

}  // namespace kelvorin::gui
