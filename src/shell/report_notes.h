#pragma once
// The report notes as the "&New" commands see them: the seven boxes of the
// notes form, which hold the note lines unless the user is editing them.

#include <string_view>

#include "state/app.h"

namespace kelvorin::shell {

inline constexpr std::string_view kRetainNotesForBeam = "Do you wish to retain your notes for the next beam?";
inline constexpr std::string_view kRetainNotesForColumn = "Do you wish to retain your notes for the next column?";

// Whether any box of the notes form holds text. Reading the boxes loads the
// notes form hidden when it is not loaded; its load fills them from the
// note lines.
bool NotesBoxesHoldText(state::App& app);

// Whether any confirmed note line holds text.
bool NoteLinesHoldText(const state::App& app);

// Empties the seven boxes and the seven note lines.
void ClearNotes(state::App& app);

// The notes reminder of the "&New" commands: when a box or a note line
// holds text, asks
// the question under "SAVE YOUR NOTES REMINDER"; No clears the notes, Yes
// keeps them. Without notes nothing is asked.
void AskToRetainNotes(state::App& app, std::string_view question);

}  // namespace kelvorin::shell
