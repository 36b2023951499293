/*
 * Checks that RecordWriter packs fields little-endian with no gaps, and that RecordReader reads
 * them back in the order they were written. SampleRecord builds one 25-byte record, which the
 * first test matches against a hand-written byte table. The other tests pass writer output through
 * CheckRecord, whose ReadCheck holds a reader only when the outcome is Ok. The reader starts at
 * byte 0, so the marker is read or skipped like any other field. Text fields have a fixed width:
 * on write they are cut or padded with spaces, and on read trailing spaces and zero bytes are
 * dropped; é is stored as the single byte 0xE9.
 */
#include <gtest/gtest.h>

#include "files/record_reader.h"
#include "files/record_writer.h"

namespace kelvorin::files {
namespace {

// A made-up record with a field of every kind: marker, Boolean, Long,
// Single, an array of two Integers, text of 4, text of 3, raw bytes.
constexpr std::size_t kLength = 2 + 2 + 4 + 4 + 2 * 2 + 4 + 3 + 2;

// Writer calls append in call order, so the array is just its elements one after another:
// 2+2+4+4+4+4+3+2 = 25 bytes, which is kLength.
Bytes SampleRecord()
{
    RecordWriter writer;
    writer.Int16(-2007).Boolean(true).Int32(-2).Single(1.5F);
    for (const std::int16_t element : {std::int16_t{1}, std::int16_t{256}})
        writer.Int16(element);
    writer.Text("AB", 4).Text("été!", 3).Raw({0x00, 0xFF});
    return writer.bytes();
}

TEST(RecordLayout, FieldsArePackedLittleEndianWithoutGaps)
{
    // -2007 is 0xF829 and -2 is 0xFFFFFFFE, each written low byte first; true takes two bytes of
    // 0xFF.
    const Bytes expected = {
        0x29, 0xF8,              // -2007
        0xFF, 0xFF,              // true
        0xFE, 0xFF, 0xFF, 0xFF,  // -2
        0x00, 0x00, 0xC0, 0x3F,  // 1.5
        0x01, 0x00, 0x00, 0x01,  // {1, 256}, element 0 first
        'A', 'B', ' ', ' ',      // padded
        0xE9, 't', 0xE9,         // cut to three characters
        0x00, 0xFF,
    };
    EXPECT_EQ(SampleRecord(), expected);
    EXPECT_EQ(SampleRecord().size(), kLength);
}

TEST(RecordLayout, ARecordReadsBackFieldByField)
{
    // The record's first Int16 must equal one of the listed markers; -2007 matches the second.
    ReadCheck check = CheckRecord(SampleRecord(), kLength, {-11, -2007});
    ASSERT_EQ(check.outcome, CheckOutcome::Ok);
    RecordReader& reader = *check.reader;
    EXPECT_EQ(reader.Int16(), -2007);
    EXPECT_TRUE(reader.Boolean());
    EXPECT_EQ(reader.Int32(), -2);
    EXPECT_EQ(reader.Single(), 1.5F);
    EXPECT_EQ(reader.Int16(), 1);
    EXPECT_EQ(reader.Int16(), 256);
    EXPECT_EQ(reader.Text(4), "AB");
    EXPECT_EQ(reader.Text(3), "été");
    EXPECT_EQ(reader.Raw(2), (Bytes{0x00, 0xFF}));
    EXPECT_EQ(reader.position(), kLength);
    // Once the reader is at the end of the record, a further read throws instead of returning
    // zero.
    EXPECT_THROW(reader.Int16(), std::out_of_range);
}

TEST(RecordLayout, TextKeepsLeadingSpacesAndLosesTrailingOnes)
{
    RecordWriter writer;
    writer.Int16(7).Text("  x  ", 8).Text("full", 4).Text("", 3);
    ReadCheck check = CheckRecord(writer.bytes(), writer.size(), {7});
    ASSERT_TRUE(check.reader);
    check.reader->Skip(2);
    EXPECT_EQ(check.reader->Text(8), "  x");
    EXPECT_EQ(check.reader->Text(4), "full");
    EXPECT_EQ(check.reader->Text(3), "");
}

// An unfilled field holds zero bytes: trailing ones go with the trailing
// spaces, others read as spaces.
TEST(RecordLayout, ZeroBytesInTextReadAsSpacesOrNothing)
{
    RecordWriter writer;
    // Raw puts zero bytes straight into two text fields of 6 and 3 bytes.
    writer.Int16(7).Raw({'a', 0, 'b', ' ', 0, 0}).Raw({0, 0, 0});
    ReadCheck check = CheckRecord(writer.bytes(), writer.size(), {7});
    ASSERT_TRUE(check.reader);
    check.reader->Skip(2);
    EXPECT_EQ(check.reader->Text(6), "a b");
    EXPECT_EQ(check.reader->Text(3), "");
}

TEST(RecordCheck, RefusesShortFilesAndWrongMarkers)
{
    const Bytes record = SampleRecord();
    const Bytes shorter(record.begin(), record.end() - 1);
    EXPECT_EQ(CheckRecord(shorter, kLength, {-2007}).outcome, CheckOutcome::TooShort);
    EXPECT_FALSE(CheckRecord(shorter, kLength, {-2007}).reader);
    EXPECT_EQ(CheckRecord({}, kLength, {-2007}).outcome, CheckOutcome::TooShort);
    // This is TooShort even though its one byte meets the expected length of 1: a record shorter
    // than the two-byte marker is refused.
    EXPECT_EQ(CheckRecord({0x29}, 1, {-2007}).outcome, CheckOutcome::TooShort);

    const ReadCheck wrong = CheckRecord(record, kLength, {555, 556});
    EXPECT_EQ(wrong.outcome, CheckOutcome::WrongMarker);
    // A wrong marker is still reported in marker, while reader stays empty.
    EXPECT_EQ(wrong.marker, -2007);
    EXPECT_FALSE(wrong.reader);
}

TEST(RecordCheck, ALongerFileIsReadFromItsStart)
{
    Bytes longer = SampleRecord();
    longer.insert(longer.end(), {1, 2, 3});
    ReadCheck check = CheckRecord(longer, kLength, {-2007});
    ASSERT_EQ(check.outcome, CheckOutcome::Ok);
    // Bytes past kLength are ignored: the reader covers only the first kLength.
    EXPECT_EQ(check.reader->size(), kLength);
    EXPECT_EQ(check.reader->Int16(), -2007);
}

}  // namespace
}  // namespace kelvorin::files
