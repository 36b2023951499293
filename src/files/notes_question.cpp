/*
 * Picks the note strings a column or stud column record stores, asking the user only when at least
 * one note line has text.
 */
#include "files/notes_question.h"

#include <algorithm>

namespace kelvorin::files {

std::optional<std::vector<std::string>> NotesToStore(state::App& app, const char* question)
{
    const auto& lines = app.notes.note_lines;
    const std::vector<std::string> blanks(lines.size());
    // With every line empty, blanks as many as the note lines are stored and no question appears.
    if (std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); })) return blanks;
    const platform::MsgAnswer answer =
        app.platform().ShowMessage(question, platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel);
    // Cancel returns no value at all, not blanks, so the caller can tell it apart from a No
    // answer.
    if (answer == platform::MsgAnswer::Cancel) return std::nullopt;
    if (answer == platform::MsgAnswer::No) return blanks;
    return std::vector<std::string>(lines.begin(), lines.end());
}

}  // namespace kelvorin::files
