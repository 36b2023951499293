#pragma once
// A refused calculation: what the user is told and which box takes the
// focus. Each check returns one or nothing; the first one found stops.

#include <optional>
#include <string>

#include "forms/control.h"
#include "platform/message.h"
#include "state/app.h"

namespace kelvorin::statics {

struct Refusal {
    std::string message;
    platform::MsgIcon icon = platform::MsgIcon::None;
    forms::Control* focus = nullptr;
    // The criteria form's mouse pointer goes back to the default.
    bool pointer_back = false;
};

using Verdict = std::optional<Refusal>;

// Beep, the message, the focus (a hidden or disabled box cannot take it).
void Refuse(state::App& app, const Refusal& refusal);
// Refuses when there is a refusal; true when the check passed.
bool Passes(state::App& app, const Verdict& verdict);

// The point and partial load slots, rows in the order the user fixes them.
Verdict CheckLoadSlots(forms::Form& form1, bool overhanging, double span);

}  // namespace kelvorin::statics
