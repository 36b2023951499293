#pragma once
// The stud column record file (*.Wsc): the stud panel's inputs as typed and
// the note lines, never the check's results.

#include <optional>
#include <string>
#include <vector>

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "files/stud_column_layout.h"
#include "state/app.h"

namespace kelvorin::files {

// The panel's inputs and the note fields to store.
StudColumnRecord StudColumnRecordFromPanel(state::App& app, std::vector<std::string> noteLines);
SaveResult SaveStudColumnRecord(state::App& app);

// Why a record cannot go onto the panel (a check value that is no "0" or
// "1", a list position the list lacks); nothing when it can.
std::optional<std::string> StudRecordFault(state::App& app, const StudColumnRecord& record);
// Loads a record into the stud panel and the note lines, each control set
// in the record's restore order with its own rules running. A file it
// refuses (a wrong marker, or a record with a fault) changes no control
// and no note line.
ReadOutcome OpenStudColumnRecord(state::App& app);

}  // namespace kelvorin::files
