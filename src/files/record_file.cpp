/*
 * Saves and loads single record files through the platform. A save builds the whole contents in
 * memory and, when asked, appends the bytes of the existing file that lie past the record. It
 * writes them to a temporary file beside the target and renames that file over the target. A load
 * reads only the record's length from the start of the file and passes those bytes to CheckRecord.
 * It then maps the check's outcome to a LoadOutcome and keeps the marker whatever the outcome.
 */
#include "files/record_file.h"

namespace kelvorin::files {

namespace {

// The bytes of the existing file past the record's length; nothing when
// the file is missing or not longer than the record.
std::optional<Bytes> TailPastRecord(platform::Platform& platform, const std::string& path,
                                    std::size_t recordLength)
{
    // A file that is not there has no tail, so the save goes on with the record alone.
    if (!platform.FileExists(path))
        return Bytes{};
    const std::optional<std::uintmax_t> size = platform.FileSize(path);
    if (!size)
        return std::nullopt;
    // Example: a 100-byte record over a 120-byte file keeps bytes 100 to 119, while a file of 100
    // bytes or fewer gives an empty tail.
    if (*size <= recordLength)
        return Bytes{};
    std::optional<Bytes> old = platform.ReadFile(path);
    if (!old)
        return std::nullopt;
    // The bytes actually read are checked again instead of relying on the size queried earlier, so
    // the slice below never starts past their end.
    if (old->size() <= recordLength)
        return Bytes{};
    return Bytes(old->begin() + static_cast<std::ptrdiff_t>(recordLength), old->end());
}

}  // namespace

std::string TemporaryPathFor(const std::string& path)
{
    return path + ".tmp~";
}

SaveOutcome SaveRecordFile(platform::Platform& platform, const std::string& path, const Bytes& record,
                           PastRecord pastRecord)
{
    Bytes contents = record;
    if (pastRecord == PastRecord::Keep) {
        // No tail means the old file could not be sized or read, and the save fails before
        // anything is written.
        const std::optional<Bytes> tail = TailPastRecord(platform, path, record.size());
        if (!tail)
            return SaveOutcome::Failed;
        contents.insert(contents.end(), tail->begin(), tail->end());
    }
    const std::string temporary = TemporaryPathFor(path);
    if (platform.WriteFile(temporary, contents) && platform.RenameFile(temporary, path))
        return SaveOutcome::Saved;
    // Either step may have failed after the temporary file was created, so the file is removed if
    // it exists.
    if (platform.FileExists(temporary))
        platform.RemoveFile(temporary);
    return SaveOutcome::Failed;
}

LoadResult LoadRecordFile(platform::Platform& platform, const std::string& path,
                          std::size_t recordLength, const std::vector<std::int16_t>& acceptedMarkers)
{
    LoadResult result;
    if (!platform.FileExists(path)) {
        result.outcome = LoadOutcome::Missing;  // a folder too: it holds no record
        return result;
    }
    // Only the record is read, however long the file.
    std::optional<Bytes> bytes = platform.ReadFileStart(path, recordLength);
    if (!bytes) {
        result.outcome = LoadOutcome::Unreadable;
        return result;
    }
    result.bytes = std::move(*bytes);
    ReadCheck check = CheckRecord(result.bytes, recordLength, acceptedMarkers);
    // The marker is copied before the switch, so a caller can report it even for a short file or a
    // wrong marker.
    result.marker = check.marker;
    switch (check.outcome) {
    case CheckOutcome::Ok:
        result.outcome = LoadOutcome::Ok;
        result.reader = std::move(check.reader);
        break;
    case CheckOutcome::TooShort:
        result.outcome = LoadOutcome::TooShort;
        break;
    case CheckOutcome::WrongMarker:
        result.outcome = LoadOutcome::WrongMarker;
        break;
    }
    return result;
}

}  // namespace kelvorin::files
