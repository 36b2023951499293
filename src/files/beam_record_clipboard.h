#pragma once
// "&Copy to Clipboard" of the beam data record form: the record as 43
// lines of tab-separated captions.

#include <optional>
#include <string>
#include <vector>

#include "state/app.h"

namespace kelvorin::files {

// The 43 lines, each a list of label names ("" for an empty cell); the
// caption of Label59 is followed by " (psi)".
const std::vector<std::vector<const char*>>& BeamClipboardLines();

// The text from the form's captions: one piece per step, a piece whose
// labels cannot be read left out with its error message.
std::string BeamRecordClipboardText(state::App& app);

// Builds the text, puts it on the clipboard and tells the user; a failed
// clipboard gives "Error copying to clipboard." and no success message.
bool CopyBeamRecordToClipboard(state::App& app);

}  // namespace kelvorin::files
