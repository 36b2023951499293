#pragma once
// The load arithmetic of "OK Calculate" around its checks: the sums of the
// boxes as typed with their cautions, and the rewrite of the load boxes for
// the roof slope and the member spacing once every check has passed. The
// criteria form divides the rewrites back out when it is active again.

#include "state/app.h"

namespace kelvorin::statics {

// Clears the moments of the last run, sums the boxes as typed and cautions
// about loads that are all or mostly dead.
void SumTypedLoads(state::App& app);

// Cautions that the slope adjustment will raise every load when no live
// load is entered.
void CautionSlopeOnDeadLoads(state::App& app);

// The dead part of the uniform and partial loads times the slope factor,
// then every load times the spacing factor of repetitive members.
void AdjustLoadBoxes(state::App& app);

}  // namespace kelvorin::statics
