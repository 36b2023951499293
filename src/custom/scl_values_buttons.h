#pragma once
// The SCL frame's "Load" (LVLLoadDefault) and "Save" (LVLsavedefault)
// buttons: the makers' published values into the value boxes, and the
// boxes into the chosen product's saved values and their file.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

enum class SclSaveOutcome { Saved, Refused, Failed, NoProduct };

void LoadBuiltInSclValues(state::App& app);
// Checks every box first; stores and writes only values that all fit their
// fields, and changes the working copies only once the file is written.
SclSaveOutcome SaveSclValues(state::App& app);
void InstallSclValuesButtons(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
