/*
 * Turns a RecordKind into Open and Save As dialog requests and runs the read and write steps that
 * every kind shares, using that kind's messages. ChooseAndReadRecord opens the dialog, loads the
 * chosen file with LoadRecordFile and maps each load outcome to a ReadOutcome and its message. A
 * save is split into ChooseFileToSave and WriteRecordFile, so the caller builds the record between
 * choosing the path and writing it. The Save dialog's default extension is kept in the session,
 * and later Open dialogs reuse it.
 */
#include "files/record_kind.h"

#include "files/record_file.h"

namespace kelvorin::files {

std::string FilterFor(const RecordKind& kind)
{
    return "All Files (*.*)|*.*|Kelvorin Files (" + kind.pattern + ")|" + kind.pattern + "|";
}

std::string DefaultExtensionOf(const RecordKind& kind)
{
    // A pattern with no dot makes find return npos, and npos + 1 wraps to zero, so the whole
    // pattern comes back.
    return kind.pattern.substr(kind.pattern.find('.') + 1);
}

platform::FileDialogRequest OpenRequest(const RecordKind& kind)
{
    platform::FileDialogRequest request;
    request.title = kind.open_title;
    request.fileName = kind.pattern;
    request.filter = FilterFor(kind);
    request.filterIndex = 2;  // the program's own file type
    return request;
}

platform::FileDialogRequest SaveRequest(const RecordKind& kind)
{
    // The Save request starts from the Open request, so the pattern, filter and filter index
    // match; only the title, the default extension and the overwrite prompt differ.
    platform::FileDialogRequest request = OpenRequest(kind);
    request.title = kind.save_title;
    request.defaultExtension = DefaultExtensionOf(kind);
    request.overwritePrompt = true;
    return request;
}

void ShowLoadFailure(state::App& app, const RecordKind& kind)
{
    app.platform().ShowMessage(kind.load_failure, kind.load_failure_icon);
}

RecordRead ChooseAndReadRecord(state::App& app, const RecordKind& kind)
{
    RecordRead read;
    // The readers set no default extension: the last writer's stays.
    platform::FileDialogRequest request = OpenRequest(kind);
    request.defaultExtension = app.session.file_dialog_default_extension;
    const std::optional<std::string> path = app.platform().OpenFileDialog(request);
    // Cancelling the dialog shows the same failure message as an unreadable file but returns
    // Cancelled, so callers can tell the two apart.
    if (!path) {
        ShowLoadFailure(app, kind);
        read.outcome = ReadOutcome::Cancelled;
        return read;
    }
    LoadResult loaded = LoadRecordFile(app.platform(), *path, kind.length, kind.accepted_markers);
    switch (loaded.outcome) {
    case LoadOutcome::Ok:
        read.outcome = ReadOutcome::Loaded;
        read.reader = std::move(loaded.reader);
        return read;
    case LoadOutcome::Unreadable:
        ShowLoadFailure(app, kind);
        read.outcome = ReadOutcome::Failed;
        return read;
    case LoadOutcome::Missing:
    case LoadOutcome::TooShort:
    case LoadOutcome::WrongMarker:
        app.platform().ShowMessage(kind.wrong_file_message, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                                   {.beep = true});
        read.outcome = ReadOutcome::WrongFile;
        return read;
    }
    // This is reached only for a value outside the enum, and read then keeps its default Failed
    // with no reader.
    return read;
}

void ShowSaveFailure(state::App& app, const RecordKind& kind)
{
    app.platform().ShowMessage(kind.save_failure, platform::MsgIcon::Exclamation);
}

std::optional<std::string> ChooseFileToSave(state::App& app, const RecordKind& kind)
{
    const platform::FileDialogRequest request = SaveRequest(kind);
    // The extension is stored before the dialog opens, so it stays even when the user cancels, and
    // the next Open dialog takes it.
    app.session.file_dialog_default_extension = request.defaultExtension;
    std::optional<std::string> path = app.platform().SaveFileDialog(request);
    if (!path) ShowSaveFailure(app, kind);
    return path;
}

bool WriteRecordFile(state::App& app, const RecordKind& kind, const std::string& path, const Bytes& record)
{
    // The default PastRecord::Drop is used, so the file ends up holding exactly the record and
    // nothing past it.
    if (SaveRecordFile(app.platform(), path, record) == SaveOutcome::Saved) return true;
    ShowSaveFailure(app, kind);
    return false;
}

std::string SavedText(const std::string& text, const std::string& blanks, const std::string& path)
{
    // Example: text "Saved", blanks "  " and path "x.CRI" give "Saved\r\r  x.CRI".
    return text + "\r\r" + blanks + path;
}

}  // namespace kelvorin::files
