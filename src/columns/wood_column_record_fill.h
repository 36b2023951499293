#pragma once
// The wood column data record's rebuild: each time Form19 becomes active it
// is filled again from the column criteria form, the selection form's
// report and the column values. A record read from a file stays as read
// until the road fills the form anew.

#include <string>
#include <utility>
#include <vector>

#include "state/app.h"

namespace kelvorin::columns {

enum class RecordFill { Filled, Kept, Dropped, Failed };

// The rebuild of Form19's activation. Kept: a record read from a file
// stays; Dropped: an empty load sent the user back to the criteria form
// and unloaded the record; Failed: "Error loading the column data
// record." was shown and the value labels are empty.
RecordFill RebuildColumnRecord(state::App& app);

using Captions = std::vector<std::pair<std::string, std::string>>;

// The captions of one rebuild, label by label, computed before any label
// changes; throws when a control it reads is missing or a value is not a
// number a label can show.
Captions ColumnRecordCaptions(state::App& app);

}  // namespace kelvorin::columns
