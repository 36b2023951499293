#pragma once
// The report header form Form7. For now it holds only the boxes that the
// program defaults fill and the default settings form writes: the two
// heading lines, the preparer's initials and the 600 dpi printout switch.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

void DesignForm7(state::App& app, forms::Form& form);

}  // namespace kelvorin::records
