// The defaults file "Kelvorin2025.ini": the 324-byte record at the offsets
// of its table, the lengths and markers a reading meets, and the folder
// that refuses writing.

#include "defaults_fixture.h"

namespace kelvorin::testing {
namespace {

using shell::DefaultsFileStatus;

// Checks the defaults file layer apart from any form. EncodeDefaults turns a DefaultsRecord into
// the 324-byte record, ReadDefaultsFile sorts a file into Valid, Empty, WrongMarker or Unreadable
// and decodes it, and WriteDefaultsFile puts a record back. SampleRecord and SampleLayout give one
// record two ways, as fields and as bytes at hand-counted offsets, so every encoding and round
// trip is compared byte for byte. Each reading case also checks the file on disk is left
// unchanged; the write cases check that a longer file keeps its tail and a refused write keeps the
// old bytes.
state::DefaultsRecord SampleRecord()
{
    state::DefaultsRecord record;
    record.marker = 4321;
    record.heading_line1 = "Dunmere Framing Co.";
    record.heading_line2 = "12 Mill Road  555-0100";
    record.preparer_initials = "JQP";
    record.in_grade_flag = -1;
    record.species_group_index = 3;
    record.high_dpi_flag = 0;
    record.print_font_name = "Courier New";
    record.live_load_defaults = {40, 37.4f, 0, 30, 20};
    record.total_load_defaults = {55, 50, 0, 45.5f, 30};
    record.steel50ksi_flag = 0;
    record.reserved = 0x1234;
    record.nds2018_flag = -1;
    record.center_forms_value = 1;
    record.restore_printer_value = 0;
    return record;
}

// The sample record laid out by hand from the table's offsets.
platform::Bytes SampleLayout()
{
    HandLayout layout;
    layout.Int16(0, 4321)
        .Text(2, 110, "Dunmere Framing Co.")
        .Text(112, 110, "12 Mill Road  555-0100")
        .Text(222, 8, "JQP")
        .Int16(230, -1)
        .Int16(232, 3)
        .Int16(234, 0)
        .Text(236, 30, "Courier New");
    // Five live loads at 266 to 282 and five totals at 286 to 302, four bytes each; live[1], 37.4,
    // lands at 270.
    const float live[] = {40, 37.4f, 0, 30, 20};
    const float total[] = {55, 50, 0, 45.5f, 30};
    for (std::size_t i = 0; i < 5; ++i) {
        layout.Single(266 + 4 * i, live[i]);
        layout.Single(286 + 4 * i, total[i]);
    }
    // Steel flag 0 at 306, reserved 0x1234 at 308, the NDS 2018 field at 316, centring and
    // restore-printer values at 320 and 322; 310 to 314 and 318 stay 0.
    layout.Int16(306, 0).Int16(308, 0x1234).Int16(316, -1).Int16(320, 1).Int16(322, 0);
    return layout.bytes();
}

class DefaultsFileTest : public DefaultsTest {};

TEST_F(DefaultsFileTest, PathIsTheProgramFolderAndTheFileName)
{
    EXPECT_EQ(DefaultsPath(), platform.ProgramFolder() + "/Kelvorin2025.ini");
}

TEST_F(DefaultsFileTest, RecordIsWrittenAtTheOffsetsOfItsTableAndReadBack)
{
    const platform::Bytes encoded = shell::EncodeDefaults(SampleRecord());
    ASSERT_EQ(encoded.size(), 324u);
    // The encoder must agree with the hand layout, not only with its own decoder.
    EXPECT_EQ(encoded, SampleLayout());

    PutDefaultsFile(SampleLayout());
    const shell::DefaultsFileRead read = shell::ReadDefaultsFile(platform);
    ASSERT_EQ(read.status, DefaultsFileStatus::Valid);
    // Re-encoding the decoded record gives the same bytes, reserved value included, so reading
    // loses nothing.
    EXPECT_EQ(shell::EncodeDefaults(read.record), SampleLayout());
    EXPECT_EQ(read.record.heading_line2, "12 Mill Road  555-0100");  // trailing blanks gone, inner kept
    // The float comes back with the same bits, so exact comparison holds.
    EXPECT_EQ(read.record.live_load_defaults[1], 37.4f);
    EXPECT_EQ(read.record.reserved, 0x1234);
}

TEST_F(DefaultsFileTest, TextsAreCutToTheirWidthsAndKeptInTheCodePage)
{
    state::DefaultsRecord record = SampleRecord();
    // 113 characters for a 110-wide field: the extra three are cut, not carried into 222.
    record.heading_line2 = std::string(110, 'h') + "cut";
    record.print_font_name = "Extraordinarily Long Font Name Ltd";  // 34 characters
    record.preparer_initials = "M\xC3\xBCller";                        // "Müller"
    const platform::Bytes bytes = shell::EncodeDefaults(record);
    ASSERT_EQ(bytes.size(), 324u);
    EXPECT_EQ(std::string(bytes.begin() + 112, bytes.begin() + 222), std::string(110, 'h'));
    EXPECT_EQ(std::string(bytes.begin() + 236, bytes.begin() + 266), "Extraordinarily Long Font Name");
    // M sits at 222 and ü becomes the single byte at 223, so the six characters fit the 8-wide
    // field.
    EXPECT_EQ(bytes[223], 0xFC);  // ü in Windows-1252

    PutDefaultsFile(bytes);
    const shell::DefaultsFileRead read = shell::ReadDefaultsFile(platform);
    EXPECT_EQ(read.record.print_font_name, "Extraordinarily Long Font Name");
    // Decoded back from the code page to the same UTF-8 text.
    EXPECT_EQ(read.record.preparer_initials, "M\xC3\xBCller");
}

struct LengthCase {
    const char* name;
    platform::Bytes bytes;
    DefaultsFileStatus status;
};

platform::Bytes Cut(platform::Bytes bytes, std::size_t length)
{
    // Keeps the first length bytes, padding with zeros if the length is greater.
    bytes.resize(length);
    return bytes;
}

platform::Bytes WithTail(platform::Bytes bytes)
{
    // Four bytes past the 324-byte record.
    bytes.insert(bytes.end(), {'t', 'a', 'i', 'l'});
    return bytes;
}

TEST_F(DefaultsFileTest, EachLengthAndMarkerIsReadWithoutChangingTheFile)
{
    // Longer than 324 bytes, so only the marker check can reject it.
    const std::string text = "[Settings]\r\nFont=Arial\r\n" + std::string(320, ';');
    // Only 0 bytes is Empty; any shorter-than-324 file counts as WrongMarker, and any length from
    // 324 up with marker 4321 is Valid.
    const std::vector<LengthCase> cases = {
        {"0 bytes", {}, DefaultsFileStatus::Empty},
        {"1 byte", {0xE1}, DefaultsFileStatus::WrongMarker},
        {"2 bytes holding the marker", {0xE1, 0x10}, DefaultsFileStatus::WrongMarker},
        {"323 bytes of a valid record", Cut(SampleLayout(), 323), DefaultsFileStatus::WrongMarker},
        {"a text file", platform::Bytes(text.begin(), text.end()), DefaultsFileStatus::WrongMarker},
        {"marker 4320", HandLayout().Int16(0, 4320).bytes(), DefaultsFileStatus::WrongMarker},
        {"324 bytes, marker 4321", SampleLayout(), DefaultsFileStatus::Valid},
        {"a longer valid file", WithTail(SampleLayout()), DefaultsFileStatus::Valid},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        PutDefaultsFile(c.bytes);
        const shell::DefaultsFileRead read = shell::ReadDefaultsFile(platform);
        EXPECT_EQ(read.status, c.status);
        if (c.status == DefaultsFileStatus::Valid) {
            EXPECT_EQ(shell::EncodeDefaults(read.record), SampleLayout());
        }
        // Reading never rewrites the file, whatever its status.
        EXPECT_EQ(DefaultsFileBytes(), c.bytes);
    }
}

TEST_F(DefaultsFileTest, MissingFileIsCreatedEmptyAndAFolderThatRefusesItChangesNothing)
{
    // A missing file reads as Empty and is created at 0 bytes.
    EXPECT_EQ(shell::ReadDefaultsFile(platform).status, DefaultsFileStatus::Empty);
    ASSERT_TRUE(platform.FileExists(DefaultsPath()));
    EXPECT_EQ(platform.FileSize(DefaultsPath()), 0u);

    ASSERT_TRUE(platform.RemoveFile(DefaultsPath()));
    platform.FailFileStep(platform::FileStep::Write);
    // When the folder refuses the new file the status is still Empty.
    EXPECT_EQ(shell::ReadDefaultsFile(platform).status, DefaultsFileStatus::Empty);
}

TEST_F(DefaultsFileTest, AFileThatCannotBeReadIsReportedAsSuch)
{
    PutDefaultsFile(SampleLayout());
    platform.FailReadsOf(DefaultsPath());
    EXPECT_EQ(shell::ReadDefaultsFile(platform).status, DefaultsFileStatus::Unreadable);
}

TEST_F(DefaultsFileTest, WritingReplacesTheRecordKeepsALongerFilesTailAndFailsCleanly)
{
    // Writing over a longer file replaces the first 324 bytes and keeps the tail.
    PutDefaultsFile(WithTail(BlankValidLayout().bytes()));
    ASSERT_TRUE(shell::WriteDefaultsFile(platform, SampleRecord()));
    EXPECT_EQ(DefaultsFileBytes(), WithTail(SampleLayout()));

    PutDefaultsFile(BlankValidLayout().bytes());
    platform.FailFileStep(platform::FileStep::Write);
    // A refused write returns false and the old bytes stay.
    EXPECT_FALSE(shell::WriteDefaultsFile(platform, SampleRecord()));
    EXPECT_EQ(DefaultsFileBytes(), BlankValidLayout().bytes());
}

}  // namespace
}  // namespace kelvorin::testing
