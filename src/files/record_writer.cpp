/*
 * Appends fields to one byte buffer in call order, each method returning the writer so calls
 * chain; every numeric field goes through PutLittleEndian with the number of bytes to keep.
 */
#include "files/record_writer.h"

#include <bit>

#include "files/text_1252.h"

namespace kelvorin::files {

RecordWriter& RecordWriter::Int16(std::int16_t value)
{
    PutLittleEndian(static_cast<std::uint16_t>(value), 2);
    return *this;
}

RecordWriter& RecordWriter::Int32(std::int32_t value)
{
    PutLittleEndian(static_cast<std::uint32_t>(value), 4);
    return *this;
}

RecordWriter& RecordWriter::Single(float value)
{
    // bit_cast keeps the float's bit pattern, so 1.0f (0x3F800000) is stored as 00 00 80 3F.
    PutLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
    return *this;
}

RecordWriter& RecordWriter::Boolean(bool value)
{
    // -1 is written as FF FF.
    return Int16(value ? std::int16_t{-1} : std::int16_t{0});
}

RecordWriter& RecordWriter::Text(std::string_view utf8, std::size_t length)
{
    std::string text = ToWindows1252(utf8);
    text.resize(length, ' ');  // cuts a longer text, pads a shorter one
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

RecordWriter& RecordWriter::Raw(const Bytes& bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

void RecordWriter::PutLittleEndian(std::uint32_t value, int byteCount)
{
    // Lowest byte first, and bytes above byteCount are dropped: 0x1234 with a count of 2 gives 34
    // 12.
    for (int i = 0; i < byteCount; ++i)
        bytes_.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace kelvorin::files
