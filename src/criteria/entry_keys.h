#pragma once
// The key the criteria form's entry boxes handle themselves: Insert puts
// the calculator's result into the box. (Their comma rule is the shell's.)

#include <cstdint>

#include "criteria/entry_rule_table.h"
#include "forms/control.h"
#include "state/app.h"

namespace kelvorin::criteria {

// Key down: the Insert key of a box that takes the calculator's result.
// The key itself is not consumed.
void HandleEntryKeyDown(state::App& app, forms::Control& box, const EntryRule& rule, std::int16_t keyCode);

}  // namespace kelvorin::criteria
