#pragma once
// The member side of the notch tool: member type, breadth, species, Fv and
// the wet use, load duration and shear factor controls.

#include <optional>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

// Wires MemberListBox, breadthtextbox, SpecieCombo, Fvtextbox,
// WetUseCheckbox, DurListbox and NoSplitCheckbox.
void WireNotchMember(state::App& app, forms::Form& form);

// Empties SpecieCombo (text too, nothing selected) and fills it with the
// glu-lam combinations or the sawn species for the breadth in the box.
void FillSpecieCombo(state::App& app, forms::Form& form);

// The wet use caption from the box, the member type and the breadth; the
// caption stays when no member type is chosen. Returns the factor shown.
std::optional<double> ShowWetUseCaption(forms::Form& form);

// The breadth box's handler (notch_breadth.cpp).
void BreadthChanged(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
