#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvorin::platform {

using Bytes = std::vector<std::uint8_t>;

// Whole-file operations on the local file system, shared by the platforms.
// None of them throws; each reports failure in its result.

std::optional<Bytes> ReadLocalFile(const std::string& path);
// The file's first bytes, at most maxBytes of them; the rest is not read.
std::optional<Bytes> ReadLocalFileStart(const std::string& path, std::size_t maxBytes);
// Creates or replaces the file with exactly these bytes.
bool WriteLocalFile(const std::string& path, const Bytes& bytes);
// Renames the file, replacing a file of the target name.
bool RenameLocalFile(const std::string& from, const std::string& to);
bool RemoveLocalFile(const std::string& path);
// True for an existing regular file (a folder is not a file).
bool LocalFileExists(const std::string& path);
std::optional<std::uintmax_t> LocalFileSize(const std::string& path);
bool LocalFolderExists(const std::string& path);

}  // namespace kelvorin::platform
