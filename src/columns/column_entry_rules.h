#pragma once
// The entry rules of Form18's boxes, its column type options, the Cd cycle
// button, the quick tips, and " OK Calculate" with its checks and dispatch.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void WireColumnEntryRules(state::App& app, forms::Form& form18);

// " OK Calculate": checks the criteria, stores them and sends the column
// to the wood or the steel road.
void OkCalculateColumn(state::App& app);

}  // namespace kelvorin::columns
