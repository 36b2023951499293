// Reading the two SCL values files at the form's load: the first start
// without files, and hostile files, each ending in a load or in its
// message with the working copies as they were.

#include <limits>
#include <string>

#include "scl_fixture.h"

namespace kelvorin::testing {
namespace {

// Message expected when the defaults file is rejected as foreign: a wrong length, a wrong marker,
// or a NaN or infinite value in any group.
constexpr const char* kDefaultsForeign = "Default SCL files could not be loaded.";
// Message expected when the custom file is rejected as foreign. Unlike the empty case, a foreign
// custom file does show a message of its own.
constexpr const char* kCustomForeign = "No custom SCL values loaded.";

// A valid defaults file: marker 113, last index 7, group 0 (2800, 285,
// 2.0, 750), group 23 (2400, 265, 1.8, 650).
HandBytes Defaults(std::int16_t lastIndex = 7)
{
    // The defaults record is 244 bytes: a 4-byte header of two 16-bit ints (marker at 0, last
    // index at 2), then 24 groups of 10 bytes each (int, int, single, int). That gives 4 + 24 * 10
    // = 244, and group 23 starts at 4 + 23 * 10 = 234.
    HandBytes b(244);
    // Zeroing the whole record makes groups 1 to 22 read as zeros. A valid load therefore wipes
    // the {1, 2, 3, 4} that SetUp put in group 5.
    b.Zero(0, 244).Int(0, 113).Int(2, lastIndex);
    b.Int(4, 2800).Int(6, 285).Single(8, 2.0f).Int(12, 750);
    b.Int(234, 2400).Int(236, 265).Single(238, 1.8f).Int(242, 650);
    return b;
}

// A valid custom file: set 1 (2600, 285, 1.9, 750, 0.136, "ACME"), set 2
// zeros and blanks.
HandBytes Custom(const std::string& name = "ACME")
{
    // The custom record is 92 bytes: a 4-byte header (marker 2000, then an int) and two 44-byte
    // sets. Each set is int, int, single (E), int, single (exponent) and a 30-byte name. Set 1's
    // numbers are at 4 to 17 and its name at 18; set 2 starts at 48, so its E is at 52 and its
    // exponent at 58.
    HandBytes b(92);
    // Zero(48, 14) clears only set 2's numbers and leaves its name bytes as HandBytes made them.
    // The 23 at offset 2 is the custom file's own last index.
    b.Zero(0, 18).Zero(48, 14).Int(0, 2000).Int(2, 23);
    b.Int(4, 2600).Int(6, 285).Single(8, 1.9f).Int(12, 750).Single(14, 0.136f).Text(18, name);
    return b;
}

class SclFilesTest : public SclFormTest {
protected:
    // Working copies that no file read here holds.
    void SetUp() override
    {
        SclFormTest::SetUp();
        // SetUp plants values that no file read here holds, so any write by a read shows up in
        // Unchanged.
        app.scl.default_values.header = {113, 3};
        app.scl.default_values.product_values[5] = {1, 2, 3.0f, 4};
        app.scl.custom_sets[1] = {5, 6, 7.0f, 8, 0.5f, "kept"};
        // The snapshot is taken after the planted values, so Unchanged compares against them.
        before_ = app.scl;
    }
    files::ReadOutcome ReadDefaults()
    {
        files::ReadOutcome outcome{};
        // The outcome is captured by reference because Run takes a lambda and returns nothing of
        // it.
        Run([&] { outcome = files::ReadSclDefaultsFile(app); });
        return outcome;
    }
    files::ReadOutcome ReadCustom()
    {
        files::ReadOutcome outcome{};
        Run([&] { outcome = files::ReadSclCustomFile(app); });
        return outcome;
    }
    bool Unchanged() const
    {
        // Only the two working copies are compared; any other part of SclState may differ.
        return app.scl.default_values == before_.default_values && app.scl.custom_sets == before_.custom_sets;
    }

    state::SclState before_;
};

TEST_F(SclFilesTest, TheFirstStartShowsTheEmptyNoticeAndCreatesNoFile)
{
    // On a first start no file exists, and the combined read shows exactly one notice, not one per
    // file.
    Expect(kEmptyNotice, platform::MsgIcon::Information);
    Run([&] { files::ReadSclValuesFiles(app); });
    EXPECT_EQ(platform.messages().size(), 1u);
    // Reading never creates the files it misses.
    EXPECT_FALSE(platform.FileExists(DefaultsPath()));
    EXPECT_FALSE(platform.FileExists(CustomPath()));
    EXPECT_TRUE(Unchanged());
}

TEST_F(SclFilesTest, EmptyFilesReadAsMissingOnes)
{
    // Zero-byte files act as absent ones. The defaults read shows the empty notice and returns
    // Cancelled; the custom read returns Cancelled without a message of its own.
    WriteBytes(DefaultsPath(), {});
    WriteBytes(CustomPath(), {});
    Expect(kEmptyNotice, platform::MsgIcon::Information);
    EXPECT_EQ(ReadDefaults(), files::ReadOutcome::Cancelled);
    EXPECT_EQ(ReadCustom(), files::ReadOutcome::Cancelled);  // silently
    EXPECT_TRUE(Unchanged());
}

TEST_F(SclFilesTest, ValidFilesLoadWholeAndALongerFileIsReadToItsRecordLength)
{
    Bytes defaults = Defaults().bytes;
    // The 50 extra 0xFF bytes past offset 244 would be foreign data if they were read. They leave
    // the load unaffected, so only the record length is taken.
    defaults.insert(defaults.end(), 50, 0xFF);
    WriteBytes(DefaultsPath(), defaults);
    Bytes custom = Custom().bytes;
    custom.push_back('x');
    WriteBytes(CustomPath(), custom);
    EXPECT_EQ(ReadDefaults(), files::ReadOutcome::Loaded);
    EXPECT_EQ(ReadCustom(), files::ReadOutcome::Loaded);
    EXPECT_EQ(app.scl.default_values.header, (state::SclRecordHeader{113, 7}));
    EXPECT_EQ(app.scl.default_values.product_values[0], (state::SclValueSet{2800, 285, 2.0f, 750}));
    // The file's zeroed group 5 replaces the {1, 2, 3, 4} planted in SetUp.
    EXPECT_EQ(app.scl.default_values.product_values[5], state::SclValueSet{});
    EXPECT_EQ(app.scl.default_values.product_values[23], (state::SclValueSet{2400, 265, 1.8f, 650}));
    EXPECT_EQ(app.scl.custom_sets[0], (state::SclCustomSet{2600, 285, 1.9f, 750, 0.136f, "ACME"}));
    // The file's set 2 replaces the "kept" set planted in SetUp.
    EXPECT_EQ(app.scl.custom_sets[1], state::SclCustomSet{});
    // The custom file's last index is not taken.
    EXPECT_EQ(app.scl.default_values.header.last_product_index, 7);
}

// A last index past the list would stop every showing: it counts as 0.
TEST_F(SclFilesTest, ALastIndexOutsideTheListIsTakenAsZero)
{
    // 26, -1 and 32767 all load as 0, while 25 below is kept. The boundary therefore sits between
    // 25 and 26, and negatives are caught as well.
    for (const std::int16_t index : {std::int16_t{26}, std::int16_t{-1}, std::int16_t{32767}}) {
        WriteBytes(DefaultsPath(), Defaults(index).bytes);
        EXPECT_EQ(ReadDefaults(), files::ReadOutcome::Loaded) << index;
        EXPECT_EQ(app.scl.default_values.header.last_product_index, 0) << index;
    }
    WriteBytes(DefaultsPath(), Defaults(25).bytes);
    ReadDefaults();
    EXPECT_EQ(app.scl.default_values.header.last_product_index, 25);
}

TEST_F(SclFilesTest, AForeignDefaultsFileChangesNothing)
{
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Bytes valid = Defaults().bytes;
    std::vector<Case> cases{
        {"one byte", {0x71}},
        {"243 bytes", Bytes(valid.begin(), valid.end() - 1)},
        {"wrong marker", Defaults().Int(0, 114).bytes},
        {"the custom marker", Defaults().Int(0, 2000).bytes},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each of the 24 groups has its single at 8 + 10 * k; for k = 23 that is 238, the last
    // group's.
    for (std::size_t k = 0; k < 24; ++k) cases.push_back({"NaN in a group", Defaults().Single(8 + 10 * k, nan).bytes});
    cases.push_back({"infinity", Defaults().Single(238, std::numeric_limits<float>::infinity()).bytes});
    for (const Case& c : cases) {
        WriteBytes(DefaultsPath(), c.bytes);
        // Each rejected read shows its message once, so one message is expected per case.
        Expect(kDefaultsForeign);
        EXPECT_EQ(ReadDefaults(), files::ReadOutcome::WrongFile) << c.what;
        EXPECT_TRUE(Unchanged()) << c.what;
    }
}

TEST_F(SclFilesTest, AForeignCustomFileChangesNothing)
{
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Bytes valid = Custom().bytes;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases{
        {"short", Bytes(valid.begin(), valid.end() - 1)},
        {"wrong marker", Custom().Int(0, 113).bytes},
        {"NaN E of set 1", Custom().Single(8, nan).bytes},
        {"NaN exponent of set 1", Custom().Single(14, nan).bytes},
        {"NaN E of set 2", Custom().Single(52, nan).bytes},
        {"NaN exponent of set 2", Custom().Single(58, -std::numeric_limits<float>::infinity()).bytes},
    };
    for (const Case& c : cases) {
        WriteBytes(CustomPath(), c.bytes);
        Expect(kCustomForeign);
        EXPECT_EQ(ReadCustom(), files::ReadOutcome::WrongFile) << c.what;
        EXPECT_TRUE(Unchanged()) << c.what;
    }
}

// Names are text of the code page: control characters and 8-bit letters
// load as they stand.
TEST_F(SclFilesTest, ControlAndEightBitNamesLoad)
{
    HandBytes custom = Custom();
    // The name holds control bytes 0x01 and 0x09 and two bytes above 127. The control bytes stay
    // single bytes, while each 8-bit byte becomes its multi-byte UTF-8 form.
    const Bytes odd{'A', 0x01, 0x09, 0xE9, 0x80, 'Z'};
    std::copy(odd.begin(), odd.end(), custom.bytes.begin() + 18);
    WriteBytes(CustomPath(), custom.bytes);
    EXPECT_EQ(ReadCustom(), files::ReadOutcome::Loaded);
    EXPECT_EQ(app.scl.custom_sets[0].name_text, "A\x01\t\xC3\xA9\xE2\x82\xACZ");
    Pick(23);
    // The name box shows the loaded name exactly as it is stored.
    EXPECT_EQ(Text("Text5"), "A\x01\t\xC3\xA9\xE2\x82\xACZ");
}

TEST_F(SclFilesTest, AnUnreadableFileSaysSoAndChangesNothing)
{
    WriteBytes(DefaultsPath(), Defaults().bytes);
    WriteBytes(CustomPath(), Custom().bytes);
    // The files exist but reading them fails. Each file gives its own message, defaults first and
    // then custom, and neither working copy changes.
    platform.FailReadsOf(DefaultsPath());
    platform.FailReadsOf(CustomPath());
    Expect("LVL error loading default values");
    Expect("SCL error loading custom values");
    Run([&] { files::ReadSclValuesFiles(app); });
    EXPECT_TRUE(Unchanged());
}

}  // namespace
}  // namespace kelvorin::testing
