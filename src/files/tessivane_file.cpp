/*
 * Runs the notch tool's save and load commands through the platform's dialogs and messages. Saving
 * asks for a path, takes the record from the tool form, encodes it in the current layout, writes
 * it and reports the path. Loading asks for a path, reads the file's start, decodes it by its
 * marker, checks that the form can take every field and only then restores it. Each way out shows
 * its own message and returns its own outcome, and every refusal comes before any control is set.
 */
#include "files/tessivane_file.h"

#include "files/record_file.h"
#include "files/tessivane_restore.h"

namespace kelvorin::files {
namespace {

constexpr const char* kToolTitle = "Tessivane";
constexpr const char* kNotLoaded = "The Tessivane Data was not Loaded.";
constexpr const char* kNotSaved = "The Tessivane Notch Data Record was not saved.";
constexpr const char* kWrongMarker =
    "Could not load the Tessivane Data record.\r\r"
    "Only a valid Tessivane Notch file may be opened here. If you save all of your Notch files with the extension "
    "*.TVD, you can easily find them and open them in this form.";

platform::FileDialogRequest SaveRequest()
{
    platform::FileDialogRequest request;
    request.title = "Save the Tessivane Data Record As";
    request.fileName = "*.TVD";
    request.filter = "All Files (*.*)|*.*|Tessivane Files (*.TVD)|*.TVD|";
    request.filterIndex = 2;
    request.defaultExtension = "TVD";
    request.overwritePrompt = true;
    return request;
}

platform::FileDialogRequest LoadRequest()
{
    platform::FileDialogRequest request;
    request.title = "Load a Tessivane Data Record";
    request.fileName = "*.tvd";
    request.filter = "All Files (*.*)|*.*|Kelvorin Files (*.tvd)|*.tvd|";
    request.filterIndex = 2;
    return request;
}

void ShowNotSaved(state::App& app) { app.platform().ShowMessage(kNotSaved, platform::MsgIcon::Exclamation); }

void ShowNotLoaded(state::App& app)
{
    app.platform().ShowMessage(kNotLoaded, platform::MsgIcon::None, platform::MsgButtons::Ok, {.title = kToolTitle});
}

// The start of the file, never creating it: nothing for a missing or
// unreadable file (a folder included).
std::optional<Bytes> FileStart(platform::Platform& platform, const std::string& path)
{
    // Existence is checked first so that ReadFileStart is never reached for a missing path;
    // reading kTessivaneRecordLength (319) bytes covers either layout, since the older one is only
    // 279.
    if (!platform.FileExists(path)) return std::nullopt;
    return platform.ReadFileStart(path, kTessivaneRecordLength);
}

}  // namespace

SaveResult SaveTessivaneRecord(state::App& app)
{
    const std::optional<std::string> path = app.platform().SaveFileDialog(SaveRequest());
    if (!path) {
        // A cancelled dialog still shows the not-saved message, so the user hears on every way out
        // but success.
        ShowNotSaved(app);
        return SaveResult::Cancelled;
    }
    const Bytes bytes = EncodeTessivane(TessivaneRecordFromForm(app));
    if (SaveRecordFile(app.platform(), *path, bytes) != SaveOutcome::Saved) {
        ShowNotSaved(app);
        return SaveResult::Failed;
    }
    app.platform().ShowMessage(SavedText("The Tessivane Record has been saved as", "   ", *path),
                               platform::MsgIcon::None, platform::MsgButtons::Ok, {.title = kToolTitle});
    return SaveResult::Saved;
}

ReadOutcome LoadTessivaneRecord(state::App& app)
{
    const std::optional<std::string> path = app.platform().OpenFileDialog(LoadRequest());
    if (!path) {
        ShowNotLoaded(app);
        return ReadOutcome::Cancelled;
    }
    const std::optional<Bytes> start = FileStart(app.platform(), *path);
    // With no bytes at all the default TessivaneDecoded holds NoRecord, so a missing or unreadable
    // file reaches the Failed branch below, never WrongMarker.
    const TessivaneDecoded decoded = start ? DecodeTessivane(*start) : TessivaneDecoded{};
    if (decoded.outcome == TessivaneRead::WrongMarker) {
        app.platform().ShowMessage(kWrongMarker, platform::MsgIcon::Exclamation);
        return ReadOutcome::WrongFile;
    }
    if (!decoded.record) {
        ShowNotLoaded(app);
        return ReadOutcome::Failed;
    }
    // The fit check runs before the restore sets anything, so a refused record leaves the form
    // exactly as it was.
    if (!TessivaneRecordFits(app, *decoded.record)) {
        ShowNotLoaded(app);
        return ReadOutcome::Refused;
    }
    RestoreTessivaneRecord(app, *decoded.record);
    return ReadOutcome::Loaded;
}

}  // namespace kelvorin::files
