#pragma once
// The three size searches of the selection: the quick-pick grid of the
// selection form, and the glued-laminated beam and header buttons of the
// custom values form. Each runs the wood check in pretest mode size by
// size (size_search.h) and leaves only sizes that pass in the captions.

#include <string>

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"
#include "wood/size_search.h"

namespace kelvorin::wood {

// What a check just run tells the search: the one verdict, and the next
// sizes only as a completed check wrote them.
SizeCheck SizeCheckOf(state::App& app, const CheckOutcome& outcome);

// Runs the wood check on the member in the boxes, in pretest mode, and
// tells the search what it found.
SizeCheck PretestCheck(state::App& app);

// Cells 0 to 23, then 34 to 41, then 24 to 33, each pressed as the user
// presses it; expects PretestFlag -1 and leaves the boxes holding the
// last cell pressed.
void SearchSawnGridSizes(state::App& app);

// Form2.ButG 0 to 4, only while Form2.WidGLB is set; leaves Text6 and
// Text7 holding the last size checked.
void SearchGlbGridSizes(state::App& app);

// Form2.but32 ("3-1/2x") and But52 ("5-1/2x"), only while Form2.WidGLBHDR
// is set; then empties Text6 and Text7 and hides the selection form.
void SearchGlbHeaderGridSizes(state::App& app);

// A size button of the custom values form: its breadth text goes to
// Text6, its caption to Text7, and the check runs in pretest mode.
void SearchCustomButton(state::App& app, forms::Control& button, const std::string& breadth, SearchLimits limits);

}  // namespace kelvorin::wood
