#pragma once
// The member checks "OK Calc" and "OK Test" run: the wood check for custom
// wood values, the SCL entry points for SCL products. Tests put doubles in
// their place.

#include <functional>
#include <string>

#include "scl/scl_beam_check.h"
#include "state/app.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::custom {

struct OkChecks {
    std::function<wood::CheckOutcome(state::App&)> wood = wood::CalculateWoodBeam;
    scl::SclEntryPoints scl;
};

// The member about to be tested replaces the selection a loaded criteria
// file brought back, so the data record is filled from this test.
void EndSavedSelection(state::App& app);

// After a check that did not complete: the program never leaves no window,
// so Form2 shows again unless the report or Form2 is on screen.
void KeepAWindow(state::App& app);

// The note on non-standard timber sizes under the size buttons. Like the
// custom SCL example labels, the note comes with the form's full design;
// a form without it has nothing to set.
void SetMoreSizesNote(forms::Form& form2, const std::string& note);

}  // namespace kelvorin::custom
