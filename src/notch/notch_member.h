#pragma once
// The member side of the notch tool: member type, breadth, species, Fv and
// the wet use, load duration and shear factor controls.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

// Wires MemberListBox, breadthtextbox, SpecieCombo, Fvtextbox,
// WetUseCheckbox, DurListbox and NoSplitCheckbox.
void WireNotchMember(state::App& app, forms::Form& form);

// Refills SpecieCombo for the member type (sawn or glu-lam), none selected.
void FillSpecieCombo(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
