#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/record_reader.h"
#include "platform/platform.h"

namespace kelvorin::files {

enum class SaveOutcome { Saved, Failed };

// What a save does with the bytes of an existing longer file past the
// record: the user's record files hold exactly their record; the program
// defaults file keeps them.
enum class PastRecord { Drop, Keep };

// The name of the temporary file a save writes beside its target.
std::string TemporaryPathFor(const std::string& path);

// Saves one record as the whole file at path. The bytes go to a temporary
// file beside the target, which then replaces the target, so a failed save
// leaves the old file as it was; on any failure the temporary file is
// removed. An old file that cannot be read fails a save that keeps its
// tail.
SaveOutcome SaveRecordFile(platform::Platform& platform, const std::string& path, const Bytes& record,
                           PastRecord pastRecord = PastRecord::Drop);

// Missing: no file of that name (a folder included). Unreadable: a file
// that cannot be read.
enum class LoadOutcome { Ok, Missing, Unreadable, TooShort, WrongMarker };

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Missing;
    Bytes bytes;                          // the file's first record length of bytes
    std::optional<std::int16_t> marker;   // when the file had two bytes
    std::optional<RecordReader> reader;   // only when the outcome is Ok
};

// Reads the start of the file at path, never creating it, and checks it as
// one record of recordLength bytes whose marker is one of the accepted
// ones. Bytes past the record are not read.
LoadResult LoadRecordFile(platform::Platform& platform, const std::string& path,
                          std::size_t recordLength, const std::vector<std::int16_t>& acceptedMarkers);

}  // namespace kelvorin::files
