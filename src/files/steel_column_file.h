#pragma once
// The steel column record file: the writer the report header form runs for
// a steel column record, and the reader of the column forms' load commands.

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "files/steel_column_layout.h"
#include "state/app.h"

namespace kelvorin::files {

// The record form's captions and the note fields to store.
SteelColumnRecord SteelColumnRecordFromForm(state::App& app, std::vector<std::string> noteLines);
SaveResult SaveSteelColumnRecord(state::App& app);

// Loads a steel column record into the record form's labels and the note
// lines. A file it refuses changes no label, note line or flag; a steel
// load never touches the wood column's flags.
ReadOutcome OpenSteelColumnRecord(state::App& app);

}  // namespace kelvorin::files
