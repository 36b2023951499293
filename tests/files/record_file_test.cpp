/*
 * Tests for saving and loading one record file through the scripted platform. A save writes a
 * temporary file at TemporaryPathFor(path), and that file must be gone after a save succeeds or
 * fails. When a save cannot complete, the file that stood there must be left unchanged. With
 * PastRecord::Keep, bytes past the new record survive the save. A load reads only the record's
 * length and checks the leading marker against the accepted list. It reports Missing, TooShort,
 * WrongMarker or Unreadable instead of handing out a reader.
 */
#include "files/record_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "files/record_writer.h"
#include "platform/scripted_platform.h"

namespace kelvorin::files {
namespace {

using platform::FileStep;
using platform::ScriptedPlatform;

// Length of a record built by Record below: a 2-byte marker plus a 4-byte Int32.
constexpr std::size_t kLength = 6;

// A minimal record: the marker the loader checks, then one value to read back.
Bytes Record(std::int16_t marker, std::int32_t value)
{
    RecordWriter writer;
    writer.Int16(marker).Int32(value);
    return writer.bytes();
}

struct RecordFile : ::testing::Test {
    ScriptedPlatform platform;
    // Every test works inside the scripted platform's folder, so paths come from PathOf.
    const std::string path = platform.PathOf("beam.CRI");
};

TEST_F(RecordFile, SavesAndLoadsARecord)
{
    ASSERT_EQ(SaveRecordFile(platform, path, Record(-2007, 42)), SaveOutcome::Saved);
    EXPECT_EQ(platform.ReadFile(path), Record(-2007, 42));
    EXPECT_FALSE(platform.FileExists(TemporaryPathFor(path)));

    // The accepted markers form a list; -2007 is accepted here alongside -11.
    LoadResult loaded = LoadRecordFile(platform, path, kLength, {-11, -2007});
    ASSERT_EQ(loaded.outcome, LoadOutcome::Ok);
    // The reader starts at the marker, so it skips its 2 bytes before reading the value.
    loaded.reader->Skip(2);
    EXPECT_EQ(loaded.reader->Int32(), 42);
}

TEST_F(RecordFile, SavingOverALongerFileLeavesExactlyTheRecord)
{
    // Nine bytes under a six-byte record: a plain save must not leave bytes 7, 8 and 9 behind.
    const Bytes old = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_TRUE(platform.WriteFile(path, old));
    ASSERT_EQ(SaveRecordFile(platform, path, Record(-2007, 1)), SaveOutcome::Saved);
    EXPECT_EQ(platform.ReadFile(path), Record(-2007, 1));
    EXPECT_EQ(LoadRecordFile(platform, path, kLength, {-2007}).outcome, LoadOutcome::Ok);
}

TEST_F(RecordFile, ASaveThatKeepsTheTailKeepsIt)
{
    const Bytes old = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_TRUE(platform.WriteFile(path, old));
    // With PastRecord::Keep, the old file's bytes past the record's length stay: 6 new bytes plus
    // the old 7, 8, 9 make 9.
    ASSERT_EQ(SaveRecordFile(platform, path, Record(-2007, 1), PastRecord::Keep), SaveOutcome::Saved);
    Bytes expected = Record(-2007, 1);
    expected.insert(expected.end(), {7, 8, 9});
    EXPECT_EQ(platform.ReadFile(path), expected);

    // An old file it cannot read is not replaced.
    platform.FailReadsOf(path);
    // Keeping the tail needs the old file's bytes, so an unreadable old file fails the save and
    // keeps its 9 bytes.
    EXPECT_EQ(SaveRecordFile(platform, path, Record(-2007, 2), PastRecord::Keep), SaveOutcome::Failed);
    EXPECT_EQ(platform.FileSize(path), expected.size());
}

TEST_F(RecordFile, ASaveIntoAReadOnlyFolderFailsCleanly)
{
    const std::string folder = platform.PathOf("locked");
    std::filesystem::create_directories(folder);
    const std::string target = folder + "/beam.CRI";
    ASSERT_TRUE(platform.WriteFile(target, Record(-2007, 1)));
    // Read and execute only, so no new file (the temporary included) should be creatable in the
    // folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Some users, root among them, can still write here; the probe detects that and skips the test
    // after restoring the permissions.
    const bool writable = platform.WriteFile(folder + "/probe", {1});
    if (writable) {
        platform.RemoveFile(folder + "/probe");
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "the folder stays writable for this user";
    }
    EXPECT_EQ(SaveRecordFile(platform, target, Record(-2007, 2)), SaveOutcome::Failed);
    EXPECT_EQ(platform.ReadFile(target), Record(-2007, 1));
    EXPECT_FALSE(platform.FileExists(TemporaryPathFor(target)));
    // Write permission is given back so the folder can be removed after the test.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// Places no user, root included, can save to: the save reports the failure,
// leaves no temporary file and leaves what stands there as it was.
TEST_F(RecordFile, ASaveWhereNoFileCanStandFailsCleanly)
{
    // The target's folder is a regular file.
    const std::string notAFolder = platform.PathOf("notes.txt");
    // A regular file stands where the target's folder would be, so nothing can be created under
    // it.
    ASSERT_TRUE(platform.WriteFile(notAFolder, {1, 2, 3}));
    const std::string underAFile = notAFolder + "/beam.CRI";
    EXPECT_EQ(SaveRecordFile(platform, underAFile, Record(-2007, 2)), SaveOutcome::Failed);
    EXPECT_EQ(platform.ReadFile(notAFolder), (Bytes{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(underAFile)));

    // The target's folder does not exist.
    const std::string inNoFolder = platform.PathOf("missing") + "/beam.CRI";
    EXPECT_EQ(SaveRecordFile(platform, inNoFolder, Record(-2007, 2)), SaveOutcome::Failed);
    // The save does not create a missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(platform.PathOf("missing")));

    // The target is a folder, empty or holding a file: the temporary is
    // written beside it, cannot replace it, and is removed.
    for (const bool holdsAFile : {false, true}) {
        SCOPED_TRACE(holdsAFile ? "folder holding a file" : "empty folder");
        const std::string folder = platform.PathOf(holdsAFile ? "full.CRI" : "empty.CRI");
        std::filesystem::create_directories(folder);
        if (holdsAFile) {
            ASSERT_TRUE(platform.WriteFile(folder + "/kept", {4, 5}));
        }
        // The temporary is created beside the folder, but renaming it over a folder fails, so the
        // save reports Failed.
        EXPECT_EQ(SaveRecordFile(platform, folder, Record(-2007, 2)), SaveOutcome::Failed);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        if (holdsAFile) {
            EXPECT_EQ(platform.ReadFile(folder + "/kept"), (Bytes{4, 5}));
        }
        EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(folder)));
    }
}

TEST_F(RecordFile, LoadingReadsOnlyTheRecordAndNeverCreatesAFile)
{
    Bytes longer = Record(-2007, 7);
    // 1000 bytes of 0xAB past the record; the load must hand back exactly kLength bytes.
    longer.resize(longer.size() + 1000, 0xAB);
    ASSERT_TRUE(platform.WriteFile(path, longer));
    const LoadResult loaded = LoadRecordFile(platform, path, kLength, {-2007});
    ASSERT_EQ(loaded.outcome, LoadOutcome::Ok);
    EXPECT_EQ(loaded.bytes.size(), kLength);

    const std::string missing = platform.PathOf("none.CRI");
    EXPECT_EQ(LoadRecordFile(platform, missing, kLength, {-2007}).outcome, LoadOutcome::Missing);
    EXPECT_FALSE(platform.FileExists(missing));
    // A folder given as the path loads as Missing, the same as no file.
    EXPECT_EQ(LoadRecordFile(platform, platform.CurrentFolder(), kLength, {-2007}).outcome, LoadOutcome::Missing);
}

TEST_F(RecordFile, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary)
{
    ASSERT_TRUE(platform.WriteFile(path, Record(-2007, 1)));
    const struct {
        FileStep step;
        const char* what;
    } failures[] = {{FileStep::Write, "write"}, {FileStep::Rename, "rename"}};
    for (const auto& failure : failures) {
        platform.FailFileStep(failure.step);
        EXPECT_EQ(SaveRecordFile(platform, path, Record(-2007, 2)), SaveOutcome::Failed) << failure.what;
        EXPECT_EQ(platform.ReadFile(path), Record(-2007, 1)) << failure.what;
        EXPECT_FALSE(platform.FileExists(TemporaryPathFor(path))) << failure.what;
    }
}

TEST_F(RecordFile, LoadingTellsWhatIsWrongWithTheFile)
{
    EXPECT_EQ(LoadRecordFile(platform, path, kLength, {-2007}).outcome, LoadOutcome::Missing);

    ASSERT_TRUE(platform.WriteFile(path, {}));
    // An empty file is shorter than kLength, so it is TooShort rather than a wrong marker.
    EXPECT_EQ(LoadRecordFile(platform, path, kLength, {-2007}).outcome, LoadOutcome::TooShort);

    ASSERT_TRUE(platform.WriteFile(path, Record(556, 0)));
    const LoadResult wrong = LoadRecordFile(platform, path, kLength, {-2007});
    // A wrong marker is reported with the marker found (556), and no reader is given out.
    EXPECT_EQ(wrong.outcome, LoadOutcome::WrongMarker);
    EXPECT_EQ(wrong.marker, 556);
    EXPECT_FALSE(wrong.reader);

    platform.FailReadsOf(path);
    // The marker now matches, so only the injected read failure can make it Unreadable.
    EXPECT_EQ(LoadRecordFile(platform, path, kLength, {556}).outcome, LoadOutcome::Unreadable);
}

}  // namespace
}  // namespace kelvorin::files
