#pragma once
// The notch tool's record file (*.TVD): "&Save Notch..." and "&Load Notch...".

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "state/app.h"

namespace kelvorin::files {

SaveResult SaveTessivaneRecord(state::App& app);
// Loads a record into the notch tool. A file it refuses changes nothing.
ReadOutcome LoadTessivaneRecord(state::App& app);

}  // namespace kelvorin::files
