#pragma once
// A column data record read from a file stays on its form: the form's
// activation keeps it until the road fills the form anew from its
// selection form, which is still on the screen while it shows the record.

#include <string_view>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

// Whether the activation keeps the record read from a file. `on_form` is
// the kind's mark that its form shows such a record; the selection form on
// the screen clears it.
bool KeepsRecordFromFile(state::App& app, bool& on_form, std::string_view selectionForm);

// A record filled for a new column leads back into the road again: a load
// from a file greyed "<- &Back" and the whole "&Goto" menu.
void OpenWaysBack(forms::Form& record);

}  // namespace kelvorin::columns
