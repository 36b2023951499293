#pragma once
// The wood column data record's rebuild: each time Form19 becomes active it
// is filled again from the selection form's report and the column that
// report was made for (its values, choices and edition); only the project,
// description and ID come from the column criteria form as it stands. A
// record read from a file stays as read until the road fills the form anew;
// a record whose report is gone keeps the column it states.

#include <string>
#include <utility>
#include <vector>

#include "state/app.h"

namespace kelvorin::columns {

enum class RecordFill { Filled, Kept, Dropped, Failed };

// The rebuild of Form19's activation. Kept: a record read from a file, or
// one whose report is gone, stays as it is; Dropped: an empty load sent the
// user back to the criteria form and unloaded the record; Failed: "Error loading the column data
// record." was shown and the value labels are empty.
RecordFill RebuildColumnRecord(state::App& app);

using Captions = std::vector<std::pair<std::string, std::string>>;

// The captions of one rebuild, label by label, computed before any label
// changes; throws when a control it reads is missing or a value is not a
// number a label can show.
Captions ColumnRecordCaptions(state::App& app);

}  // namespace kelvorin::columns
