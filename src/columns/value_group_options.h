#pragma once
// The value group options of Form18: "Dimension Lumber" (FramingButton),
// "Beam and Stringer" (StringerButton) and "Post and Timber"
// (TimberButton). Each sets up the column types it allows, rebuilds the
// species list keeping the species text and looks the text up.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

// "Dimension Lumber": 2x, 4x and built-up columns; a Southern Pine text is
// emptied (no dimension rows). No error trap.
void DimensionLumberChosen(state::App& app, forms::Form& form18);
// "Beam and Stringer": solid 6x+ only, Fc of beams and stringers. No trap.
void BeamAndStringerChosen(state::App& app, forms::Form& form18);
// "Post and Timber": solid 6x+ only, Fc of posts and timbers; an error
// ends it with "Error at Post & timber selection".
void PostAndTimberChosen(state::App& app, forms::Form& form18);

}  // namespace kelvorin::columns
