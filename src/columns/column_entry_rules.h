#pragma once
// The entry rules of Form18's boxes, its column type options, the Cd cycle
// button, the quick tips, and " OK Calculate" with its checks and dispatch.

#include <functional>

#include "columns/wood_column_selection_form.h"
#include "columns/wood_column_sizing.h"
#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void WireColumnEntryRules(state::App& app, forms::Form& form18);

// What " OK Calculate" runs on the wood road before it shows the sizes;
// tests put doubles in their place.
struct WoodColumnSteps {
    std::function<void(state::App&)> reset_pick = ResetColumnPick;
    std::function<void(state::App&)> clear_results = ClearColumnResults;
    std::function<ColumnCheckEnd(state::App&)> search = ColCalc;
};

// " OK Calculate": checks the criteria, stores them in app.column.inputs
// and sends the column to the steel form (Form10) or, after the sizing
// search, to the wood sizes (Form20). Refused: a check failed and nothing
// was stored. Failed: a fault ("Error in Column OK") ended it midway, with
// the inputs stored before it kept.
ColumnCheckEnd OkCalculateColumn(state::App& app, const WoodColumnSteps& steps = {});

}  // namespace kelvorin::columns
