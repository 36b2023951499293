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

void ClearNotes(state::App& app)
{
    for (std::size_t line = 0; line < state::kNoteLineCount; ++line) {
        NoteBox(app, line).SetText("");
        app.notes.note_lines[line].clear();
    }
}

void AskToRetainNotes(state::App& app, std::string_view question)
{
    if (!NotesBoxesHoldText(app)) return;
    const platform::MsgAnswer answer = app.platform().MessageBox(
        {std::string(question), platform::MsgButtons::YesNo, platform::MsgIcon::Question, "SAVE YOUR NOTES REMINDER"});
    if (answer == platform::MsgAnswer::No) ClearNotes(app);
}

}  // namespace kelvorin::shell
