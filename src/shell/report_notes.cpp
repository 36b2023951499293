#include "shell/report_notes.h"

#include <string>

#include "platform/message.h"

namespace kelvorin::shell {
namespace {

forms::Control& NoteBox(state::App& app, std::size_t line)
{
    return app.form("Form21").Ctl("Text" + std::to_string(line + 1));
}

}  // namespace

bool NotesBoxesHoldText(state::App& app)
{
    for (std::size_t line = 0; line < state::kNoteLineCount; ++line) {
        if (!NoteBox(app, line).Text().empty()) return true;
    }
    return false;
}

bool NoteLinesHoldText(const state::App& app)
{
    for (const std::string& line : app.notes.note_lines) {
        if (!line.empty()) return true;
    }
    return false;
}

void ClearNotes(state::App& app)
{
    for (std::size_t line = 0; line < state::kNoteLineCount; ++line) {
        NoteBox(app, line).SetText("");
        app.notes.note_lines[line].clear();
    }
}

void AskToRetainNotes(state::App& app, std::string_view question)
{
    // The lines count too: a notes form loaded before a file brought notes
    // still shows its old boxes, and unasked the file's notes would pass
    // into the next beam.
    if (!NotesBoxesHoldText(app) && !NoteLinesHoldText(app)) return;
    const platform::MsgAnswer answer =
        app.platform().ShowMessage(std::string(question), platform::MsgIcon::Question, platform::MsgButtons::YesNo,
                                   {.title = "SAVE YOUR NOTES REMINDER"});
    if (answer == platform::MsgAnswer::No) ClearNotes(app);
}

}  // namespace kelvorin::shell
