#pragma once
// "&Load Criteria...": the beam criteria file reader.

#include "files/record_kind.h"
#include "state/app.h"

namespace kelvorin::files {

// Loads a criteria file into the criteria form, the report heading and the
// shared selection, notes and edition. A file it refuses (wrong kind, too
// short, a material position outside the list, a number that is no finite
// value) changes nothing; each way out has told the user why.
ReadOutcome OpenBeamCriteria(state::App& app);

// The edition message of a loaded file, from its seven flags.
std::string EditionMessage(const state::CriteriaRecord& record);

}  // namespace kelvorin::files
