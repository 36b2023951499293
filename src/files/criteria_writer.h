#pragma once
// "&Save Criteria...": the beam criteria file writer.

#include <optional>

#include "state/app.h"
#include "state/criteria_record.h"

namespace kelvorin::files {

enum class SaveResult { Saved, Refused, Cancelled, Failed };

// The criteria form, the report heading, the selection, notes, edition and
// the custom values form as one record; nothing when a number box holds a
// text that is no number or a deflection limit beyond the Integer range.
// Reads the forms only.
std::optional<state::CriteriaRecord> CriteriaRecordFromForms(state::App& app);

SaveResult SaveBeamCriteria(state::App& app);

}  // namespace kelvorin::files
