#pragma once
// The notes question of the column and stud column writers: whether the
// report note lines go into the record.

#include <optional>
#include <string>
#include <vector>

#include "state/app.h"

namespace kelvorin::files {

inline constexpr const char* kColumnNotesQuestion =
    "Would you like to save your notes as part of this column record?";
inline constexpr const char* kStudNotesQuestion =
    "Would you like to save your notes as part of this stud column record?";

// The seven note fields to store: the note lines on Yes, blanks on No or
// when there are no notes (then nothing is asked); nothing on Cancel, and
// the writer then stops before its dialog.
std::optional<std::vector<std::string>> NotesToStore(state::App& app, const char* question);

}  // namespace kelvorin::files
