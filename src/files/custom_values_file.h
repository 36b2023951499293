#pragma once
// The custom values file ("*.Val") of the custom values form: its kind,
// layout table, writer and reader.

#include <string>
#include <vector>

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "files/record_table.h"
#include "state/app.h"
#include "state/custom_values_record.h"

namespace kelvorin::files {

using CustomValuesField = Field<state::CustomValuesRecord>;

const std::vector<CustomValuesField>& CustomValuesLayout();
const RecordKind& CustomValuesKind();

SaveResult SaveCustomValues(state::App& app);
// Loads a custom values file into the custom values form. A file it
// refuses, the 6x refusal included, changes nothing.
ReadOutcome OpenCustomValues(state::App& app);

// E as the value box shows it: "#.0" ("1.8", "2.0"), or the shortest text
// when "#.0" would change the stored value ("1.76").
std::string ModulusText(float e);
// The courtesy alert for the edition in force.
std::string CourtesyAlert(const state::NdsEdition& nds);

}  // namespace kelvorin::files
