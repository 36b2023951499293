#pragma once
// Hands the record file procedures to the data record and report header
// forms, whose commands call them.

#include "state/app.h"

namespace kelvorin::files {

void InstallRecordFileCommands(state::App& app);

}  // namespace kelvorin::files
