#pragma once
// The report notes on a printed record and the notes form's boxes.

#include <array>
#include <string>

#include "state/app.h"

namespace kelvorin::records {

// The seven boxes of the report notes form. A notes form not yet loaded is
// filled from the note lines first, as its showing would.
std::array<std::string, 7> NotesFormLines(state::App& app);

// Whether the notes print below the record of this kind (rather than on
// the load diagram or not at all).
bool NotesBelowRecord(state::App& app, state::RecordKind kind);

// Prints "Notes" and the seven lines where the record kind places them,
// when the notes are to be printed there.
bool PrintNotes(state::App& app, state::RecordKind kind);

}  // namespace kelvorin::records
