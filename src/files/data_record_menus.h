#pragma once
// The commands that bring a saved beam data record onto the data record
// form: the criteria form's "Load Data&Record..." and "&DataRecord".

#include "state/app.h"

namespace kelvorin::files {

// "Load Data&Record...": "&New", then the record loaded on the data record
// form, or the criteria form back when none was loaded.
void LoadDataRecordFromCriteria(state::App& app);
// "&DataRecord" (F4).
void GoToDataRecord(state::App& app);

}  // namespace kelvorin::files
