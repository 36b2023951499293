#pragma once
// The beam data record file: the writer the report header form runs for a
// beam record, and the reader of the data record form's and the criteria
// form's menus.

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "state/app.h"
#include "state/beam_data_record.h"

namespace kelvorin::files {

// The data record form's captions, the report header's boxes, the notes
// and the steel flag as one record. Elements it does not fill and the
// reserved Integers are zero bytes.
state::BeamDataRecord BeamDataRecordFromForms(state::App& app);
SaveResult SaveDataRecord(state::App& app);

// Loads a beam data record file into the data record form. A file it
// refuses changes no label, note line or flag.
ReadOutcome OpenDataRecord(state::App& app);

}  // namespace kelvorin::files
