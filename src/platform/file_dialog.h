#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvorin::platform {

enum class FileDialogKind { Open, Save };

// What the program asks of an open or save dialog.
struct FileDialogRequest {
    std::string title;
    // Shown in the name box; a wildcard name such as "*.CRI" only narrows
    // the listing.
    std::string fileName;
    // Pairs of description and patterns, each closed by "|":
    // "All Files (*.*)|*.*|Kelvorin Files (*.CRI)|*.CRI|".
    std::string filter;
    int filterIndex = 1;  // 1-based, as the classic dialog counts
    // Added (after a dot) to a name chosen without an extension; with or
    // without its leading dot.
    std::string defaultExtension;
    bool overwritePrompt = false;  // save only: ask before replacing a file
};

// One entry of a dialog filter: "Kelvorin Files (*.CRI)" and "*.CRI".
// Several patterns are separated by ";".
struct FileFilter {
    std::string description;
    std::string patterns;
};

// The entries of a "|" separated filter. A description without patterns
// at the end is dropped; empty entries are kept as they stand.
std::vector<FileFilter> ParseFilter(std::string_view filter);

// The 0-based entry the 1-based filter index selects; an index outside the
// list selects the first entry.
std::size_t SelectedFilter(const std::vector<FileFilter>& filters, int filterIndex);

// True when the name's last path component holds a dot: "a.cri" and
// "beam.txt" have one, "beam" has none. Such a name is taken as typed.
bool HasExtension(std::string_view name);

// The name with the default extension added when it has none:
// "beam" + "CRI" -> "beam.CRI"; "beam.cri" and "beam.txt" stay.
std::string WithDefaultExtension(std::string_view name, std::string_view defaultExtension);

// The patterns of one filter entry ready for a file listing on a system
// whose names are case sensitive: "*.*" (any name, dotted or not) becomes
// "*", and each letter becomes a class of both cases ("*.CRI" ->
// "*.[cC][rR][iI]"), so that "a.cri" shows under "*.CRI" as it does on the
// classic system.
std::vector<std::string> ListingPatterns(std::string_view patterns);

// True when the name holds a wildcard ("*" or "?").
bool IsWildcardName(std::string_view name);

// The dialog's answer as a full path: a relative answer is taken inside
// the folder the dialog opened in.
std::string ResolveChosenPath(std::string_view chosen, std::string_view startFolder);

// The folder part of a path ("/a/b.CRI" -> "/a").
std::string FolderOf(std::string_view path);

}  // namespace kelvorin::platform
