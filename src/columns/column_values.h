#pragma once
// The column value tables, the species choice and the material and value
// group options of Form18, with the column post values files.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

// At Form18's load: fills the two value tables and the species list and
// chooses the first species by the beam's material group.
void LoadColumnValues(state::App& app, forms::Form& form18);

// Wires the material options ("Wood", "Steel"), the value groups, the
// species list, "D1 Fully Braced" with its tip, the Ke cycle button and the
// post values "Load" and "Save".
void WireColumnValueOptions(state::App& app, forms::Form& form18);

}  // namespace kelvorin::columns
