#pragma once

#include <cstdint>
#include <string_view>

#include "platform/local_files.h"

namespace kelvorin::files {

using platform::Bytes;

// Builds the bytes of one fixed-length record, field after field, packed
// little-endian with no gaps, as the record files hold them.
class RecordWriter {
public:
    // Integer: 2 bytes, two's complement.
    RecordWriter& Int16(std::int16_t value);
    // Long: 4 bytes, two's complement.
    RecordWriter& Int32(std::int32_t value);
    // Single: 4 bytes, IEEE 754 single precision.
    RecordWriter& Single(float value);
    // A Boolean flag: the Integer -1 for true, 0 for false.
    RecordWriter& Boolean(bool value);
    // Fixed-length text of `length` bytes: the UTF-8 text in Windows-1252,
    // cut to its first `length` characters, then padded with spaces.
    RecordWriter& Text(std::string_view utf8, std::size_t length);
    // Bytes copied as they are.
    RecordWriter& Raw(const Bytes& bytes);

    const Bytes& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    void PutLittleEndian(std::uint32_t value, int byteCount);

    Bytes bytes_;
};

}  // namespace kelvorin::files
