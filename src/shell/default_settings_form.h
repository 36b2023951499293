#pragma once
// The default settings form Form13: the program defaults the user keeps in
// the defaults file, and the NDS edition, which its options change at once.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::shell {

void DesignForm13(state::App& app, forms::Form& form);

// "Set &Defaults...": shows the form, modeless.
void ShowDefaultSettings(state::App& app);

}  // namespace kelvorin::shell
