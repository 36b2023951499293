#pragma once
// The notch geometry of the tool: depth, notch type, edition, dn, e, the
// dn tool, the minimum remaining depth and the dn status.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

// Wires the handlers of depthtextbox, NotchListBox, NDSyearList, dnTextbox,
// eTextbox, rdTextbox, tTextbox, rpTextbox and RPtoDegreeCmd.
void WireNotchGeometry(state::App& app, forms::Form& form);

// DnMinimum and NotchDnMin from the depth, the notch type and the member
// type: an empty caption while the depth is not above 0 (the minimum
// stays), nothing changed without a member or notch type.
void SetMinimumDepth(state::App& app, forms::Form& form);

// DNadequateLabel: dn against the minimum and the depth.
void ShowDnStatus(state::App& app, forms::Form& form);

// eAdequateLabel: e against 3d for a tapered notch on a glu-lam member.
void ShowSetbackStatus(forms::Form& form);

// The dn tool: dn and e from rd, t and rp, while all three hold text.
void CalcDnFromRafterSeat(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
