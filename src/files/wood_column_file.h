#pragma once
// The wood column record file: the writer the report header form runs for
// a wood column record, and the reader of the column forms' load commands.

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "files/wood_column_layout.h"
#include "state/app.h"

namespace kelvorin::files {

// The record form's captions and the note fields to store.
WoodColumnRecord WoodColumnRecordFromForm(state::App& app, std::vector<std::string> noteLines);
SaveResult SaveColumnRecord(state::App& app);

// Loads a wood column record into the record form's labels and the note
// lines. A file it refuses changes no label, note line or flag.
ReadOutcome OpenColumnRecord(state::App& app);

}  // namespace kelvorin::files
