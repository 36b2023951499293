#pragma once
// The steel column data record's rebuild: each time Form23 becomes active
// it is filled again from the steel selection form's report and the column
// that form took for it (its heights and Ke); only the project, description
// and ID come from the column criteria form as it stands. A record read
// from a file stays as read until the road fills the form anew; a record
// whose report is gone keeps the column it states.

#include <string>
#include <utility>
#include <vector>

#include "state/app.h"

namespace kelvorin::columns {

enum class SteelRecordFill { Filled, Kept, Failed };

// The rebuild of Form23's activation. Kept: a record read from a file, or
// one whose report is gone, stays as it is. Every label is a step of its own: a
// step that fails shows "Error loading form23" and leaves its label empty,
// so no label keeps another column's text; the others are filled. Failed
// when any step failed.
SteelRecordFill RebuildSteelColumnRecord(state::App& app);

// The captions of one rebuild in the order the record fills them, each
// computed before any label changes; a failed step's caption is empty and
// has shown its message.
std::vector<std::pair<std::string, std::string>> SteelColumnRecordCaptions(state::App& app, bool& failed);

}  // namespace kelvorin::columns
