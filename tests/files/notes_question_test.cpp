// The notes question the column writers ask before their dialog.

#include "files/notes_question.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

// Uses the application fixture; no form is needed for the question.
class NotesQuestion : public AppTest {};

TEST_F(NotesQuestion, YesStoresTheNotesNoBlanksThemCancelStops)
{
    // Seven empty lines: what is stored when the notes are left out.
    const std::vector<std::string> blanks(7);
    // No notes: nothing asked, blank fields.
    EXPECT_EQ(files::NotesToStore(app, files::kColumnNotesQuestion), blanks);

    app.notes.note_lines[3] = "Post bears on footing F-2";
    std::vector<std::string> notes = blanks;
    notes[3] = "Post bears on footing F-2";
    struct Case {
        MsgAnswer answer;
        std::optional<std::vector<std::string>> stored;
    };
    // Yes keeps the notes, No blanks them, and Cancel returns no value at all, so the writer
    // stops. Each answer is tried with both questions.
    for (const Case& c : {Case{MsgAnswer::Yes, notes}, Case{MsgAnswer::No, blanks}, Case{MsgAnswer::Cancel, std::nullopt}}) {
        for (const char* question : {files::kColumnNotesQuestion, files::kStudNotesQuestion}) {
            // The question must come titled "Kelvorin", with the question icon and Yes, No and
            // Cancel buttons.
            platform.ExpectMessage({c.answer, std::string(question), "Kelvorin", platform::MsgIcon::Question,
                                    platform::MsgButtons::YesNoCancel});
            EXPECT_EQ(files::NotesToStore(app, question), c.stored);
        }
    }
}

}  // namespace
}  // namespace kelvorin::testing
