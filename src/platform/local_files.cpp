/*
 * Wraps file streams and std::filesystem for whole-file work. Every filesystem query uses the
 * error_code overload, so a failure becomes nullopt or false instead of an exception.
 */
#include "platform/local_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kelvorin::platform {

namespace fs = std::filesystem;

std::optional<Bytes> ReadLocalFile(const std::string& path)
{
    std::error_code error;
    // A missing path, a folder or a failed query all return nullopt before any stream is opened.
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is expected here, so only bad() counts as a failed read.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::optional<Bytes> ReadLocalFileStart(const std::string& path, std::size_t maxBytes)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes(maxBytes);
    // A file shorter than maxBytes sets eof and fail, which are not treated as errors. gcount then
    // trims the buffer, so a 100-byte file read with a maxBytes of 512 gives 100 bytes.
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool WriteLocalFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a late write error shows up in fail() afterwards.
    out.close();
    return !out.fail();
}

bool RenameLocalFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool RemoveLocalFile(const std::string& path)
{
    std::error_code error;
    // remove returns false when there was nothing to delete, so a missing file also reports false.
    return fs::remove(path, error) && !error;
}

bool LocalFileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::uintmax_t> LocalFileSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // The returned size means nothing on error, so the error code is checked first.
    if (error)
        return std::nullopt;
    return size;
}

bool LocalFolderExists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace kelvorin::platform
