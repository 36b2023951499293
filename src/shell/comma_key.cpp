/*
 * Handles a key press by dropping a typed comma (setting the key code to 0) and showing an
 * exclamation message; every other key is left as it was.
 */
#include "shell/comma_key.h"

#include "forms/types.h"
#include "platform/message.h"

namespace kelvorin::shell {

void RefuseCommaKey(state::App& app, std::int16_t& keyAscii)
{
    if (keyAscii != forms::keys::kComma) return;
    keyAscii = 0;
    app.platform().ShowMessage("Please do not enter comma separators.", platform::MsgIcon::Exclamation);
}

}  // namespace kelvorin::shell
