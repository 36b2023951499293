#pragma once
// The notch tool's record file (*.TVD): "&Save Notch..." and "&Load Notch...".

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "state/app.h"

namespace kelvorin::files {

// Writes the tool's inputs and result texts in the current layout to the
// file the user names.
SaveResult SaveTessivaneRecord(state::App& app);
// Loads a record of either layout into the notch tool. A file it refuses
// (missing, unreadable, short, of another marker, or holding a value the
// form cannot take) changes nothing.
ReadOutcome LoadTessivaneRecord(state::App& app);

}  // namespace kelvorin::files
