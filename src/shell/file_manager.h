#pragma once
// Starting the system's file manager, with a word on making a folder for
// the user's files first.

#include <string>

#include "state/app.h"

namespace kelvorin::shell {

// The folder the file manager opens in: the user's home folder, else the
// program folder.
std::string FileManagerFolder(const state::App& app);

// Explains, and on OK starts the file manager; a failed start is reported.
void LaunchFileManager(state::App& app);

}  // namespace kelvorin::shell
