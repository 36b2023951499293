#pragma once
// Reading the program defaults when the criteria form loads: the defaults
// file is read (never written) and a valid record is applied to the report
// header, the edition, the criteria form and the default settings form.

#include "state/app.h"

namespace kelvorin::shell {

enum class DefaultsReadOutcome {
    // A record with the marker 4321 was read and applied.
    Applied,
    // No file, or an empty one: NDS 2018 and centring on, nothing else, no
    // message. A missing file is created empty when the folder allows it.
    Empty,
    // A file of 1 to 323 bytes, or one whose marker is not 4321: the
    // message was shown, nothing applied, the file left as it is.
    WrongMarker,
    // The file exists but could not be read: nothing applied, no message.
    // The criteria form's load handles it as an error of its own.
    ReadFailed,
};

// Load step 4 of the criteria form (call it from Form1's load, after its
// lists are filled). Sets Form7's heading, initials and 600 dpi boxes, the
// default headings, the print font, the edition flags, centring, the
// restore-printer flag, Form1's in-grade, group list and 50 ksi boxes, and
// Form13's load and check boxes (loading Form13 hidden when it is not).
// Form1's caption is left to its activation. A stored group position
// outside -1 to 9 throws std::out_of_range from the list: an error of the
// load, for its trap.
DefaultsReadOutcome ReadProgramDefaults(state::App& app);

}  // namespace kelvorin::shell
