#pragma once
// The stud column record file (*.Wsc): the stud panel's inputs as typed and
// the note lines, never the check's results.

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "state/app.h"

namespace kelvorin::files {

SaveResult SaveStudColumnRecord(state::App& app);
// Loads a record into the stud panel and the note lines. A file it refuses
// changes no control and no note line.
ReadOutcome OpenStudColumnRecord(state::App& app);

}  // namespace kelvorin::files
