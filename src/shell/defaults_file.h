#pragma once
// The program defaults file "Kelvorin2025.ini" in the program folder: one
// DefaultsRecord of 324 bytes, packed little-endian, marker 4321.

#include <string>

#include "platform/platform.h"
#include "state/defaults_record.h"

namespace kelvorin::shell {

inline constexpr const char* kDefaultsFileName = "Kelvorin2025.ini";

// The program folder joined with the file name by the platform's separator.
std::string DefaultsFilePath(const platform::Platform& platform);

// The record's 324 bytes. Texts are blank-padded to their widths (a longer
// text is cut); the other fields are written as they stand.
platform::Bytes EncodeDefaults(const state::DefaultsRecord& record);

enum class DefaultsFileStatus {
    Empty,        // no file, or a file of 0 bytes
    WrongMarker,  // 1 to 323 bytes, or a marker other than 4321
    Valid,        // a whole record with the marker 4321
    Unreadable,   // the file exists but could not be read
};

struct DefaultsFileRead {
    DefaultsFileStatus status = DefaultsFileStatus::Empty;
    state::DefaultsRecord record;  // filled only when Valid
};

// Reads the file without asking to write it; only the first 324 bytes of a
// longer file are taken. A missing file is created empty, as opening it
// for random access would; a folder that refuses that changes nothing.
DefaultsFileRead ReadDefaultsFile(platform::Platform& platform);

// Writes the record as the file's first 324 bytes, keeping any longer
// file's tail; false when the file could not be written (left as it was).
bool WriteDefaultsFile(platform::Platform& platform, const state::DefaultsRecord& record);

}  // namespace kelvorin::shell
