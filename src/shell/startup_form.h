#pragma once
// The start-up form Form8: the first window, from which the user starts a
// design session, opens help, reads the new items or the licence, or exits.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::shell {

void DesignForm8(state::App& app, forms::Form& form);

}  // namespace kelvorin::shell
