#pragma once
// The selection form's grid for the material group of the criteria form:
// headings, the Fb of the group's grades, the factors CD and Cr, and the
// preliminary depths; then, for the species groups, the cells' captions.

#include "forms/form.h"
#include "state/app.h"
#include "wood/quick_pick_grid.h"

namespace kelvorin::wood {

struct GridBuild {
    QuickPickGrid grid;
    // A depth could not be worked out, or the Fb table could not be
    // filled: the faulty cells show no size.
    bool fault = false;
};

// Writes the row and breadth headings, RepQualify, CD and Cr, and works
// out the 42 preliminary depths.
GridBuild BuildQuickPickGridForGroup(state::App& app, forms::Form& form3);

// The cells' captions from the preliminary depths: empty for no depth, for
// a faulty cell, and for cells 20 to 41 under repetitive use.
void WriteGridCaptions(state::App& app, forms::Form& form3, const QuickPickGrid& grid);

}  // namespace kelvorin::wood
