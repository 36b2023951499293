#pragma once
// What the record files share: each kind's dialog texts, length and
// markers, and its messages; the dialogs and the read and write steps
// every reader and writer takes. A new kind of record file is one more
// RecordKind.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/record_reader.h"
#include "platform/message.h"
#include "state/app.h"

namespace kelvorin::files {

struct RecordKind {
    std::string pattern;            // "*.CRI"
    std::string open_title;         // "Open Beam Criteria File"
    std::string save_title;         // "Save Beam Criteria As"
    std::size_t length = 0;         // bytes on disk
    std::vector<std::int16_t> accepted_markers;
    std::string wrong_file_message;
    std::string load_failure;       // "The Beam Criteria could not be loaded."
    platform::MsgIcon load_failure_icon = platform::MsgIcon::Exclamation;
    std::string save_failure;       // "Beam Criteria was Not saved to a file."
};

// "All Files (*.*)|*.*|Kelvorin Files (*.CRI)|*.CRI|"
std::string FilterFor(const RecordKind& kind);
// The extension without the dot: "CRI".
std::string DefaultExtensionOf(const RecordKind& kind);
platform::FileDialogRequest OpenRequest(const RecordKind& kind);
platform::FileDialogRequest SaveRequest(const RecordKind& kind);

enum class ReadOutcome { Loaded, Cancelled, WrongFile, Refused, Failed };

struct RecordRead {
    ReadOutcome outcome = ReadOutcome::Failed;
    std::optional<RecordReader> reader;  // only when Loaded
};

// Shows the Open dialog and reads the chosen file as one record of the
// kind. Cancel and an unreadable file end in the kind's failure message; a
// missing file, a short one and a wrong marker in the beep and its
// wrong-file message. Nothing is changed but the dialog's folder.
RecordRead ChooseAndReadRecord(state::App& app, const RecordKind& kind);
// The reader's failure message, for a record it refuses after the read.
void ShowLoadFailure(state::App& app, const RecordKind& kind);

// Shows the Save As dialog; nothing on Cancel (the failure message shown).
std::optional<std::string> ChooseFileToSave(state::App& app, const RecordKind& kind);
// Saves the bytes as the whole file (temporary file renamed over the
// target); false, with the failure message shown, when it failed.
bool WriteRecordFile(state::App& app, const RecordKind& kind, const std::string& path, const Bytes& record);
void ShowSaveFailure(state::App& app, const RecordKind& kind);
// The success message: the text, two carriage returns, the blanks and the
// path, shown in an OK-only box with no icon.
std::string SavedText(const std::string& text, const std::string& blanks, const std::string& path);

}  // namespace kelvorin::files
