// The criteria file's dialogs, refusals, messages and the mended rules:
// the edition flags through one setter, "." numbers, the spacing a save
// leaves, and saves that fail changing nothing.

#include <string>

#include "files/criteria_layout.h"
#include "files/criteria_reader.h"
#include "files/custom_values_file.h"
#include "files/beam_data_layout.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

// This builds a minimal criteria file over the blank layout: span 14, duration 1, limits 240 and
// 360, plus the two flags at 106 and 120.
HandBytes File(std::int16_t marker)
{
    HandBytes f(1615);
    f.Zero(92, 230).Zero(550, 24).Zero(694, 10).Zero(1299, 4).Zero(1579, 20).Zero(1605, 10);
    f.Int(0, marker).Single(92, 14).Single(96, 1).Int(100, 240).Int(102, 360).Int(106, -1).Int(120, -1);
    return f;
}

TEST(RecordDialogs, EachKindHasItsTitlesPatternAndFilter)
{
    struct Case {
        const files::RecordKind& kind;
        const char* open, *save, *ext, *filter;
    };
    const Case cases[] = {
        {files::CriteriaKind(), "Open Beam Criteria File", "Save Beam Criteria As", "CRI",
         "All Files (*.*)|*.*|Kelvorin Files (*.CRI)|*.CRI|"},
        {files::CustomValuesKind(), "Open Custom Value File", "Save Custom Values As", "Val",
         "All Files (*.*)|*.*|Kelvorin Files (*.Val)|*.Val|"},
        {files::BeamDataKind(), "Open Data Record", "Save Data Record As", "Dat",
         "All Files (*.*)|*.*|Kelvorin Files (*.Dat)|*.Dat|"},
    };
    for (const Case& c : cases) {
        // The Open request uses the pattern "*." plus the extension and filter index 2, which
        // selects the kind's own filter after "All Files". It has no default extension and no
        // overwrite prompt.
        const platform::FileDialogRequest open = files::OpenRequest(c.kind);
        EXPECT_EQ(open.title, c.open);
        EXPECT_EQ(open.fileName, "*." + std::string(c.ext));
        EXPECT_EQ(open.filter, c.filter);
        EXPECT_EQ(open.filterIndex, 2);
        EXPECT_EQ(open.defaultExtension, "");
        EXPECT_FALSE(open.overwritePrompt);
        // The Save request makes the extension its default and asks before overwriting an existing
        // file.
        const platform::FileDialogRequest save = files::SaveRequest(c.kind);
        EXPECT_EQ(save.title, c.save);
        EXPECT_EQ(save.defaultExtension, c.ext);
        EXPECT_EQ(save.filter, c.filter);
        EXPECT_EQ(save.filterIndex, 2);
        EXPECT_TRUE(save.overwritePrompt);
    }
}

// An Open dialog keeps the default extension the last save set.
TEST_F(FilesTest, AnOpenDialogKeepsTheLastWritersDefaultExtension)
{
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Beam Criteria could not be loaded."});
    Click("Form1", "MnuLoadBeam");
    SaveCriteria("kept.CRI");
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Beam Criteria could not be loaded."});
    Click("Form1", "MnuLoadBeam");
    const auto& dialogs = platform.fileDialogs();
    // There are three dialogs: two Opens around one Save. The last Open still carries "CRI", so
    // the request keeps the default extension between dialogs.
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].request.defaultExtension, "");
    EXPECT_EQ(dialogs[1].request.defaultExtension, "CRI");
    EXPECT_EQ(dialogs[2].request.defaultExtension, "CRI");
}

TEST(CriteriaEditionMessage, FirstFlagInTheMessageOrder)
{
    struct Case {
        // A pointer to member lets one loop set any one flag on a fresh record.
        std::int16_t state::CriteriaRecord::*flag;
        std::int16_t value;
        const char* message;
    };
    using R = state::CriteriaRecord;
    const Case cases[] = {
        {&R::nds2024_flag, -1, "This criteria was saved under NDS 2024 standards."},
        {&R::nds2018_flag, -1, "This criteria was saved under NDS 2018 standards."},
        {&R::nds2015_flag, -1, "This criteria was saved under NDS 2015 standards."},
        {&R::nds2012_flag, -1, "This criteria was saved under NDS 2012 standards."},
        {&R::nds2005_flag, -1, "This criteria was saved under NDS 2005 standards."},
        {&R::nds2001_flag, -1, "This criteria was saved under NDS 2001 standards."},
        {&R::nds1997_flag, -1, "This criteria was saved under NDS 1997 standards."},
        {&R::nds2018_flag, 0, "This criteria was saved under NDS 2001 or earlier standards. NDS Edition unknown."},
        {&R::nds2018_flag, 1, "NDS standards are undetermined."},
    };
    for (const Case& c : cases) {
        R r;
        r.*c.flag = c.value;
        EXPECT_EQ(files::EditionMessage(r), c.message);
    }
    R both;
    both.nds1997_flag = -1;
    both.nds2012_flag = -1;
    // When both flags are set, 2012 wins because it comes before 1997 in the message order.
    EXPECT_EQ(files::EditionMessage(both), "This criteria was saved under NDS 2012 standards.");
}

class CriteriaFileRules : public FilesTest {};

// A file naming one edition makes it the only one in force; several, the
// first in the message's order; none, none.
TEST_F(CriteriaFileRules, EditionFlagsGoThroughTheOneSetter)
{
    struct Case {
        std::int16_t marker;
        std::vector<std::size_t> offsets;  // flags set in the file
        std::optional<Nds> in_force;
        const char* message;
    };
    // The flags are two bytes apart, so 1607 is 2012, 1609 is 2015 and 1611 is 2018. A -12 file
    // shows no edition message, and with both 700 and 1609 set, 2015 wins over 1997.
    const Case cases[] = {
        {-12, {700}, Nds::E1997, nullptr},                // no longer beside 2018
        {-13, {1607}, Nds::E2012, "NDS 2012 standards"},
        {-2007, {700, 1609}, Nds::E2015, "NDS 2015 standards"},
        {-2007, {}, std::nullopt, "NDS 2001 or earlier standards. NDS Edition unknown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // The 2018 flag is preset so each load has to clear it through the setter.
        Run([&] { app.nds.SetFlag(Nds::E2018, -1); });
        HandBytes f = File(c.marker);
        for (std::size_t offset : c.offsets) f.Int(offset, -1);
        Write("e.CRI", f.bytes);
        platform.QueueFileChoice("e.CRI");
        if (c.message != nullptr) platform.ExpectMessage({MsgAnswer::Ok, std::string(c.message), {}, MsgIcon::Information});
        platform.ExpectMessage({MsgAnswer::Ok, "Your SAVED CRITERIA Has Been Loaded..."});
        Click("Form1", "MnuLoadBeam");
        int set = 0;
        // This counts the non-zero flags across all editions: exactly one when an edition is in
        // force, none otherwise.
        for (Nds e : state::kAllNds) set += app.nds.Flag(e) != 0 ? 1 : 0;
        EXPECT_EQ(set, c.in_force ? 1 : 0);
        EXPECT_EQ(app.nds.Current(), c.in_force);
    }
}

// Numbers are written and read with "." whatever the locale: the file
// holds the value, and the box gets a text its rule accepts.
TEST_F(CriteriaFileRules, NumbersUseAPointEverywhere)
{
    Type("Span", "12.75");
    Type("UNIF", "37.4");
    SaveCriteria("n.CRI");
    const Bytes bytes = Read("n.CRI");
    float span = 0;
    // This reads the Single at the span offset straight from the file bytes. 12.75 is exact in
    // binary floating point, so the equality can be exact.
    std::memcpy(&span, bytes.data() + 92, 4);
    EXPECT_EQ(span, 12.75F);
    NewBeam();
    LoadCriteria("n.CRI");
    EXPECT_EQ(Ctl("Span").Text(), "12.75");
    EXPECT_EQ(Ctl("UNIF").Text(), "37.4");
}

TEST_F(CriteriaFileRules, UnbalancedLoadsAreRefusedBeforeTheDialog)
{
    // A "Restore Span" caption marks the loads as unbalanced, so the save is refused before any
    // file dialog opens and the saving flag stays 0.
    Run([&] { Ctl("UBSpan").SetCaption("Restore Span"); });
    platform.ExpectMessage({MsgAnswer::Ok,
                            "Kelvorin cannot save criteria when loads are unbalanced.  Please restore the loads by "
                            "clicking the RESTORE button below the point loads entry boxes and then save the criteria.",
                            "Kelvorin", MsgIcon::None});
    Click("Form1", "MnuSaveBeam");
    EXPECT_TRUE(platform.fileDialogs().empty());
    EXPECT_EQ(app.session.criteria_saving_flag, 0);
}

// Cancel, a text that is no number and a failed write: the failure message,
// no file, and not one control changed.
TEST_F(CriteriaFileRules, AFailedSaveChangesNothing)
{
    // Turning repetitive use on and off, then choosing Ctr12, leaves a state that a good save
    // changes (see the end of this test), so the snapshot shows the failed saves did not change
    // it.
    Choose("Rep");
    Choose("Rep");  // repetitive use off again: the 12 in. option may not stay
    Run([&] { Ctl("Ctr12").SetValue(true); });
    const FormSnapshot before = Snapshot(Criteria());
    const std::string shared = SharedState();
    const auto failure = [&] {
        platform.ExpectMessage({MsgAnswer::Ok, "Beam Criteria was Not saved to a file.", "Kelvorin", MsgIcon::Exclamation});
    };

    platform.QueueFileCancel();
    failure();
    Click("Form1", "MnuSaveBeam");

    // When the rename fails, neither the target nor the temporary file may remain.
    platform.QueueFileChoice("x.CRI");
    platform.FailFileStep(platform::FileStep::Rename);
    failure();
    Click("Form1", "MnuSaveBeam");
    EXPECT_FALSE(platform.FileExists("x.CRI"));
    EXPECT_FALSE(platform.FileExists("x.CRI.tmp~"));

    platform.QueueFileChoice("x.CRI");
    // When the write step fails, no target file may appear.
    platform.FailFileStep(platform::FileStep::Write);
    failure();
    Click("Form1", "MnuSaveBeam");
    EXPECT_FALSE(platform.FileExists("x.CRI"));

    EXPECT_EQ(Snapshot(Criteria()), before);
    EXPECT_EQ(SharedState(), shared);

    // A good save leaves the 12 in. option chosen without repetitive use as
    // no spacing, and stores it off.
    SaveCriteria("x.CRI");
    // A good save turns Ctr12 off and Ctr0 on, and byte 112 of the file holds 0.
    EXPECT_NE(Ctl("Ctr0").Value(), 0);
    EXPECT_EQ(Ctl("Ctr12").Value(), 0);
    EXPECT_EQ(Read("x.CRI")[112], 0);
}

// A deflection limit beyond the Integer range cannot be stored.
TEST_F(CriteriaFileRules, ALimitBeyondAnIntegerFailsTheSave)
{
    // 40000 is above 32767, the largest value a two-byte Integer holds, so the limit cannot be
    // encoded and the save fails with no file written.
    Type("MaxDefl", "40000");
    ASSERT_EQ(Ctl("MaxDefl").Text(), "40000");
    platform.QueueFileChoice("big.CRI");
    platform.ExpectMessage({MsgAnswer::Ok, "Beam Criteria was Not saved to a file."});
    Click("Form1", "MnuSaveBeam");
    EXPECT_FALSE(platform.FileExists("big.CRI"));
    EXPECT_EQ(app.session.criteria_saving_flag, 0);
}

// The failed save keeps the old file to the byte and leaves no temporary.
TEST_F(CriteriaFileRules, AFailedSaveKeepsTheOldFile)
{
    SaveCriteria("k.CRI");
    const Bytes old = Read("k.CRI");
    Type("Span", "20");
    platform.QueueFileChoice("k.CRI");
    platform.FailFileStep(platform::FileStep::Rename);
    platform.ExpectMessage({MsgAnswer::Ok, "Beam Criteria was Not saved to a file."});
    Click("Form1", "MnuSaveBeam");
    // The old file must be byte-for-byte identical after the failed rename.
    EXPECT_EQ(Read("k.CRI"), old);
    EXPECT_FALSE(platform.FileExists("k.CRI.tmp~"));
}

TEST_F(CriteriaFileRules, ReaderMessages)
{
    const FormSnapshot before = Snapshot(Criteria());
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Beam Criteria could not be loaded.", "Kelvorin", MsgIcon::Exclamation});
    Click("Form1", "MnuLoadBeam");

    // A 66-byte file, the custom values length rather than 1615, is refused as a criteria file.
    Write("w.Val", Bytes(66, 0xFF));
    platform.QueueFileChoice("w.Val");
    platform.ExpectMessage({MsgAnswer::Ok,
                            "The Beam Criteria for this form could not be loaded.  Please check to see if you selected "
                            "the appropriate file.\r\rBeam Criteria files have a default extension of *.CRI\r\rCustom "
                            "Value files have an extension of *.VAL\rColumn Data Records have an extension of "
                            "*.COL\rBeam Data Records have the default extension of *.DAT\r\rYou may have saved your "
                            "data under a different filename or file type.",
                            "Kelvorin", MsgIcon::Exclamation});
    const int beeps = platform.beeps();
    Click("Form1", "MnuLoadBeam");
    // The wrong file causes exactly one beep, and afterwards the form and both session flags are
    // unchanged.
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(Snapshot(Criteria()), before);
    EXPECT_EQ(app.session.suppress_criteria_reset, 0);
    EXPECT_EQ(app.session.criteria_loaded_flag, 0);
}

}  // namespace
}  // namespace kelvorin::testing
