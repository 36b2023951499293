#pragma once
// The column post values file ("*.CPV") of the column criteria form: the
// user's own Fc, E and species text, saved from and loaded into Form18's
// boxes. One 38-byte record, marker 100.

#include <vector>

#include "files/criteria_writer.h"
#include "files/record_kind.h"
#include "files/record_table.h"
#include "state/app.h"
#include "state/custom_post_record.h"

namespace kelvorin::files {

using CustomPostField = Field<state::CustomPostRecord>;

const std::vector<CustomPostField>& CustomPostLayout();
const RecordKind& CustomPostKind();

// Saves cFcText (an Integer, halves to even), cEtext and the species text.
// Refused, with its message, for the "Custom" species or an empty box;
// Cancelled or Failed with the one error message.
SaveResult SaveColumnPostValues(state::App& app);
// Loads a post values file into cFcText, cEtext (as the custom values form
// shows its E: "#.0" unless the stored E needs more digits) and the
// species text (as text: the species handler does not run). Anything short of a
// whole record of marker 100 with a finite E changes nothing.
ReadOutcome OpenColumnPostValues(state::App& app);

}  // namespace kelvorin::files
