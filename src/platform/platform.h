#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "numbers/calendar_time.h"
#include "platform/file_dialog.h"
#include "platform/local_files.h"
#include "platform/message.h"
#include "platform/print_setup.h"
#include "platform/printer.h"

namespace kelvorin::forms {
class Form;
}

namespace kelvorin::platform {

// The screen's size in twips (15 twips to a pixel at 96 dots per inch).
struct ScreenSize {
    double width = 0;
    double height = 0;
};

// The outside world of the program: message boxes, the clipboard, the file
// and printer dialogs, the printer, the screen, the clock, folders, files
// and the file manager. The program's code reaches the system only through
// this interface, so that the tests can script it.
class Platform {
public:
    virtual ~Platform() = default;

    // The one way the program shows a message: the text with its icon and
    // buttons, titled "Kelvorin" unless the style names another title, after
    // the system beep when the style asks for it. Returns the button pressed.
    MsgAnswer ShowMessage(std::string text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
                          MessageStyle style = {});
    virtual void Beep() = 0;

    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;

    // The open and save dialogs. Each opens in DialogFolder(), returns the
    // full path chosen with the request's default extension added to a name
    // typed without one, or nothing on Cancel. As on the classic system, the
    // folder of the chosen file also becomes the current folder.
    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request);
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request);
    // Where the user's files start: the folder of the last file chosen in a
    // dialog of this run, at first the user's home folder (the program
    // folder, current after start-up, holds the program's own files only).
    std::string DialogFolder() const;

    // The printer dialog; on OK the choice is applied to printer().
    virtual std::optional<PrintSetup> PrintDialog(const PrintDialogRequest& request) = 0;
    virtual Printer& printer() = 0;
    // Prints the form's image as it is shown on the screen, as one page on
    // the system printer (or, with none installed, to a PDF file the user
    // names). False when it could not be printed; a file choice cancelled
    // is no failure.
    virtual bool PrintFormImage(const forms::Form& form) = 0;

    virtual ScreenSize ScreenSizeTwips() const = 0;
    // The local date and time of day.
    virtual numbers::CalendarTime Now() const = 0;

    // The folder that holds the program (and its own files).
    virtual std::string ProgramFolder() const = 0;
    // The user's own folder; empty when the system names none.
    virtual std::string HomeFolder() const = 0;
    virtual std::string CurrentFolder() const = 0;
    // False when the folder does not exist or cannot be entered.
    virtual bool SetCurrentFolder(const std::string& folder) = 0;

    // Whole-file operations; relative paths are taken in the current folder.
    virtual std::optional<Bytes> ReadFile(const std::string& path) = 0;
    // The file's first bytes, at most maxBytes; nothing when it is missing,
    // a folder or unreadable. Never creates the file.
    virtual std::optional<Bytes> ReadFileStart(const std::string& path, std::size_t maxBytes) = 0;
    virtual bool WriteFile(const std::string& path, const Bytes& bytes) = 0;
    // Renames, replacing a file of the target name.
    virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
    virtual bool RemoveFile(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual std::optional<std::uintmax_t> FileSize(const std::string& path) const = 0;

    // Opens the system's file manager on the folder; false when it cannot
    // be started.
    virtual bool LaunchFileManager(const std::string& folder) = 0;

protected:
    // The message box itself, as the system shows it.
    virtual MsgAnswer MessageBox(const MessageRequest& request) = 0;
    // Shows the dialog opened in startFolder and returns the name the user
    // chose (full or relative to startFolder), or nothing on Cancel.
    virtual std::optional<std::string> ShowFileDialog(FileDialogKind kind,
                                                      const FileDialogRequest& request,
                                                      const std::string& startFolder) = 0;

private:
    std::optional<std::string> RunFileDialog(FileDialogKind kind, const FileDialogRequest& request);

    std::string dialogFolder_;  // empty until a file has been chosen
};

}  // namespace kelvorin::platform
