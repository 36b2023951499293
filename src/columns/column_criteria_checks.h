#pragma once
// The checks " OK Calculate" makes before it stores a column's criteria,
// in their fixed order; the first that fails is the only one reported.
// Reaction, height, Ke, D1 and the height against D1 hold for both
// materials; D2, Cd, Fc, E, species and the stud grade height for wood only.

#include <string_view>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

// True when every check passes. A failure is reported (the beep, the
// message titled "Kelvorin", the focus on the box to mend; the stud grade
// height only warns, without beep or focus). A D1 of exactly "0" ticks
// "D1 Fully Braced" on the way, whatever comes after.
bool CheckColumnCriteria(state::App& app, forms::Form& form18);

// A Stud grade chosen from the dimension lumber species list (every fourth
// name from the fourth on).
bool IsStudGradeChosen(forms::Form& form18);

}  // namespace kelvorin::columns
