#pragma once
// The report notes form Form21 (" Kelvorin Report Notes"): seven boxes that
// are a working copy of the seven note lines. "Done" takes the boxes over;
// "Cancel", the form's load and every activation copy the lines back.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::shell {

void DesignForm21(state::App& app, forms::Form& form);

}  // namespace kelvorin::shell
