#pragma once
// "&Save Data Record" and "&Save Record" of the report header form: the
// record in hand goes to its record file writer.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

enum class SaveOutcome {
    Saved,    // the writer completed
    NotSaved, // the writer was cancelled or failed (it said so), or the
              // record kind cannot be saved
};

// The button: for a beam record also the criteria boxes and the question
// whether to go on to save the criteria.
SaveOutcome SaveRecordButton(state::App& app);
// The menu: header copy and writer only.
SaveOutcome SaveRecordMenu(state::App& app);

void WireRecordSaving(state::App& app, forms::Form& form);

}  // namespace kelvorin::records
