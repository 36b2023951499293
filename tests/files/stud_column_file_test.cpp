// The stud column record file ("*.Wsc", 859 bytes, marker 889): its layout,
// the writer against bytes built by hand from the layout's offsets, the
// round trip through the stud panel, the restore order with each control's
// rules running, and the files the reader refuses (a wrong marker, a check
// field that is no digit, a list position the list lacks), which change no
// control and no note line.

#include <string>

#include "files/stud_column_file.h"
#include "files_fixture.h"
#include "studs/stud_panel.h"

namespace kelvorin::testing {
namespace {

// One stud record field: its layout name, byte offset and width, and the Form18 control it is read
// from and restored to.
struct FieldAt {
    const char* field;
    std::size_t offset;
    std::size_t size;
    const char* control;
};

// clang-format off
constexpr FieldAt kFields[] = {
    {"ProjectText", 2, 35, "ColumnProj"}, {"DescriptionText", 37, 30, "ColumnDescription"},
    {"ColumnIdText", 67, 25, "columnID"}, {"AxialPlfText", 92, 8, "AxialPLFtextbox"},
    {"WindLoadAText", 100, 8, "WindA"}, {"WindLoadBText", 108, 8, "WindB"}, {"WindLoadCText", 116, 8, "WindC"},
    {"WindStartAText", 124, 8, "BegA"}, {"WindStartBText", 132, 8, "BegB"}, {"WindStartCText", 140, 6, "BegC"},
    {"WindEndAText", 146, 8, "EndA"}, {"WindEndBText", 154, 8, "EndB"}, {"WindEndCText", 162, 8, "EndC"},
    {"StudHeightText", 170, 8, "WindStudHt"}, {"BreadthIndex", 178, 2, "BreadthCombo"},
    {"DepthIndex", 180, 2, "DepthCombo"}, {"StudSpacingText", 182, 8, "WindStudSpacing"},
    {"SpeciesGradeText", 190, 30, "WindStudCombo"}, {"FbText", 220, 6, "WindStudFb"},
    {"FcText", 226, 6, "WindStudFc"}, {"EText", 232, 6, "WindStudE"},
    {"AxialPointText", 238, 8, "AxialPointTextbox"}, {"AxialDurationText", 246, 8, "AxialDurTextbox"},
    {"WindDurationText", 254, 8, "DurWindTextbox"}, {"RepetitiveValue", 262, 1, "RepWindStud"},
    {"IbcRepetitiveValue", 263, 1, "RepIBCCheck"},
};
// clang-format on

constexpr const char* kWrongFile =
    "The file you have selected does not contain a Kelvorin Stud Column Record.  Please check to see if you "
    "selected the appropriate file.\r\rWind Loaded Stud Column Records have a default extension of *.WSC\r\r"
    "Standard Wood Column Records have a default extension of *.COL\r\rSteel Column Records have a default "
    "extension of *.SCO\r\rCustom Value files have an extension of *.VAL\rBeam Data Records have an extension of "
    "*.DAT\rBeam Criteria files have an extension of *.CRI";
// Shown after every successful load; Load expects it.
constexpr const char* kLoaded = "The stud column data you have loaded may printed by selecting the Report Button.";
constexpr const char* kCouldNotLoad = "The wind loaded stud column could not be loaded.";

// A stud record as a user saves one: 10 ft "2x" x "6" DF-L #2 at 16 in.
Bytes GoodStudRecord()
{
    // Breadth and depth are stored as Int16 list positions 0 and 1 at 178 and 180. The
    // one-character check fields at 262 and 263 hold 1 and 0.
    HandBytes f(859);
    f.Int(0, 889).Text(2, "Stud job").Text(67, "S1").Text(92, "300").Text(100, "20").Text(124, "0")
        .Text(146, "10").Text(170, "10").Int(178, 0).Int(180, 1).Text(182, "16").Text(190, "DF-L #2")
        .Text(220, "900").Text(226, "1350").Text(232, "1.6").Text(246, "1.0").Text(254, "1.6").Text(262, "1")
        .Text(263, "0");
    return f.bytes;
}

class StudColumnFile : public FilesTest {
protected:
    // Each test starts with Form18 and the stud panel shown, so every control in kFields exists
    // before a save or load.
    void SetUp() override
    {
        FilesTest::SetUp();
        Run([&] {
            Form("Form18").Show();
            studs::ShowStudPanel(app);
        });
        platform.ForgetShown();
    }

    forms::Form& Panel() { return Form("Form18"); }
    forms::Control& Box(std::string_view name) { return Panel().Ctl(name); }
    void Set(std::string_view name, const std::string& text)
    {
        Run([&] { Box(name).SetText(text); });
    }

    void Save(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "The Stud Column Record has been saved as\r\r   " + PathOf(name),
                                "Kelvorin", MsgIcon::None, platform::MsgButtons::Ok});
        // Save requires SaveResult::Saved and the saved-as message with the full path.
        Run([&] { EXPECT_EQ(files::SaveStudColumnRecord(app), files::SaveResult::Saved); });
    }
    // Queues only the file choice; the caller expects whatever message the case brings and checks
    // the returned outcome.
    files::ReadOutcome Open(const std::string& name)
    {
        platform.QueueFileChoice(name);
        files::ReadOutcome outcome{};
        Run([&] { outcome = files::OpenStudColumnRecord(app); });
        return outcome;
    }
    // A good load must end in kLoaded and ReadOutcome::Loaded.
    void Load(const std::string& name)
    {
        platform.ExpectMessage({MsgAnswer::Ok, kLoaded, "Kelvorin", MsgIcon::None, platform::MsgButtons::Ok});
        EXPECT_EQ(Open(name), files::ReadOutcome::Loaded);
    }

    // Every input of the panel set, each through its rules.
    void FillPanel()
    {
        Run([&] {
            Box("ColumnProj").SetText("Warehouse");
            Box("ColumnDescription").SetText("North wall");
            Box("columnID").SetText("S-3");
            Box("AxialPLFtextbox").SetText("300");
            Box("AxialPointTextbox").SetText("1500");
            Box("AxialDurTextbox").SetText("1.15");
            Box("WindA").SetText("20");
            Box("EndA").SetText("4");
            Box("WindB").SetText("25");  // BegB "4"
            Box("EndB").SetText("8");
            Box("WindStudHt").SetText("12.5");
            Box("WindC").SetText("30");  // BegC "8", EndC "12.5"
            Box("DurWindTextbox").SetText("1.6");
            Box("BreadthCombo").SetListIndex(3);
            Box("DepthCombo").SetListIndex(2);
            Box("WindStudSpacing").SetText("12");  // unticks both
            Box("WindStudCombo").SetListIndex(13);  // Hem-Fir #1
            // Typed after the species is chosen, so Fb is the typed 980, while Fc and E keep the
            // species values the writer test expects (1300 and 1.5).
            Box("WindStudFb").SetText("980");
            // Ticked again after the spacing change unticked them; both checks are saved as 1.
            Box("RepWindStud").SetValue(static_cast<std::int16_t>(1));
            Box("RepIBCCheck").SetValue(static_cast<std::int16_t>(1));
        });
    }
};

TEST_F(StudColumnFile, LayoutRunsWithoutGapsToTheRecordLength)
{
    const auto& layout = files::StudColumnLayout();
    // The marker, 26 fields from 2 up to 264, and 7 notes of 85 bytes: 264 + 595 = 859.
    ASSERT_EQ(layout.size(), 28u);  // the marker, 26 fields, the notes
    std::size_t end = 0;
    for (const auto& field : layout) {
        EXPECT_EQ(field.offset, end) << field.name;
        end = field.offset + field.size;
    }
    EXPECT_EQ(end, 859u);
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        // layout[0] is the marker, so field i sits at i + 1. Each must match kFields[i] and map
        // through ControlOfStudField to a control the panel has.
        const auto& field = layout[i + 1];
        EXPECT_STREQ(field.name, kFields[i].field);
        EXPECT_EQ(field.offset, kFields[i].offset) << kFields[i].field;
        EXPECT_EQ(field.size, kFields[i].size) << kFields[i].field;
        EXPECT_EQ(files::ControlOfStudField(field.name), kFields[i].control);
        EXPECT_TRUE(Panel().Has(kFields[i].control)) << kFields[i].control;
    }
    EXPECT_EQ(layout.back().offset, 264u);
    EXPECT_EQ(layout.back().count, 7u);
    EXPECT_EQ(layout.back().ElementSize(), 85u);
}

TEST_F(StudColumnFile, TheWriterWritesTheInputsToTheByte)
{
    FillPanel();
    // BegC's field is 6 bytes, so the file holds 8.1234.
    Set("BegC", "8.12345");  // past its 6 characters
    app.notes.note_lines[0] = "First note";
    app.notes.note_lines[6] = "Seventh note";
    platform.ExpectMessage({MsgAnswer::Yes, "Would you like to save your notes as part of this stud column record?",
                            "Kelvorin", MsgIcon::Question, platform::MsgButtons::YesNoCancel});
    Save("s.Wsc");
    const Bytes bytes = Read("s.Wsc");
    ASSERT_EQ(bytes.size(), 859u);

    // Built from FillPanel's entries: BegB and EndC hold what the band rules derived. BegA holds 0
    // although FillPanel never sets it. Fc 1300 and E 1.5 come from the species, and list
    // positions 3 and 2 are written as Int16s.
    HandBytes e(859);
    e.Int(0, 889).Text(2, "Warehouse").Text(37, "North wall").Text(67, "S-3").Text(92, "300").Text(100, "20")
        .Text(108, "25").Text(116, "30").Text(124, "0").Text(132, "4").Text(140, "8.1234").Text(146, "4")
        .Text(154, "8").Text(162, "12.5").Text(170, "12.5").Int(178, 3).Int(180, 2).Text(182, "12")
        .Text(190, "Hem-Fir #1").Text(220, "980").Text(226, "1300").Text(232, "1.5").Text(238, "1500")
        .Text(246, "1.15").Text(254, "1.6").Text(262, "1").Text(263, "1");
    e.Text(264, "First note").Text(264 + 85 * 6, "Seventh note");
    for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], e.bytes[i]) << "byte " << i;
    const platform::FileDialogRequest& dialog = platform.fileDialogs().back().request;
    EXPECT_EQ(dialog.title, "Save Stud Column Record As");
    EXPECT_EQ(dialog.fileName, "*.Wsc");
    EXPECT_EQ(dialog.defaultExtension, "Wsc");
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Kelvorin Files (*.Wsc)|*.Wsc|");
    EXPECT_EQ(dialog.filterIndex, 2);
}

TEST_F(StudColumnFile, RoundTripBringsEveryInputBackAndEmptiesTheNotes)
{
    FillPanel();
    // No depth chosen means position -1, written as the Int16 bytes FF FF.
    Run([&] { Box("DepthCombo").SetListIndex(-1); });  // nothing chosen: -1
    // No note lines are set, so no question is asked and the note block is blank.
    Save("r.Wsc");  // no notes: no question, blank note fields
    const Bytes written = Read("r.Wsc");
    EXPECT_EQ(Bytes(written.begin() + 180, written.begin() + 182), (Bytes{0xFF, 0xFF}));
    // The panel as saved is what the load must bring back, apart from BegA below.
    FormSnapshot saved = Snapshot(Panel());
    // BegA's load content "0" is saved as it stands and emptied by its own
    // rule when it comes back.
    std::get<0>(saved[{"BegA", -1}]) = "";

    // Every text box becomes 7, and each list and one check move off their saved values, so the
    // comparison after the load proves each control was restored.
    Run([&] {
        for (const FieldAt& f : kFields) {
            forms::Control& c = Box(f.control);
            if (c.Kind() == forms::ControlKind::TextBox) c.SetText("7");
        }
        Box("BreadthCombo").SetListIndex(0);
        Box("DepthCombo").SetListIndex(0);
        Box("WindStudCombo").SetListIndex(40);
        Box("RepWindStud").SetValue(static_cast<std::int16_t>(0));
    });
    // Loading the blank note block empties every note line, this one included.
    app.notes.note_lines[2] = "gone after the load";
    platform.ForgetShown();
    Load("r.Wsc");
    EXPECT_EQ(Snapshot(Panel()), saved);
    // A stored -1 clears the depth choice rather than being refused.
    EXPECT_EQ(Box("DepthCombo").ListIndex(), -1);
    EXPECT_EQ(Box("WindStudCombo").ListIndex(), 13);  // the stud grade is judged by position
    EXPECT_EQ(Box("RepIBCCheck").Value(), 1);
    for (const std::string& line : app.notes.note_lines) EXPECT_EQ(line, "");
}

TEST_F(StudColumnFile, EachControlIsSetAfterTheRulesThatWriteIntoIt)
{
    // Hand-built: band B starts at 7 though A ends at 4, band C starts at 9
    // and ends at 9.5 though B ends at 8 and the stud is 10 ft; Fb differs
    // from the species' 850; Cr and the IBC Cr ticked at 12 in.
    HandBytes f(859);
    // BegA is blank, and bands B and C start and end where the band rules would not put them.
    // Breadth 5 and depth 2 are list positions, and the note goes to the second 85-byte note slot
    // at 349.
    f.Int(0, 889).Text(2, "Order").Text(100, "20").Text(108, "5").Text(116, "3").Text(124, "").Text(132, "7")
        .Text(140, "9").Text(146, "4").Text(154, "8").Text(162, "9.5").Text(170, "10").Int(178, 5).Int(180, 2)
        .Text(182, "12").Text(190, "Hem-Fir #2").Text(220, "1111").Text(226, "1300").Text(232, "1.3")
        .Text(246, "1.25").Text(254, "1.6").Text(262, "1").Text(263, "1").Text(264 + 85, "Second note");
    Write("o.Wsc", f.bytes);
    Load("o.Wsc");
    // Stored values stand over what the band rules would derive from A's end and the stud height.
    EXPECT_EQ(Box("BegB").Text(), "7");
    EXPECT_EQ(Box("BegC").Text(), "9");
    EXPECT_EQ(Box("EndC").Text(), "9.5");
    EXPECT_EQ(Box("BegA").Text(), "");
    EXPECT_EQ(Box("BreadthCombo").Text(), "(4) 2x");
    EXPECT_EQ(Box("DepthCombo").Text(), "8");
    // The stored Hem-Fir #2 shows as list position 14.
    EXPECT_EQ(Box("WindStudCombo").ListIndex(), 14);
    // The loaded Fb is not replaced by the species value.
    EXPECT_EQ(Box("WindStudFb").Text(), "1111");
    EXPECT_EQ(Box("AxialDurTextbox").Text(), "1.25");
    EXPECT_EQ(Box("RepWindStud").Value(), 1);
    EXPECT_EQ(Box("RepIBCCheck").Value(), 1);
    // Both checks stay ticked and IBC Cr stays enabled at 12 in spacing, the same spacing at which
    // FillPanel's change unticked them.
    EXPECT_TRUE(Box("RepIBCCheck").Enabled());
    EXPECT_EQ(app.notes.note_lines[1], "Second note");
}

TEST_F(StudColumnFile, AStoredTextABoxRefusesIsEmptiedByItsRule)
{
    const Bytes good = GoodStudRecord();
    // An empty HandBytes is given a copy of the good record, so only the edited field differs.
    HandBytes f(0);
    f.bytes = good;
    // A negative wind load: the box's own rule shows its message and empties the box, while every
    // other field still loads.
    f.Text(100, "-20     ");  // WindA
    Write("w.Wsc", f.bytes);
    platform.ExpectMessage({MsgAnswer::Ok, "Please enter a valid numeric value for the Wind Load A."});
    Load("w.Wsc");
    EXPECT_EQ(Box("WindA").Text(), "");
    EXPECT_EQ(Box("ColumnProj").Text(), "Stud job");
    EXPECT_EQ(Box("WindStudFb").Text(), "900");
}

TEST_F(StudColumnFile, RefusedFilesChangeNoControlAndNoNoteLine)
{
    FillPanel();
    app.notes.note_lines[0] = "Kept";
    HandBytes wood(1514);
    wood.Int(0, 777).Text(2, "Wood job");
    Write("wood.Col", wood.bytes);
    // The marker is right but the file is one byte short of 859, so it is refused as a wrong file,
    // like the wood record.
    Bytes shortRecord = GoodStudRecord();
    shortRecord.pop_back();
    Write("short.Wsc", shortRecord);
    struct Refused {
        const char* name;
        std::size_t at;
        bool integer;
        std::int16_t value;
        const char* text;
    };
    // A blank or foreign check digit and list positions the lists lack: the
    // record is refused whole, before any control changes.
    const Refused faults[] = {
        {"blank Cr", 262, false, 0, " "},     {"Cr of 2", 262, false, 0, "2"},
        {"blank IBC Cr", 263, false, 0, " "}, {"IBC Cr of -", 263, false, 0, "-"},
        {"breadth 6", 178, true, 6, nullptr}, {"breadth -2", 178, true, -2, nullptr},
        {"depth 3", 180, true, 3, nullptr},
    };
    // Panel and shared state are captured once; every refusal below is compared with them.
    const FormSnapshot before = Snapshot(Panel());
    const std::string shared = SharedState();
    for (const char* name : {"wood.Col", "short.Wsc"}) {
        SCOPED_TRACE(name);
        platform.ExpectMessage({MsgAnswer::Ok, kWrongFile, "Kelvorin", MsgIcon::Exclamation});
        const int beeps = platform.beeps();
        // A wrong marker or wrong length gives WrongFile, one beep, and kWrongFile as the last
        // message.
        EXPECT_EQ(Open(name), files::ReadOutcome::WrongFile);
        EXPECT_EQ(platform.beeps(), beeps + 1);
        EXPECT_EQ(LastMessage().prompt, kWrongFile);
        EXPECT_EQ(Snapshot(Panel()), before);
        EXPECT_EQ(SharedState(), shared);
    }
    for (const Refused& fault : faults) {
        SCOPED_TRACE(fault.name);
        HandBytes f(0);
        f.bytes = GoodStudRecord();
        f.Text(264, "Note of the refused file");
        // List positions are written as Int16, check fields as one character.
        if (fault.integer) f.Int(fault.at, fault.value);
        else f.Text(fault.at, fault.text);
        Write("bad.Wsc", f.bytes);
        platform.ExpectMessage({MsgAnswer::Ok, kCouldNotLoad, "Kelvorin", MsgIcon::Exclamation});
        // Field faults give Refused with kCouldNotLoad rather than the wrong-file message.
        EXPECT_EQ(Open("bad.Wsc"), files::ReadOutcome::Refused);
        EXPECT_EQ(Snapshot(Panel()), before);
        EXPECT_EQ(SharedState(), shared);
        EXPECT_EQ(app.notes.note_lines[0], "Kept");
    }
}

TEST_F(StudColumnFile, CancelsEndInTheFailureMessagesOrSilently)
{
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Stud Column Record was Not saved to a file.", "Kelvorin",
                            MsgIcon::Exclamation});
    // Cancelling the save dialog gives a result other than Saved, along with the not-saved
    // message.
    Run([&] { EXPECT_NE(files::SaveStudColumnRecord(app), files::SaveResult::Saved); });
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, kCouldNotLoad, "Kelvorin", MsgIcon::Exclamation});
    // Cancelling the open dialog gives Cancelled with kCouldNotLoad.
    Run([&] { EXPECT_EQ(files::OpenStudColumnRecord(app), files::ReadOutcome::Cancelled); });
    EXPECT_EQ(platform.fileDialogs().back().request.title, "Open Stud Column Record");
    // Cancel in the notes question: no dialog, no file, no message.
    app.notes.note_lines[3] = "A note";
    platform.ExpectMessage({MsgAnswer::Cancel, "Would you like to save your notes as part of this stud column record?"});
    const std::size_t dialogs = platform.fileDialogs().size();
    // Cancel in the notes question returns Cancelled without opening a dialog.
    Run([&] { EXPECT_EQ(files::SaveStudColumnRecord(app), files::SaveResult::Cancelled); });
    EXPECT_EQ(platform.fileDialogs().size(), dialogs);
    // No: blank note fields, the note lines kept.
    platform.ExpectMessage({MsgAnswer::No, "Would you like to save your notes"});
    Save("n.Wsc");
    const Bytes bytes = Read("n.Wsc");
    ASSERT_EQ(bytes.size(), 859u);
    // 595 spaces run from 264 to the end: the note block is left blank.
    EXPECT_EQ(Bytes(bytes.begin() + 264, bytes.end()), Bytes(595, ' '));
    EXPECT_EQ(app.notes.note_lines[3], "A note");
}

}  // namespace
}  // namespace kelvorin::testing
