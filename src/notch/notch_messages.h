#pragma once
// The notch tool's messages: its entry and result messages carry the title
// "Tessivane"; its error traps the program's own title.

#include <string>

#include "platform/message.h"
#include "state/app.h"

namespace kelvorin::notch {

inline constexpr const char* kNotchTitle = "Tessivane";

// A message titled "Tessivane", OK button.
void TellNotch(state::App& app, std::string text, platform::MsgIcon icon = platform::MsgIcon::None);

// A trapped error's message: exclamation icon, OK button, the program's title.
void TellNotchError(state::App& app, std::string text);

}  // namespace kelvorin::notch
