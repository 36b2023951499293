/*
 * Puts a record's text on the clipboard and then shows one message box, either the error or the
 * confirmation but never both.
 */
#include "files/record_clipboard.h"

namespace kelvorin::files {

bool PutRecordOnClipboard(state::App& app, const std::string& text, const char* error, const char* copied)
{
    if (!app.platform().SetClipboardText(text)) {
        app.platform().ShowMessage(error, platform::MsgIcon::Exclamation);
        return false;
    }
    app.platform().ShowMessage(copied, platform::MsgIcon::Information);
    return true;
}

}  // namespace kelvorin::files
