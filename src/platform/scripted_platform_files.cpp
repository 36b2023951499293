/*
 * Runs the scripted platform's file calls against the local file system, resolving each name
 * against the current folder, while tests can make chosen calls fail. Read, write, rename and
 * remove each keep a call counter and a list of call numbers that must fail. FailFileStep
 * schedules a failure relative to the current count, and StepFails counts each call and uses up a
 * matching entry. FailReadsOf instead blocks every read of one resolved path. FileExists and
 * FileSize are never failed.
 */
#include <algorithm>
#include <filesystem>

#include "platform/scripted_platform.h"

namespace kelvorin::platform {

namespace {

// The enum's values serve directly as slots in the per-step counter and failure arrays.
std::size_t Index(FileStep step)
{
    return static_cast<std::size_t>(step);
}

}  // namespace

std::string ScriptedPlatform::PathOf(const std::string& name) const
{
    // Every file call below goes through here, so names resolve against the folder
    // SetCurrentFolder last accepted.
    return ResolveChosenPath(name, currentFolder_);
}

void ScriptedPlatform::FailFileStep(FileStep step, int nth)
{
    // The stored number is an absolute call count: with 3 reads already counted, nth = 2 makes the
    // fifth read fail.
    failingFileCalls_[Index(step)].push_back(fileCalls_[Index(step)] + nth);
}

void ScriptedPlatform::FailReadsOf(const std::string& path)
{
    // Stored resolved, and ReadFile compares resolved paths, so a later change of current folder
    // does not change which file is blocked.
    unreadablePaths_.push_back(PathOf(path));
}

bool ScriptedPlatform::StepFails(FileStep step)
{
    // Counted before the lookup, so call numbers start at 1 and every call counts, whether it
    // fails or not.
    const int call = ++fileCalls_[Index(step)];
    std::vector<int>& failing = failingFileCalls_[Index(step)];
    const auto found = std::find(failing.begin(), failing.end(), call);
    if (found == failing.end())
        return false;
    // Removed once matched, so the list holds only failures still to come.
    failing.erase(found);
    return true;
}

bool ScriptedPlatform::SetCurrentFolder(const std::string& folder)
{
    std::string path = PathOf(folder);
    // A folder that does not exist leaves the current folder unchanged.
    if (!LocalFolderExists(path))
        return false;
    // Trailing slashes are trimmed but a lone '/' is kept, so "/tmp/x//" becomes "/tmp/x".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    currentFolder_ = path;
    return true;
}

std::optional<Bytes> ScriptedPlatform::ReadFile(const std::string& path)
{
    const std::string full = PathOf(path);
    const bool unreadable =
        std::find(unreadablePaths_.begin(), unreadablePaths_.end(), full) != unreadablePaths_.end();
    // StepFails runs first, so a read of a blocked path is still counted and scheduled call
    // numbers stay aligned.
    if (StepFails(FileStep::Read) || unreadable)
        return std::nullopt;
    return ReadLocalFile(full);
}

std::optional<Bytes> ScriptedPlatform::ReadFileStart(const std::string& path, std::size_t maxBytes)
{
    const std::string full = PathOf(path);
    const bool unreadable =
        std::find(unreadablePaths_.begin(), unreadablePaths_.end(), full) != unreadablePaths_.end();
    // ReadFileStart shares the Read counter with ReadFile, so a scheduled read failure hits
    // whichever of the two comes.
    if (StepFails(FileStep::Read) || unreadable)
        return std::nullopt;
    return ReadLocalFileStart(full, maxBytes);
}

bool ScriptedPlatform::WriteFile(const std::string& path, const Bytes& bytes)
{
    const std::string full = PathOf(path);
    if (StepFails(FileStep::Write)) {
        // A failed write still leaves a short file behind. With 7 bytes, half is 3, so the first 3
        // bytes are written and false is returned whatever that partial write reported.
        const auto half = static_cast<std::ptrdiff_t>(bytes.size() / 2);
        WriteLocalFile(full, Bytes(bytes.begin(), bytes.begin() + half));
        return false;
    }
    return WriteLocalFile(full, bytes);
}

bool ScriptedPlatform::RenameFile(const std::string& from, const std::string& to)
{
    // The call is counted before either path is resolved, and a failed rename touches neither
    // file.
    if (StepFails(FileStep::Rename))
        return false;
    return RenameLocalFile(PathOf(from), PathOf(to));
}

bool ScriptedPlatform::RemoveFile(const std::string& path)
{
    // A scheduled failure leaves the file in place.
    if (StepFails(FileStep::Remove))
        return false;
    return RemoveLocalFile(PathOf(path));
}

bool ScriptedPlatform::FileExists(const std::string& path) const
{
    // Existence and size checks cannot be scheduled to fail; they report the real local state.
    return LocalFileExists(PathOf(path));
}

std::optional<std::uintmax_t> ScriptedPlatform::FileSize(const std::string& path) const
{
    return LocalFileSize(PathOf(path));
}

}  // namespace kelvorin::platform
