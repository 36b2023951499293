#pragma once
// The criteria that "OK Calculate" has accepted, and whether the criteria
// form still holds them: the span type, the span and every load box, as
// the calculation left them (its slope and spacing adjustments included).
// A change on the form, typed back, holds them again; a new beam or
// another acceptance does not.

#include <cstdint>

#include "state/app.h"

namespace kelvorin::criteria {

// "OK Calculate", once the beam is analysed: a new acceptance.
void AcceptCriteria(state::App& app);
// A new beam: nothing is accepted.
void ForgetAcceptedCriteria(state::App& app);
// The number of the last acceptance while the criteria form holds what it
// accepted; 0 when nothing was accepted or the form holds another beam.
std::uint32_t HeldAcceptance(state::App& app);
// After the form's own rewrite of the boxes that keeps the beam (its
// activation gives back the loads as typed): the accepted beam is the form
// as it now stands, under the same number.
void RetakeAcceptedCriteria(state::App& app);

}  // namespace kelvorin::criteria
