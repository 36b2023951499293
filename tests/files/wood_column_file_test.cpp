// The wood column record file ("*.Col", 1,514 bytes, marker 777): its
// layout, the writer against a file built by hand from the layout's
// offsets, the round trip through the record form's labels, and the
// reader's refusals, which change nothing.

#include <string>

#include "files/record_label_fields.h"
#include "files/wood_column_file.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// One text field as the test expects it: the form label whose caption fills it, and its byte
// offset and width in the file. kFields is in file order and starts at offset 2, right after the
// two-byte marker at offset 0.
struct FieldAt {
    const char* label;
    std::size_t offset;
    std::size_t size;
};

// clang-format off
constexpr FieldAt kFields[] = {
    {"Label3", 2, 35}, {"Label4", 37, 30}, {"Label5", 67, 25}, {"Label6", 92, 25}, {"Label7", 117, 16},
    {"Label12", 133, 110}, {"Label66", 243, 115}, {"Label86", 358, 14}, {"Label10", 372, 60},
    {"Label59", 432, 85}, {"Label15", 517, 10}, {"Label17", 527, 6}, {"Label19", 533, 6}, {"Label23", 539, 6},
    {"Label29", 545, 6}, {"Label30", 551, 6}, {"Label36", 557, 6}, {"Label38", 563, 6}, {"Label39", 569, 6},
    {"Label40", 575, 6}, {"Label41", 581, 6}, {"Label48", 587, 6}, {"Label49", 593, 6}, {"Label50", 599, 6},
    {"Label51", 605, 6}, {"Label52", 611, 6}, {"Label54", 617, 6}, {"Label55", 623, 6}, {"Label60", 629, 6},
    {"Label61", 635, 6}, {"Label67", 641, 6}, {"Label68", 647, 6}, {"Label69", 653, 6}, {"Label70", 659, 6},
    {"Label71", 665, 6}, {"Label75", 671, 6}, {"Label76", 677, 6}, {"Label77", 683, 6}, {"Label80", 689, 6},
    {"Label81", 695, 6}, {"Label82", 701, 6}, {"Label83", 707, 6}, {"Label84", 713, 6},
    {"SheathNote", 719, 125}, {"Sheathnote2", 844, 75},
};
// clang-format on

constexpr const char* kWrongFile =
    "The file you have selected does not contain a Kelvorin Column Record.  Please check to see if you selected the "
    "appropriate file.\r\rColumn Records have a default extension of *.COL\r\rCustom Value files have an extension "
    "of *.VAL\rBeam Data Records have an extension of *.DAT\rCriteria files have an extension of *.CRI";

// Fixture for the column record tests. Form19 is the record form whose label captions are written
// to the file and read back from it.
class WoodColumnFile : public FilesTest {
protected:
    forms::Form& Record() { return Form("Form19"); }
    std::string Caption(const char* label) { return Record().Ctl(label).Caption(); }

    // Gives each field label its own name as caption, so every field of a saved file holds a known
    // text. Names longer than their field come out cut: "Label84" in a six-byte field becomes
    // "Label8".
    void CaptionEveryFieldLabel()
    {
        Run([&] {
            for (const FieldAt& f : kFields) Record().Ctl(f.label).SetCaption(f.label);
        });
    }

    // Saves through the app's save path by answering the file dialog with name and Ok-ing the
    // message that names the full path. A notes question, if any, must be queued by the caller
    // before this.
    void Save(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "The Column Record has been saved as\r\r   " + PathOf(name), "Kelvorin",
                                MsgIcon::None, platform::MsgButtons::Ok});
        Run([&] { app.printing.record_files.save_column_record(app); });
    }
    // Opens name through the app's load path and expects the notice that loaded values are text
    // only.
    void Load(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok,
                                "The column data you have loaded is text and the values are not active.  You may print "
                                "the report as is, but to edit values you need to re-enter the column criteria in form 1.",
                                "Kelvorin", MsgIcon::None});
        Run([&] { app.printing.record_files.open_column_record(app); });
    }
};

TEST_F(WoodColumnFile, LayoutRunsWithoutGapsToTheRecordLength)
{
    // The layout must tile all 1514 bytes: each field starts where the one before it ended.
    // kFields is checked against layout entries 1 to 45, because entry 0 is the marker.
    const auto& layout = files::WoodColumnLayout();
    ASSERT_EQ(layout.size(), 47u);  // the marker, 45 texts, the notes
    std::size_t end = 0;
    for (const auto& field : layout) {
        EXPECT_EQ(field.offset, end) << field.name;
        end = field.offset + field.size;
    }
    EXPECT_EQ(end, 1514u);
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const auto& field = layout[i + 1];
        EXPECT_EQ(files::LabelOfField(field.name), kFields[i].label);
        EXPECT_EQ(field.offset, kFields[i].offset) << kFields[i].label;
        EXPECT_EQ(field.size, kFields[i].size) << kFields[i].label;
        EXPECT_TRUE(Record().Has(kFields[i].label)) << kFields[i].label;
    }
    // The last entry is the notes area: seven elements of 85 bytes starting at 919, and 919 + 7 ×
    // 85 = 1514.
    EXPECT_EQ(layout.back().offset, 919u);
    EXPECT_EQ(layout.back().count, 7u);
    EXPECT_EQ(layout.back().ElementSize(), 85u);
}

TEST_F(WoodColumnFile, TheWriterWritesTheRecordToTheByte)
{
    CaptionEveryFieldLabel();
    Run([&] {
        // A 40-character caption in the 35-byte Label3 field keeps only its first 35 characters.
        Record().Ctl("Label3").SetCaption(std::string(40, 'p'));  // cut to 35
        // Label44 is not in the layout, so its caption must not reach the file.
        Record().Ctl("Label44").SetCaption("Area (in\xC2\xB2)");  // a fixed caption: not kept
    });
    app.notes.note_lines[0] = "First note";
    app.notes.note_lines[6] = "Seventh note";
    platform.ExpectMessage({MsgAnswer::Yes, "Would you like to save your notes as part of this column record?",
                            "Kelvorin", MsgIcon::Question, platform::MsgButtons::YesNoCancel});
    Save("c.Col");
    const Bytes bytes = Read("c.Col");
    ASSERT_EQ(bytes.size(), 1514u);

    // Builds the expected file from kFields' offsets alone. It holds marker 777 at 0, each label
    // name cut to its width, 35 'p's over Label3, and notes 1 and 7 at 919 and 919 + 85 × 6 =
    // 1429.
    HandBytes e(1514);
    e.Int(0, 777);
    for (const FieldAt& f : kFields) e.Text(f.offset, std::string(f.label).substr(0, f.size));
    e.Text(2, std::string(35, 'p'));
    e.Text(919, "First note").Text(919 + 85 * 6, "Seventh note");
    // Compared byte by byte so that a failure names the first wrong offset rather than just a
    // mismatch.
    for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], e.bytes[i]) << "byte " << i;
    const platform::FileDialogRequest& dialog = platform.fileDialogs().back().request;
    EXPECT_EQ(dialog.title, "Save Column Record As");
    EXPECT_EQ(dialog.fileName, "*.Col");
    EXPECT_EQ(dialog.defaultExtension, "Col");
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Kelvorin Files (*.Col)|*.Col|");
    // Index 2 picks the second filter pair, the *.Col one, as the dialog's starting filter.
    EXPECT_EQ(dialog.filterIndex, 2);
}

TEST_F(WoodColumnFile, RoundTripCutsAndTrimsAndKeepsTheRest)
{
    CaptionEveryFieldLabel();
    // 68 characters go into Label10's 60-byte field, so the load can give back only the first 60.
    const std::string selection = "  (5) 2x 10 Southern Pine Select         Nailed Built-Up Wood Column";  // 68
    Run([&] {
        Record().Ctl("Label10").SetCaption(selection);
        // Trailing blanks are trimmed on load, but Label4's leading blanks come back as they were
        // saved.
        Record().Ctl("Label15").SetCaption("12000     ");  // trailing blanks
        Record().Ctl("Label36").SetCaption("123456");       // fills its field
        // Seven characters in a six-byte field: the seventh is dropped, so it reads back as
        // "123456".
        Record().Ctl("Label41").SetCaption("1234567");      // one past it
        Record().Ctl("Label4").SetCaption("  leading");
    });
    Save("r.Col");
    Run([&] {
        // Overwriting every field shows that the load puts each one back. The labels outside the
        // file show which captions the load leaves alone.
        for (const FieldAt& f : kFields) Record().Ctl(f.label).SetCaption("changed");
        Record().Ctl("Label1").SetCaption("Heading one");
        Record().Ctl("Label58").SetCaption("Ci Incised");
        Record().Ctl("Label8").SetCaption("cell");
    });
    // The load replaces the notes with the file's, which are blank here because none were set
    // before the save, so this line must be gone afterwards.
    app.notes.note_lines[2] = "gone after the load";
    Load("r.Col");
    EXPECT_EQ(Caption("Label10"), selection.substr(0, 60));
    EXPECT_EQ(Caption("Label15"), "12000");
    EXPECT_EQ(Caption("Label36"), "123456");
    EXPECT_EQ(Caption("Label41"), "123456");
    EXPECT_EQ(Caption("Label4"), "  leading");
    EXPECT_EQ(Caption("Sheathnote2"), "Sheathnote2");
    EXPECT_EQ(Caption("Label84"), "Label8");  // "Label84" cut to six
    // What the file does not hold stays as the form showed it, but for the
    // title of the wet use and incising row, which follows the loaded
    // conditions line ("Label12" names neither).
    EXPECT_EQ(Caption("Label1"), "Heading one");
    EXPECT_EQ(Caption("Label58"), "Cm Wet Use");
    EXPECT_EQ(Caption("Label8"), "cell");
    for (const std::string& line : app.notes.note_lines) EXPECT_EQ(line, "");
    // A successful load leaves the flag at -1; the refusal test checks that it stays 0.
    EXPECT_EQ(app.printing.wood_column_from_file_flag, -1);
}

TEST_F(WoodColumnFile, NotesQuestionCancelEndsBeforeTheDialogAndNoSavesBlankNotes)
{
    CaptionEveryFieldLabel();
    app.notes.note_lines[3] = "A note";
    // Cancel on the notes question ends the save before any file dialog opens, so the dialog count
    // must not change.
    platform.ExpectMessage({MsgAnswer::Cancel, "Would you like to save your notes"});
    const std::size_t dialogs = platform.fileDialogs().size();
    Run([&] { EXPECT_FALSE(app.printing.record_files.save_column_record(app)); });
    EXPECT_EQ(platform.fileDialogs().size(), dialogs);
    // No still saves, but the notes area is written as 595 blanks (7 × 85) and the notes in memory
    // stay as they were.
    platform.ExpectMessage({MsgAnswer::No, "Would you like to save your notes"});
    Save("n.Col");
    const Bytes bytes = Read("n.Col");
    ASSERT_EQ(bytes.size(), 1514u);
    EXPECT_EQ(Bytes(bytes.begin() + 919, bytes.end()), Bytes(595, ' '));
    EXPECT_EQ(app.notes.note_lines[3], "A note");
}

TEST_F(WoodColumnFile, SaveCancelledShowsTheFailureAndWritesNothing)
{
    // Cancelling the file dialog shows the not-saved message, and save_column_record returns
    // false.
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Column Record was Not saved to a file.", "Kelvorin", MsgIcon::Exclamation});
    Run([&] { EXPECT_FALSE(app.printing.record_files.save_column_record(app)); });
}

TEST_F(WoodColumnFile, RefusedFilesChangeNoLabelNoteOrFlag)
{
    CaptionEveryFieldLabel();
    app.notes.note_lines[0] = "Kept";
    // Two files are refused here: one with another marker and another length, and a full-length
    // file whose marker is 776 rather than 777. Each must beep once and show the wrong-file
    // message.
    HandBytes steel(1156);
    steel.Int(0, 888).Text(2, "Steel job");
    Write("steel.SCo", steel.bytes);
    HandBytes old(1514);
    old.Int(0, 776);
    Write("old.Col", old.bytes);
    // Taken before any attempt, so the final comparison covers all three refusals together.
    const FormSnapshot before = Snapshot(Record());
    for (const char* name : {"steel.SCo", "old.Col"}) {
        SCOPED_TRACE(name);
        const int beeps = platform.beeps();
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, kWrongFile, "Kelvorin", MsgIcon::Exclamation});
        Run([&] { EXPECT_FALSE(app.printing.record_files.open_column_record(app)); });
        EXPECT_EQ(platform.beeps(), beeps + 1);
    }
    // Cancelling the open dialog is a third refusal, with its own message.
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The column could not be loaded.", "Kelvorin", MsgIcon::Exclamation});
    Run([&] { EXPECT_FALSE(app.printing.record_files.open_column_record(app)); });
    EXPECT_EQ(Snapshot(Record()), before);
    EXPECT_EQ(app.notes.note_lines[0], "Kept");
    // None of the refusals may set the from-file flag or mark the record as on the form.
    EXPECT_EQ(app.printing.wood_column_from_file_flag, 0);
    EXPECT_FALSE(app.printing.wood_column_record_on_form);
    const platform::FileDialogRequest& dialog = platform.fileDialogs().back().request;
    EXPECT_EQ(dialog.title, "Open Column Record");
    EXPECT_EQ(dialog.filterIndex, 2);
}

}  // namespace
}  // namespace kelvorin::testing
