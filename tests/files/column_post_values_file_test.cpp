// The column post values file ("*.CPV"): 38 bytes, marker 100 at 0, Fc
// Integer at 2, E Single at 4, the species text (30) at 8. Saved from the
// column form's Fc, E and species boxes, loaded whole or not at all.

#include <limits>
#include <string>

#include "columns/column_values_fixture.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// Wrong markers, wrong lengths, non-finite E values and a file that does not exist all give this
// message.
constexpr const char* kWrongFile =
    "Cannot load the selected values. Please verify you are loading Custom Wood Post values with the *.CPV "
    "extension";
// Shown for a cancelled open dialog and for a file that exists but cannot be read.
constexpr const char* kLoadError = "User cancelled or Error loading custom post values.";
// Shown for a cancelled save dialog and for an Fc that fails to convert after the dialog.
constexpr const char* kSaveError = "User cancelled or Error in saving custom post values to hard drive.";

// Builds a whole expected file from the four fields, so the tests compare complete files rather
// than single offsets.
Bytes PostFile(std::int16_t marker, std::int16_t fc, float e, const std::string& species)
{
    HandBytes f(38);
    f.Int(0, marker).Int(2, fc).Single(4, e).Text(8, species);
    return f.bytes;
}

class PostValuesFile : public ColumnValuesTest {
protected:
    void SetUp() override
    {
        ColumnValuesTest::SetUp();
        OpenColumnForm();
    }
    std::string PathOf(const std::string& name) { return platform.PathOf(name); }
    void Write(const std::string& name, const Bytes& bytes) { ASSERT_TRUE(platform.WriteFile(name, bytes)); }
    Bytes Read(const std::string& name) { return platform.ReadFile(name).value_or(Bytes{}); }
    // Existence is judged by a read, so a file whose reads are made to fail would count as
    // missing.
    bool Exists(const std::string& name) { return platform.ReadFile(name).has_value(); }

    void Save(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "Custom post values saved to disk as\r\r    " + PathOf(name), "Kelvorin",
                                MsgIcon::None, platform::MsgButtons::Ok});
        Press("SavePostbutton");
    }
    void Load(const std::string& name)
    {
        platform.QueueFileChoice(name);
        Press("Loadpostbutton");
    }
    // A load the reader refuses with that message.
    void LoadRefused(const std::string& name, const char* message)
    {
        platform.ExpectMessage({MsgAnswer::Ok, std::string(message), "Kelvorin", MsgIcon::None,
                                platform::MsgButtons::Ok});
        Load(name);
        EXPECT_EQ(LastMessage().prompt, message);
    }
};

TEST_F(PostValuesFile, SaveWritesTheRecordBytes)
{
    ChooseSpecies("DF-L #1");
    Save("fir.CPV");
    // Choosing "DF-L #1" fills the boxes with values that the file holds as Fc 1000 and E 1.6.
    EXPECT_EQ(Read("fir.CPV"), PostFile(100, 1000, 1.6F, "DF-L #1"));
    const platform::ShownFileDialog& dialog = platform.fileDialogs().back();
    EXPECT_EQ(dialog.request.title, "Save Custom Values As");
    EXPECT_EQ(dialog.request.fileName, "*.CPV");
    EXPECT_EQ(dialog.request.defaultExtension, "CPV");
    EXPECT_EQ(dialog.request.filter, "All Files (*.*)|*.*|Kelvorin Files (*.CPV)|*.CPV|");
    // Index 2 selects the second filter pair, the "*.CPV" one.
    EXPECT_EQ(dialog.request.filterIndex, 2);
    EXPECT_TRUE(dialog.request.overwritePrompt);
}

// The texts typed into the three boxes, and the Fc, E and species the file is expected to hold.
struct SavedEntry {
    const char* name;
    const char* fc;
    const char* e;
    const char* species;
    std::int16_t savedFc;
    float savedE;
    const char* savedSpecies;
};

class PostValuesSaved : public PostValuesFile, public ::testing::WithParamInterface<SavedEntry> {};

// Fc becomes an Integer, halves to even; the text is cut at 30 characters.
TEST_P(PostValuesSaved, Bytes)
{
    const SavedEntry& c = GetParam();
    SetByProgram("ColSpeciesCombo", c.species);
    SetByProgram("cFcText", c.fc);
    SetByProgram("cEtext", c.e);
    Save("post.CPV");
    EXPECT_EQ(Read("post.CPV"), PostFile(100, c.savedFc, c.savedE, c.savedSpecies));
}

// 1150.4 drops its fraction. 1150.5 goes down to the even 1150 and 1151.5 up to 1152. 32767 is the
// largest Integer saved, ".9" is saved as 0.9F, the 33-character species is cut to its first 30
// characters and the multi-byte species comes back byte for byte.
INSTANTIATE_TEST_SUITE_P(
    , PostValuesSaved,
    ::testing::Values(
        SavedEntry{"FcFractionDropped", "1150.4", "1.6", "My fir", 1150, 1.6F, "My fir"},
        SavedEntry{"HalfDownToEven", "1150.5", "1.6", "My fir", 1150, 1.6F, "My fir"},
        SavedEntry{"HalfUpToEven", "1151.5", "1.6", "My fir", 1152, 1.6F, "My fir"},
        SavedEntry{"LargestInteger", "32767", "2", "My fir", 32767, 2.0F, "My fir"},
        SavedEntry{"EBelowOne", "800", ".9", "My fir", 800, 0.9F, "My fir"},
        SavedEntry{"ThirtyFiveCharactersCut", "700", "1.2", "Douglas fir larch select structur", 700, 1.2F,
                   "Douglas fir larch select struc"},
        SavedEntry{"EightBitText", "700", "1.2", "Fir \xC3\xA9t\xC3\xA9", 700, 1.2F, "Fir \xC3\xA9t\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PostValuesFile, SaveRefusesCustomInEachList)
{
    // In each of the three groups, "Custom" as species is refused before any file dialog opens, as
    // the check after the loop shows.
    for (const char* group : {"FramingButton", "StringerButton", "TimberButton"}) {
        SCOPED_TRACE(group);
        Press(group);
        ChooseSpecies("Custom");
        SetByProgram("cFcText", "900");
        SetByProgram("cEtext", "1.4");
        platform.ExpectMessage({MsgAnswer::Ok,
                                "Please document your custom species and grade by replacing the word 'Custom' in the "
                                "species list box.",
                                "Kelvorin"});
        Press("SavePostbutton");
    }
    EXPECT_TRUE(platform.fileDialogs().empty());
}

TEST_F(PostValuesFile, SaveRefusesAnEmptyBoxAndFocusesIt)
{
    struct Empty {
        const char* box;
        const char* message;
    };
    for (const Empty& c : {Empty{"cFcText", "Please document your custom species Fc with a value."},
                           Empty{"cEtext", "Please document your custom species E with a value."},
                           Empty{"ColSpeciesCombo",
                                 "Please document your custom species and grade in the species list box."}}) {
        SCOPED_TRACE(c.box);
        SetByProgram("ColSpeciesCombo", "DF-L #2");
        SetByProgram("cFcText", "700");
        SetByProgram("cEtext", "1.3");
        // Only one box is emptied per round, with the other two holding valid values, so each
        // message is tied to its own box.
        SetByProgram(c.box, "");
        platform.ExpectMessage({MsgAnswer::Ok, std::string(c.message), "Kelvorin"});
        Press("SavePostbutton");
        EXPECT_EQ(LastMessage().prompt, c.message);
        EXPECT_TRUE(C(c.box).HasFocus());
    }
    EXPECT_TRUE(platform.fileDialogs().empty());
}

// The boxes are converted after the dialog: a text that is no Integer
// fails there and no file is written.
TEST_F(PostValuesFile, SaveFailsWithoutAFileForAnFcThatIsNoInteger)
{
    // "40000" lies above 32767, the largest Fc saved in the table above, and "36,000" holds a
    // comma. Both get past the dialog and fail in conversion.
    for (const char* fc : {"36,000", "40000"}) {
        SCOPED_TRACE(fc);
        ChooseSpecies("DF-L #2");
        SetByProgram("cFcText", fc);
        platform.QueueFileChoice("steel.CPV");
        platform.ExpectMessage({MsgAnswer::Ok, std::string(kSaveError), "Kelvorin"});
        Press("SavePostbutton");
        // A failed conversion leaves no file behind, not even a partial one.
        EXPECT_FALSE(Exists("steel.CPV"));
    }
}

TEST_F(PostValuesFile, SaveCancelled)
{
    // A cancelled dialog shows the same message as a failed conversion.
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, std::string(kSaveError), "Kelvorin"});
    Press("SavePostbutton");
}

TEST_F(PostValuesFile, LoadSetsTheBoxesAndTheTextOnly)
{
    Press("StringerButton");
    // The picked column text is set before loading and checked after it, to show the load does not
    // touch it.
    Run([&] { Form("Form20").Ctl("SelectColumnText").SetText("DF-L #1"); });
    Write("mine.CPV", PostFile(100, 1234, 0.9F, "Fir of my own"));
    Load("mine.CPV");
    EXPECT_EQ(Fc(), "1234");
    // E 0.9F comes back through "#.0" as ".9", without a leading zero.
    EXPECT_EQ(E(), ".9");
    EXPECT_EQ(Species(), "Fir of my own");
    // Set as text: no species handler, the group and its list stay.
    EXPECT_EQ(PickedColumn(), "DF-L #1");
    EXPECT_NE(C("StringerButton").Value(), 0);
    EXPECT_EQ(C("ColSpeciesCombo").ListCount(), 37);
    const platform::ShownFileDialog& dialog = platform.fileDialogs().back();
    EXPECT_EQ(dialog.request.title, "Open Custom Post Value File");
    EXPECT_EQ(dialog.request.fileName, "*.CPV");
    EXPECT_EQ(dialog.request.filterIndex, 2);
}

// E comes back as the custom values form shows its own: "#.0" while that
// reads back as the stored Single, else the Single's shortest text. By
// hand, "#.0" rounds half away from zero at one decimal:
//   .55 is stored as 0.55000001, "#.0" gives ".6"  (0.6 / 0.55 = +9.1 %)
//   .75 is stored as 0.75 exactly, ".8"           (0.8 / 0.75 = +6.7 %)
//   .85 is stored as 0.85000002, ".9"              (0.9 / 0.85 = +5.9 %)
// none of which is the E saved, so the three show "0.55", "0.75", "0.85".
TEST_F(PostValuesFile, RoundTrips)
{
    struct Trip {
        const char* e;
        const char* shown;
    };
    // "2" shows as "2.0" and "0.5" as ".5", because "#.0" reads back as the stored Single. The
    // three two-decimal values fall back to their shortest text.
    for (const Trip& t : {Trip{"2", "2.0"}, Trip{".9", ".9"}, Trip{"1.6", "1.6"}, Trip{"0.5", ".5"},
                          Trip{".55", "0.55"}, Trip{".75", "0.75"}, Trip{".85", "0.85"}}) {
        SCOPED_TRACE(t.e);
        SetByProgram("ColSpeciesCombo", "A grade of a species, thirty-five c");
        SetByProgram("cFcText", "1150.4");
        SetByProgram("cEtext", t.e);
        Save("trip.CPV");
        // Choosing another species between saving and loading changes the boxes, so the load has
        // to restore all three.
        ChooseSpecies("DF-L #1");
        Load("trip.CPV");
        // The Fc of 1150.4 was saved as the Integer 1150 and is shown as that whole number.
        EXPECT_EQ(Fc(), "1150");
        EXPECT_EQ(E(), t.shown);
        EXPECT_EQ(Species(), "A grade of a species, thirty-f");
    }
}

// Each refusal changes nothing of the form.
TEST_F(PostValuesFile, RefusedFilesChangeNothing)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Refusal {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // One byte short of the full length is enough for a refusal.
    Bytes shortFile = PostFile(100, 900, 1.4F, "Short");
    shortFile.pop_back();
    // Each case writes one refused file. "custom values file" is 66 bytes of 0xFF, a length this
    // reader does not accept.
    const Refusal cases[] = {
        {"wrong marker", PostFile(101, 900, 1.4F, "Wrong"), kWrongFile},
        {"custom values file", Bytes(66, 0xFF), kWrongFile},
        {"empty file", Bytes{}, kWrongFile},
        {"short file", shortFile, kWrongFile},
        {"NaN E", PostFile(100, 900, kNaN, "NaN"), kWrongFile},
        {"infinite E", PostFile(100, 900, kInf, "Inf"), kWrongFile},
        {"minus infinite E", PostFile(100, 900, -kInf, "Inf"), kWrongFile},
    };
    ChooseSpecies("DF-L #1");
    // Taken once before the refusals; every case is compared with it, so any change by a refused
    // load would show.
    const FormSnapshot before = Snapshot(Column());
    int n = 0;
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file name, so no case reads a file written by another.
        const std::string name = "refused" + std::to_string(++n) + ".CPV";
        Write(name, c.bytes);
        LoadRefused(name, c.message);
        EXPECT_EQ(Snapshot(Column()), before);
    }
    SCOPED_TRACE("missing file");
    // A name never written gets the wrong-file message, while an existing file that cannot be read
    // gets kLoadError below.
    LoadRefused("no such file.CPV", kWrongFile);
    EXPECT_FALSE(Exists("no such file.CPV"));
    EXPECT_EQ(Snapshot(Column()), before);

    SCOPED_TRACE("unreadable file");
    Write("locked.CPV", PostFile(100, 900, 1.4F, "Locked"));
    platform.FailReadsOf("locked.CPV");
    LoadRefused("locked.CPV", kLoadError);
    EXPECT_EQ(Snapshot(Column()), before);

    SCOPED_TRACE("cancelled");
    platform.QueueFileCancel();
    // A cancelled open dialog gets kLoadError and, like the refused files, leaves the form as it
    // was.
    platform.ExpectMessage({MsgAnswer::Ok, std::string(kLoadError), "Kelvorin"});
    Press("Loadpostbutton");
    EXPECT_EQ(Snapshot(Column()), before);
}

}  // namespace
}  // namespace kelvorin::testing
