/*
 * Builds the shared parts of Platform on its virtual hooks: ShowMessage packs its arguments into a
 * MessageRequest for MessageBox, and both file dialogs run through RunFileDialog, which remembers
 * each chosen file's folder for the next dialog.
 */
#include "platform/platform.h"

namespace kelvorin::platform {

MsgAnswer Platform::ShowMessage(std::string text, MsgIcon icon, MsgButtons buttons, MessageStyle style)
{
    if (style.beep) Beep();
    return MessageBox({std::move(text), buttons, icon, std::move(style.title)});
}

std::optional<std::string> Platform::OpenFileDialog(const FileDialogRequest& request)
{
    return RunFileDialog(FileDialogKind::Open, request);
}

std::optional<std::string> Platform::SaveFileDialog(const FileDialogRequest& request)
{
    return RunFileDialog(FileDialogKind::Save, request);
}

std::string Platform::DialogFolder() const
{
    if (!dialogFolder_.empty()) return dialogFolder_;
    const std::string home = HomeFolder();
    return home.empty() ? CurrentFolder() : home;
}

std::optional<std::string> Platform::RunFileDialog(FileDialogKind kind,
                                                   const FileDialogRequest& request)
{
    // Taken once so that a relative answer is resolved against the very folder the dialog opened
    // in.
    const std::string startFolder = DialogFolder();
    const std::optional<std::string> chosen = ShowFileDialog(kind, request, startFolder);
    // An empty name counts as Cancel, so dialogFolder_ and the current folder stay as they were.
    if (!chosen || chosen->empty())
        return std::nullopt;
    const std::string path =
        WithDefaultExtension(ResolveChosenPath(*chosen, startFolder), request.defaultExtension);
    dialogFolder_ = FolderOf(path);
    // The classic dialog leaves the chosen folder current; failing that is
    // no reason to refuse the choice.
    SetCurrentFolder(dialogFolder_);
    return path;
}

}  // namespace kelvorin::platform
