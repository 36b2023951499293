/*
 * Makes typing replace a focused text box's content by selecting from position 0 for MaxLength
 * characters.
 */
#include "shell/focus_selection.h"

namespace kelvorin::shell {

void SelectFocusedText(state::App& app)
{
    forms::Control* box = app.forms().ActiveControl();
    if (box == nullptr || box->Kind() != forms::ControlKind::TextBox) return;
    box->SetSelStart(0);
    box->SetSelLength(box->MaxLength());
}

}  // namespace kelvorin::shell
