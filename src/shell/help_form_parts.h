#pragma once
// The pieces of the help form's design.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::shell::help {

// "&File", "&Contents", "&About" and "E&xit Help", left to right.
void DesignMenus(state::App& app, forms::Form& form);
// Title, introduction, lines, the sixteen topic labels, note and icon.
void DesignContentsPage(state::App& app, forms::Form& form);

}  // namespace kelvorin::shell::help
