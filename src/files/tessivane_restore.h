#pragma once
// The notch tool's inputs to and from a record: the fields taken from the
// tool form, the check of a read record against the form, and the restore,
// which sets the form's controls in a fixed order so that each setting
// runs its control's handler as a user's change would.

#include "files/tessivane_layout.h"
#include "state/app.h"

namespace kelvorin::files {

// The record of the tool form as it stands: inputs, list positions, check
// values, the pitch entry mode and the result captions.
TessivaneRecord TessivaneRecordFromForm(state::App& app);

// Whether the tool form can take every field of the record: list positions
// within their lists (as the member type leaves them), edition and duration
// texts the lists offer, check values 0 or 1, texts within their boxes'
// maximum lengths. Nothing is changed.
bool TessivaneRecordFits(state::App& app, const TessivaneRecord& record);

// Sets the tool form from a record that fits, in the restore order, and
// leaves the results blank.
void RestoreTessivaneRecord(state::App& app, const TessivaneRecord& record);

}  // namespace kelvorin::files
