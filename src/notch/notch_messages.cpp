/*
 * Sends the notch tool's messages to the platform message box. Tool messages carry kNotchTitle and
 * no beep; errors get an exclamation and the default title.
 */
#include "notch/notch_messages.h"

namespace kelvorin::notch {

void TellNotch(state::App& app, std::string text, platform::MsgIcon icon)
{
    app.platform().ShowMessage(std::move(text), icon, platform::MsgButtons::Ok, {.beep = false, .title = kNotchTitle});
}

void TellNotchError(state::App& app, std::string text)
{
    app.platform().ShowMessage(std::move(text), platform::MsgIcon::Exclamation);
}

}  // namespace kelvorin::notch
