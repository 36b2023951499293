#pragma once
// The last step of every data record's "&Copy to Clipboard": the text on
// the clipboard, then the word to the user.

#include <string>

#include "state/app.h"

namespace kelvorin::files {

// Puts the text on the clipboard and shows the information box `copied`.
// A clipboard that refuses the text shows the record's `error` alone: the
// user must not be told to paste what the clipboard held before. False
// when the clipboard refused.
bool PutRecordOnClipboard(state::App& app, const std::string& text, const char* error, const char* copied);

}  // namespace kelvorin::files
