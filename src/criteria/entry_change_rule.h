#pragma once
// The change rule of the criteria form's numeric entry boxes: reset the
// member selection, then stand, refuse or warn by the box's settings.

#include "criteria/entry_rule_table.h"
#include "forms/control.h"
#include "state/app.h"

namespace kelvorin::criteria {

// Runs the rule for the box whose text just changed; the box belongs to the
// criteria form, whose "OK Calculate", "Multiply and Insert" and span-type
// option it reads and sets.
void RunEntryChangeRule(state::App& app, forms::Control& box, const EntryRule& rule);

}  // namespace kelvorin::criteria
