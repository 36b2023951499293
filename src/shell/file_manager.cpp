/*
 * Starts the system's file manager after a note on making a folder for the user's files. The note
 * asks OK or Cancel, and only OK goes on. The manager then opens in the folder FileManagerFolder
 * picks, and a start that fails brings up the not-found message.
 */
#include "shell/file_manager.h"

#include "platform/message.h"

namespace kelvorin::shell {
namespace {

constexpr const char* kLaunchText =
    "Kelvorin will now launch...\rWINDOWS EXPLORER\r\r"
    "To create a new directory for your Kelvorin file, select FILE, select NEW, select FOLDER...\r\r"
    "If you need further instructions, select the HELP button on the Explorer Menu bar.";

constexpr const char* kNotFoundText =
    "Sorry, Kelvorin can't locate Windows Explorer (EXPLORER.EXE).\r\r"
    "You will have to open Explorer manually from your start menu.";

}  // namespace

std::string FileManagerFolder(const state::App& app)
{
    const std::string home = app.platform().HomeFolder();
    return home.empty() ? app.platform().ProgramFolder() : home;
}

void LaunchFileManager(state::App& app)
{
    platform::Platform& platform = app.platform();
    const platform::MsgAnswer answer =
        platform.ShowMessage(kLaunchText, platform::MsgIcon::Information, platform::MsgButtons::OkCancel);
    // Cancel, or any answer other than OK, returns without starting anything.
    if (answer != platform::MsgAnswer::Ok) return;
    if (!platform.LaunchFileManager(FileManagerFolder(app))) {
        platform.ShowMessage(kNotFoundText, platform::MsgIcon::Exclamation);
    }
}

}  // namespace kelvorin::shell
