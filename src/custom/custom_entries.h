#pragma once
// What the user enters on the custom values form before "OK Calc" and
// "OK Test": the value boxes and lumber kinds, the breadth group and
// timber shape, the size buttons. The design calls this once its controls
// are all added.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void InstallCustomEntries(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
