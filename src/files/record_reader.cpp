/*
 * Checks raw bytes as one fixed-length record and decodes its fields. CheckRecord reads the
 * little-endian marker from the first two bytes. It rejects bytes shorter than the record or with
 * a marker not in the accepted list, and only then builds a RecordReader over exactly the record's
 * bytes. The reader moves a single position forward: each typed read first has Require confirm its
 * bytes lie within the record, then takes them and advances.
 */
#include "files/record_reader.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string_view>

#include "files/text_1252.h"

namespace kelvorin::files {

ReadCheck CheckRecord(const Bytes& bytes, std::size_t recordLength,
                      const std::vector<std::int16_t>& acceptedMarkers)
{
    ReadCheck check;
    if (bytes.size() >= 2)
        check.marker = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    // Taking the maximum with 2 keeps the marker dereference below valid even when recordLength is
    // 0 or 1.
    if (bytes.size() < std::max<std::size_t>(recordLength, 2)) {
        check.outcome = CheckOutcome::TooShort;
        return check;
    }
    if (std::find(acceptedMarkers.begin(), acceptedMarkers.end(), *check.marker) == acceptedMarkers.end()) {
        check.outcome = CheckOutcome::WrongMarker;
        return check;
    }
    check.outcome = CheckOutcome::Ok;
    const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(recordLength);
    // Only the first recordLength bytes are copied, so the reader cannot reach anything past the
    // record in a longer input.
    check.reader = RecordReader(Bytes(bytes.begin(), end));
    return check;
}

std::int16_t RecordReader::Int16()
{
    // The conversion keeps the low 16 bits, so 0xFFFF reads as -1.
    return static_cast<std::int16_t>(TakeLittleEndian(2));
}

std::int32_t RecordReader::Int32()
{
    return static_cast<std::int32_t>(TakeLittleEndian(4));
}

float RecordReader::Single()
{
    // The four bytes are reinterpreted as a float; for example 00 00 80 3F reads as 1.0f.
    return std::bit_cast<float>(TakeLittleEndian(4));
}

bool RecordReader::Boolean()
{
    return Int16() != 0;
}

std::string RecordReader::Text(std::size_t length)
{
    Require(length);
    std::string text(record_.begin() + static_cast<std::ptrdiff_t>(position_),
                     record_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
    position_ += length;
    // Zero bytes are what an unfilled field holds: trailing ones go with the
    // trailing spaces, others read as spaces, so no text carries a NUL.
    const std::size_t last = text.find_last_not_of(std::string_view(" \0", 2));
    // Example: "AB \0 " becomes "AB" and "A\0B" becomes "A B"; when the text is all spaces and
    // zero bytes, last is npos and everything is erased.
    text.erase(last == std::string::npos ? 0 : last + 1);
    std::replace(text.begin(), text.end(), '\0', ' ');
    return FromWindows1252(text);
}

Bytes RecordReader::Raw(std::size_t length)
{
    Require(length);
    Bytes bytes(record_.begin() + static_cast<std::ptrdiff_t>(position_),
                record_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
    position_ += length;
    return bytes;
}

void RecordReader::Skip(std::size_t length)
{
    Require(length);
    position_ += length;
}

std::uint32_t RecordReader::TakeLittleEndian(std::size_t byteCount)
{
    Require(byteCount);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < byteCount; ++i)
        value |= static_cast<std::uint32_t>(record_[position_ + i]) << (8 * i);
    position_ += byteCount;
    return value;
}

void RecordReader::Require(std::size_t length) const
{
    // Subtracting instead of adding position_ + length means a huge length cannot overflow, and
    // the subtraction cannot underflow because position_ only advances after this check.
    if (length > record_.size() - position_)
        throw std::out_of_range("record field past the end of the record");
}

}  // namespace kelvorin::files
