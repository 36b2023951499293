#pragma once
// The species handler of Form18: the species text looked up in the table
// of the value group that is on, writing Fc and E into their boxes.

#include <string>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

enum class TimberFc { BeamsAndStringers, PostsAndTimbers };

// Looks the text up in the timber rows (all 39) or the dimension rows (Fc
// by the edition in force), comparing names exactly. Each row that differs
// empties cFcText and cEtext before the next is tried; the first equal row
// writes its Fc as a whole number and its E as "0.0". True when found.
bool LookUpTimberValues(state::App& app, forms::Form& form18, const std::string& text, TimberFc fc);
bool LookUpDimensionValues(state::App& app, forms::Form& form18, const std::string& text);

// The click of ColSpeciesCombo: empties Form20's picked column, then looks
// the species up by the value group on; with no group on, empties the
// species and both boxes. An error ends it with "Error picking Column
// Species".
void SpeciesChosen(state::App& app, forms::Form& form18);

}  // namespace kelvorin::columns
