#pragma once
// The notch geometry of the tool: depth, notch type, edition, dn, e, the
// dn tool, the minimum remaining depth and the dn status.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

// Wires the handlers of depthtextbox, NotchListBox, NDSyearList, dnTextbox,
// eTextbox, rdTextbox, tTextbox, rpTextbox and RPtoDegreeCmd.
void WireNotchGeometry(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
