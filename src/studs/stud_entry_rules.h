#pragma once
// The eighteen number boxes of the stud panel: the message that refuses a
// text, whether a value of 0 is shown as an empty box, whether a typed
// comma is refused, and the rule every change runs.

#include <span>
#include <string_view>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::studs {

enum class StudZero {
    Kept,         // "0" stands
    ShownEmpty,   // a value of 0 empties the box
    ShownAsZero,  // the spacing box: never empty, "0" stands in for nothing
};

struct StudEntryBox {
    std::string_view name;
    std::string_view refusal;
    StudZero zero;
    bool refuses_comma;
};

std::span<const StudEntryBox> StudEntryBoxes();

// Whether step 1 of the rule lets the text stand: the box's own empty text
// ("" or, for the spacing box, "0"), or a whole number of 0 or more.
bool StudEntryStands(const StudEntryBox& box, std::string_view text);

// The change rule: a refused text beeps, empties the box (the rule runs
// again on the emptied text), shows the box's message and puts the focus
// back; then a value of 0 is shown as the box shows it.
void RunStudEntryRule(state::App& app, forms::Control& box, const StudEntryBox& rule);

}  // namespace kelvorin::studs
