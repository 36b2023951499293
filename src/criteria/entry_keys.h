#pragma once
// The keys the criteria form's entry boxes handle themselves: Insert puts
// the calculator's result into the box, a typed comma is refused.

#include <cstdint>

#include "criteria/entry_rule_table.h"
#include "forms/control.h"
#include "state/app.h"

namespace kelvorin::criteria {

// Key down: the Insert key of a box that takes the calculator's result.
// The key itself is not consumed.
void HandleEntryKeyDown(state::App& app, forms::Control& box, const EntryRule& rule, std::int16_t keyCode);

// Key press: discards a typed comma in a box that refuses it, and says so.
void HandleEntryKeyPress(state::App& app, const EntryRule& rule, std::int16_t& keyAscii);

}  // namespace kelvorin::criteria
