#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/local_files.h"

namespace kelvorin::files {

using platform::Bytes;

struct ReadCheck;

// Reads the fields of a checked record in order, from its first byte (the
// marker). Reading past the record's end is a programming error and throws
// std::out_of_range.
class RecordReader {
public:
    std::int16_t Int16();
    std::int32_t Int32();
    float Single();
    // A Boolean flag: any nonzero Integer is true.
    bool Boolean();
    // Fixed-length text of `length` bytes: trailing spaces and zero bytes
    // removed, leading spaces kept, other zero bytes read as spaces,
    // converted from Windows-1252 to UTF-8.
    std::string Text(std::size_t length);
    Bytes Raw(std::size_t length);
    void Skip(std::size_t length);

    std::size_t position() const { return position_; }
    std::size_t size() const { return record_.size(); }

private:
    friend ReadCheck CheckRecord(const Bytes&, std::size_t, const std::vector<std::int16_t>&);
    explicit RecordReader(Bytes record) : record_(std::move(record)) {}

    std::uint32_t TakeLittleEndian(std::size_t byteCount);
    void Require(std::size_t length) const;

    Bytes record_;
    std::size_t position_ = 0;
};

enum class CheckOutcome { Ok, TooShort, WrongMarker };

// The outcome of checking bytes as one record; the reader exists only
// when the check passed.
struct ReadCheck {
    CheckOutcome outcome = CheckOutcome::TooShort;
    std::optional<std::int16_t> marker;  // when there were two bytes to read
    std::optional<RecordReader> reader;
};

// Checks that the bytes hold a whole record (a shorter file holds none; a
// longer one is read from its start) whose first Integer is one of the
// accepted markers. Only then is a reader made for the record's bytes.
ReadCheck CheckRecord(const Bytes& bytes, std::size_t recordLength,
                      const std::vector<std::int16_t>& acceptedMarkers);

}  // namespace kelvorin::files
