#pragma once
// The comma rule of the number boxes, which take no thousands separators: a
// box that took "2,500" would read it as 2, the digits before the comma. A
// box that refuses the comma key drops a typed comma; every number box
// refuses a pasted or dropped text that holds one, whole. Either way the box
// keeps its text and the user is told why (exclamation icon, no beep).

#include <string_view>

#include "forms/control.h"
#include "state/app.h"

namespace kelvorin::shell {

inline constexpr std::string_view kCommaMessage = "Please do not enter comma separators.";

// What the user is told: the box's message, and its title (empty: the
// program's own).
struct CommaRefusal {
    std::string_view message = kCommaMessage;
    std::string_view title = {};
};

enum class CommaKey {
    Refused,  // a typed comma never reaches the box
    Judged,   // a typed comma reaches the box, whose change rule judges it
};

// Wires the rule into a number box: its paste rule, and its key press
// when the comma key is refused.
void WireCommaRule(state::App& app, forms::Control& box, CommaKey key, CommaRefusal refusal = {});

}  // namespace kelvorin::shell
