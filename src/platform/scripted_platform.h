#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted_printer.h"
#include "platform/temp_folder.h"

namespace kelvorin::platform {

// A message box a test expects, with the answer the "user" gives. The
// optional fields are checked against the box actually shown.
struct ExpectedMessage {
    // A part left out is not checked, so a test names only what it means.
    ExpectedMessage(MsgAnswer answer = MsgAnswer::Ok, std::optional<std::string> promptContains = {},
                    std::optional<std::string> title = {}, std::optional<MsgIcon> icon = {},
                    std::optional<MsgButtons> buttons = {})
        : answer(answer), promptContains(std::move(promptContains)), title(std::move(title)), icon(icon),
          buttons(buttons)
    {
    }

    MsgAnswer answer;
    std::optional<std::string> promptContains;
    std::optional<std::string> title;
    std::optional<MsgIcon> icon;
    std::optional<MsgButtons> buttons;
};

// A file dialog a test expects: the name the "user" chooses (full, or
// relative to the folder the dialog opened in), or nothing for Cancel.
struct ExpectedFileDialog {
    std::optional<std::string> answer;
    std::optional<FileDialogKind> kind;
    std::optional<std::string> title;
};

struct ShownFileDialog {
    FileDialogKind kind = FileDialogKind::Open;
    FileDialogRequest request;
    std::string startFolder;
};

// Answers a test gives as the boxes and dialogs come, instead of queueing
// them beforehand (a walk that acts at random cannot know which will come).
// The platform asks it only when no queued answer is waiting; a part left
// empty is not asked.
struct Responder {
    std::function<MsgAnswer(const MessageRequest&)> message;
    // The name chosen (full, or relative to the folder the dialog opened
    // in), or nothing for Cancel.
    std::function<std::optional<std::string>(FileDialogKind, const FileDialogRequest&, const std::string& startFolder)>
        fileDialog;
    // The printer dialog's choice, or nothing for Cancel.
    std::function<std::optional<PrintSetup>(const PrintDialogRequest&)> printDialog;
};

// The file operations that can be told to fail.
enum class FileStep { Read, Write, Rename, Remove };

// The platform for tests. Everything the program asks of the outside world
// is answered from queues the test fills and recorded for the test to read.
//
// A message box, file dialog or printer dialog for which no answer is
// queued (and no responder answers), or one that does not match its
// expectation, is a test failure:
// it is recorded in failures() and handed to the failure handler, which by
// default throws std::logic_error. A test may install a handler that
// reports without throwing; the box then gets its dismiss answer (Cancel,
// or the box's safe button), a dialog is cancelled.
//
// Files are real: the platform owns a temporary folder, removed with it,
// holding the program folder ("program") and the user's home folder
// ("home"), which is also the initial current folder. Relative paths are taken in the current folder. File steps can
// be told to fail, because the tests may run with rights that no folder
// refuses. A failing write leaves the first half of the bytes behind, as a
// full disk would.
class ScriptedPlatform final : public Platform {
public:
    ScriptedPlatform();

    // Scripting ------------------------------------------------------------
    void ExpectMessage(ExpectedMessage expected);
    void QueueAnswer(MsgAnswer answer) { ExpectMessage({answer, {}, {}, {}, {}}); }
    void ExpectFileDialog(ExpectedFileDialog expected);
    void QueueFileChoice(const std::string& name) { ExpectFileDialog({name, {}, {}}); }
    void QueueFileCancel() { ExpectFileDialog({std::nullopt, {}, {}}); }
    // The printer dialog's answer; nothing for Cancel.
    void QueuePrintChoice(std::optional<PrintSetup> choice);

    void SetFailureHandler(std::function<void(const std::string&)> handler);
    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    // The nth call of the step from now on fails (1 = the next call).
    void FailFileStep(FileStep step, int nth = 1);
    // Every read of this path fails.
    void FailReadsOf(const std::string& path);
    void SetClipboardFails(bool fails) { clipboardFails_ = fails; }
    void SetFileManagerFails(bool fails) { fileManagerFails_ = fails; }
    void SetPrintFormFails(bool fails) { printFormFails_ = fails; }
    void SetScreenSize(ScreenSize twips) { screen_ = twips; }
    // Empty for a system that names no home folder.
    void SetHomeFolder(std::string folder) { homeFolder_ = std::move(folder); }
    void SetNow(const numbers::CalendarTime& now) { now_ = now; }
    void Advance(std::chrono::seconds elapsed);
    // Forgets what was shown and answered so far and every answer still
    // queued: one platform can then serve many runs (the fuzz targets).
    void ForgetShown();

    // Observation ------------------------------------------------------------
    const std::vector<std::string>& failures() const { return failures_; }
    // Queued answers not yet used, of every kind.
    std::size_t PendingAnswers() const;
    const std::vector<MessageRequest>& messages() const { return messages_; }
    int beeps() const { return beeps_; }
    const std::vector<std::string>& clipboardHistory() const { return clipboardHistory_; }
    const std::vector<ShownFileDialog>& fileDialogs() const { return fileDialogs_; }
    const std::vector<PrintDialogRequest>& printDialogs() const { return printDialogs_; }
    const std::vector<std::string>& launchedFolders() const { return launchedFolders_; }
    // The names of the forms whose image was printed, failed prints left out.
    const std::vector<std::string>& printedForms() const { return printedForms_; }
    ScriptedPrinter& scriptedPrinter() { return printer_; }
    // Draws on another printer from now on (a real one writing a PDF file,
    // for a test that looks at the page); the dialog's answers apply to it.
    void UsePrinter(Printer& printer) { external_ = &printer; }
    // Full path of a name in the current folder (a full path stays).
    std::string PathOf(const std::string& name) const;

    // Platform --------------------------------------------------------------
    void Beep() override { ++beeps_; }
    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override { return clipboard_; }
    std::optional<PrintSetup> PrintDialog(const PrintDialogRequest& request) override;
    Printer& printer() override { return external_ != nullptr ? *external_ : printer_; }
    bool PrintFormImage(const forms::Form& form) override;
    ScreenSize ScreenSizeTwips() const override { return screen_; }
    numbers::CalendarTime Now() const override { return now_; }
    std::string ProgramFolder() const override { return programFolder_; }
    std::string HomeFolder() const override { return homeFolder_; }
    std::string CurrentFolder() const override { return currentFolder_; }
    bool SetCurrentFolder(const std::string& folder) override;
    std::optional<Bytes> ReadFile(const std::string& path) override;
    std::optional<Bytes> ReadFileStart(const std::string& path, std::size_t maxBytes) override;
    bool WriteFile(const std::string& path, const Bytes& bytes) override;
    bool RenameFile(const std::string& from, const std::string& to) override;
    bool RemoveFile(const std::string& path) override;
    bool FileExists(const std::string& path) const override;
    std::optional<std::uintmax_t> FileSize(const std::string& path) const override;
    bool LaunchFileManager(const std::string& folder) override;

protected:
    MsgAnswer MessageBox(const MessageRequest& request) override;
    std::optional<std::string> ShowFileDialog(FileDialogKind kind, const FileDialogRequest& request,
                                              const std::string& startFolder) override;

private:
    static constexpr std::size_t kFileStepCount = 4;

    void Fail(const std::string& problem);
    void CheckMessage(const ExpectedMessage& expected, const MessageRequest& request);
    bool StepFails(FileStep step);
    std::optional<PrintSetup> ApplyPrintChoice(std::optional<PrintSetup> choice);

    TempFolder root_;
    std::string programFolder_;
    std::string homeFolder_;
    std::string currentFolder_;
    std::function<void(const std::string&)> failureHandler_;
    Responder responder_;
    std::vector<std::string> failures_;

    std::deque<ExpectedMessage> expectedMessages_;
    std::deque<ExpectedFileDialog> expectedFileDialogs_;
    std::deque<std::optional<PrintSetup>> printChoices_;

    std::vector<MessageRequest> messages_;
    int beeps_ = 0;
    std::string clipboard_;
    std::vector<std::string> clipboardHistory_;
    bool clipboardFails_ = false;
    std::vector<ShownFileDialog> fileDialogs_;
    std::vector<PrintDialogRequest> printDialogs_;
    std::vector<std::string> launchedFolders_;
    bool fileManagerFails_ = false;
    std::vector<std::string> printedForms_;
    bool printFormFails_ = false;

    ScriptedPrinter printer_;
    Printer* external_ = nullptr;
    ScreenSize screen_{28800, 16200};  // 1920 x 1080 pixels
    numbers::CalendarTime now_{2025, 1, 15, 9, 0, 0};

    std::array<int, kFileStepCount> fileCalls_{};
    std::array<std::vector<int>, kFileStepCount> failingFileCalls_{};
    std::vector<std::string> unreadablePaths_;
};

}  // namespace kelvorin::platform
