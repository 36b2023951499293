#pragma once
// The data record form's file commands: "&Load Data Record..." and
// "&Copy to Clipboard".

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::files {

void InstallDataRecordFileMenus(state::App& app, forms::Form& form6);

}  // namespace kelvorin::files
