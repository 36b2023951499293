#pragma once
// The custom values form's breadth buttons in the custom values group:
// preliminary depths from the grid's first grade row for the chosen
// breadth group, the glued-laminated header depths, and the "no depths"
// message of the form.

#include <string>

#include "state/app.h"
#include "wood/quick_pick_grid.h"

namespace kelvorin::wood {

inline constexpr const char* kNoCustomDepthsMessage =
    "No beam depths in this breadth group meet the requirements (too large or too small).  You may enter a specific "
    "depth to test, select a different breadth group, or specify new values for Fb, Fv, Fc, and E above.";

// The preliminary depth of a glued-laminated header of breadth b (in.)
// for the custom Fb f0 (psi) and the wet-use factor: the grid's western
// ladder cut at 18 in. Its caption ("9" to "18"), or empty.
std::string HeaderDepthCaption(float design_moment, float f0, float wet, double breadth);

// The caption a glued-laminated button takes for a preliminary depth:
// the depth of the lamination list as its fraction text, else empty.
std::string GlulamButtonCaption(float depth, bool southern_pine_laminations);

// Captions of the chosen breadth group's buttons on Form2 and its
// Label16; hides the selection form when the group offers no depth.
void SizeCustomBreadthButtons(state::App& app, const QuickPickGrid& grid);

}  // namespace kelvorin::wood
