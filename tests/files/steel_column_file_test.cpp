// The steel column record file ("*.SCo", 1,156 bytes, marker 888): its
// layout, the writer against a file built by hand from the layout's
// offsets, the round trip through the record form's labels, and the
// reader's refusals (a wood column record among them), which change
// nothing; a steel load leaves the wood column's flags alone.

#include <string>

#include "files/record_label_fields.h"
#include "files/steel_column_file.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// One text field of the steel record: the Form23 label whose caption it holds, its byte offset and
// its width.
struct FieldAt {
    const char* label;
    std::size_t offset;
    std::size_t size;
};

// clang-format off
constexpr FieldAt kFields[] = {
    {"Label3", 2, 35}, {"Label4", 37, 30}, {"Label5", 67, 25}, {"Label6", 92, 25}, {"Label7", 117, 16},
    {"Label10", 133, 110}, {"Label12", 243, 85}, {"Label59", 328, 85}, {"Label15", 413, 10},
    {"Label17", 423, 6}, {"Label19", 429, 6}, {"Label23", 435, 6}, {"Label29", 441, 6}, {"Label30", 447, 6},
    {"Label36", 453, 6}, {"Label38", 459, 6}, {"Label39", 465, 6}, {"Label40", 471, 6}, {"Label41", 477, 6},
    {"Label50", 483, 6}, {"Label51", 489, 6}, {"Label52", 495, 6}, {"Label60", 501, 6}, {"Label61", 507, 6},
    {"Label71", 513, 6}, {"Label75", 519, 6}, {"Label76", 525, 6}, {"Label77", 531, 6}, {"Label81", 537, 6},
    {"Label82", 543, 6}, {"Label83", 549, 6}, {"Label84", 555, 6},
};
// clang-format on

constexpr const char* kWrongFile =
    "The file you have selected does not contain a Kelvorin Steel Column Record.  Please check to see if you "
    "selected the appropriate file.\r\rSteel Column Records have a default extension of *.SCO\r\rWood Column "
    "Records have a default extension of *.COL\r\rCustom Value files have an extension of *.VAL\rBeam Data "
    "Records have an extension of *.DAT\rCriteria files have an extension of *.CRI";

// Drives Form23's save and open through the fake platform. Each helper queues the file choice and
// the expected message before Run calls the routine, so both are in place when the routine asks
// for them.
class SteelColumnFile : public FilesTest {
protected:
    forms::Form& Record() { return Form("Form23"); }
    std::string Caption(const char* label) { return Record().Ctl(label).Caption(); }

    // Captions each field label with its own name, so every field's bytes show which label they
    // came from. A name longer than its field, such as Label84 in 6 bytes, is cut.
    void CaptionEveryFieldLabel()
    {
        Run([&] {
            for (const FieldAt& f : kFields) Record().Ctl(f.label).SetCaption(f.label);
        });
    }

    void Save(const std::string& name)
    {
        platform.QueueFileChoice(name);
        // The message carries the full path from PathOf, not the bare name.
        platform.ExpectMessage({MsgAnswer::Ok, "The Steel Column Record has been saved as\r\r   " + PathOf(name), "Kelvorin",
                                MsgIcon::None, platform::MsgButtons::Ok});
        Run([&] { app.printing.record_files.save_steel_column_record(app); });
    }
    void Load(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok,
                                "The steel column data you have loaded is text and the values are not active.  You may "
                                "print the report as is, but to edit values you need to re-enter the column criteria in "
                                "form 1.",
                                "Kelvorin", MsgIcon::None});
        Run([&] { app.printing.record_files.open_steel_column_record(app); });
    }
};

TEST_F(SteelColumnFile, LayoutRunsWithoutGapsToTheRecordLength)
{
    const auto& layout = files::SteelColumnLayout();
    // 2 bytes of marker, plus the 32 text widths ending at 561, plus 7 notes of 85 bytes, gives
    // 1156.
    ASSERT_EQ(layout.size(), 34u);  // the marker, 32 texts, the notes
    std::size_t end = 0;
    for (const auto& field : layout) {
        EXPECT_EQ(field.offset, end) << field.name;
        end = field.offset + field.size;
    }
    EXPECT_EQ(end, 1156u);
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        // layout[0] is the marker, so text field i sits at i + 1. It must match kFields[i] by
        // label, offset and width, and the label must exist on Form23.
        const auto& field = layout[i + 1];
        EXPECT_EQ(files::LabelOfField(field.name), kFields[i].label);
        EXPECT_EQ(field.offset, kFields[i].offset) << kFields[i].label;
        EXPECT_EQ(field.size, kFields[i].size) << kFields[i].label;
        EXPECT_TRUE(Record().Has(kFields[i].label)) << kFields[i].label;
    }
    EXPECT_EQ(layout.back().offset, 561u);
    EXPECT_EQ(layout.back().count, 7u);
    EXPECT_EQ(layout.back().ElementSize(), 85u);
}

TEST_F(SteelColumnFile, TheWriterWritesTheRecordToTheByte)
{
    CaptionEveryFieldLabel();
    Run([&] {
        // 40 characters go into a 35-byte field: only 35 reach the file, as the expected bytes
        // below show.
        Record().Ctl("Label3").SetCaption(std::string(40, 'p'));  // cut to 35
        // Label44 belongs to no field, so its caption never reaches the file.
        Record().Ctl("Label44").SetCaption("Area (in\xC2\xB2)");  // a fixed caption: not kept
    });
    app.notes.note_lines[0] = "First note";
    app.notes.note_lines[6] = "Seventh note";
    // Notes are present, so the save asks first; Yes writes them into the 7×85 note block at 561.
    platform.ExpectMessage({MsgAnswer::Yes, "Would you like to save your notes as part of this column record?",
                            "Kelvorin", MsgIcon::Question, platform::MsgButtons::YesNoCancel});
    Save("c.SCo");
    const Bytes bytes = Read("c.SCo");
    ASSERT_EQ(bytes.size(), 1156u);

    HandBytes e(1156);
    e.Int(0, 888);
    // Expected bytes are built only from kFields offsets, with each label cut to its field width;
    // Label3's field is then overwritten with the 35 'p's.
    for (const FieldAt& f : kFields) e.Text(f.offset, std::string(f.label).substr(0, f.size));
    e.Text(2, std::string(35, 'p'));
    // Note 7 lands at 561 + 85×6 = 1071.
    e.Text(561, "First note").Text(561 + 85 * 6, "Seventh note");
    for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], e.bytes[i]) << "byte " << i;
    const platform::FileDialogRequest& dialog = platform.fileDialogs().back().request;
    EXPECT_EQ(dialog.title, "Save Steel Column Record As");
    EXPECT_EQ(dialog.fileName, "*.SCo");
    EXPECT_EQ(dialog.defaultExtension, "SCo");
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Kelvorin Files (*.SCo)|*.SCo|");
    EXPECT_EQ(dialog.filterIndex, 2);
}

TEST_F(SteelColumnFile, RoundTripCutsAndTrimsAndKeepsTheRest)
{
    CaptionEveryFieldLabel();
    // 110 characters: whole in a steel record, cut at 60 in a wood one.
    const std::string selection = "5 x 5 x 1/2   ASTM A500 Grade B square structural tubing, Fy 46 ksi, welded, "
                                  "cold formed, shop primed 12345678";
    // This is exactly Label10's width, so the trailing X set below is the only part cut.
    ASSERT_EQ(selection.size(), 110u);
    Run([&] {
        Record().Ctl("Label10").SetCaption(selection + "X");
        // Trailing blanks are dropped on load, leaving 60,000.
        Record().Ctl("Label15").SetCaption("60,000    ");  // trailing blanks
        Record().Ctl("Label36").SetCaption("133.33");      // fills its field
        // Seven characters go into six bytes, so this loads back as 123456.
        Record().Ctl("Label41").SetCaption("1234567");     // one past it
        Record().Ctl("Label4").SetCaption("  leading");
    });
    // Set to 0 so the check after the load shows that a steel load leaves it as it was.
    app.printing.wood_column_from_file_flag = 0;
    // No note lines are set, so no notes question is asked and the note block is written blank.
    Save("r.SCo");
    Run([&] {
        // Changes only the labels the file holds, plus three it does not, so restored captions can
        // be told apart from untouched ones.
        for (const FieldAt& f : kFields) Record().Ctl(f.label).SetCaption("changed");
        Record().Ctl("Label1").SetCaption("Heading one");
        Record().Ctl("Label8").SetCaption("cell");
        Record().Ctl("Label44").SetCaption("Area");
    });
    // The file's blank note block replaces every note line on load, so this line must come back
    // empty.
    app.notes.note_lines[2] = "gone after the load";
    Load("r.SCo");
    EXPECT_EQ(Caption("Label10"), selection);
    EXPECT_EQ(Caption("Label15"), "60,000");
    EXPECT_EQ(Caption("Label36"), "133.33");
    EXPECT_EQ(Caption("Label41"), "123456");
    EXPECT_EQ(Caption("Label4"), "  leading");
    EXPECT_EQ(Caption("Label12"), "Label12");
    EXPECT_EQ(Caption("Label84"), "Label8");  // "Label84" cut to six
    // What the file does not hold stays as the form showed it.
    EXPECT_EQ(Caption("Label1"), "Heading one");
    EXPECT_EQ(Caption("Label8"), "cell");
    EXPECT_EQ(Caption("Label44"), "Area");
    for (const std::string& line : app.notes.note_lines) EXPECT_EQ(line, "");
    // A steel load sets its own flag to -1 and marks the record as on the form.
    EXPECT_EQ(app.printing.steel_column_from_file_flag, -1);
    EXPECT_TRUE(app.printing.steel_column_record_on_form);
    EXPECT_EQ(app.printing.wood_column_from_file_flag, 0);
    EXPECT_FALSE(app.printing.wood_column_record_on_form);
}

TEST_F(SteelColumnFile, NotesQuestionCancelEndsBeforeTheDialogAndNoSavesBlankNotes)
{
    CaptionEveryFieldLabel();
    app.notes.note_lines[3] = "A note";
    platform.ExpectMessage({MsgAnswer::Cancel, "Would you like to save your notes"});
    const std::size_t dialogs = platform.fileDialogs().size();
    // Cancel in the notes question returns false before any file dialog opens, so the dialog count
    // is unchanged.
    Run([&] { EXPECT_FALSE(app.printing.record_files.save_steel_column_record(app)); });
    EXPECT_EQ(platform.fileDialogs().size(), dialogs);
    platform.ExpectMessage({MsgAnswer::No, "Would you like to save your notes"});
    Save("n.SCo");
    const Bytes bytes = Read("n.SCo");
    ASSERT_EQ(bytes.size(), 1156u);
    // No writes the 595-byte note block as spaces but leaves the note lines themselves intact.
    EXPECT_EQ(Bytes(bytes.begin() + 561, bytes.end()), Bytes(595, ' '));
    EXPECT_EQ(app.notes.note_lines[3], "A note");
}

TEST_F(SteelColumnFile, SaveCancelledShowsTheFailureAndWritesNothing)
{
    // There are no note lines here, so there is no question: cancelling the dialog goes straight
    // to the not-saved message and a false result.
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Steel Column Record was Not saved to a file.", "Kelvorin", MsgIcon::Exclamation});
    Run([&] { EXPECT_FALSE(app.printing.record_files.save_steel_column_record(app)); });
}

TEST_F(SteelColumnFile, RefusedFilesChangeNoLabelNoteOrFlag)
{
    CaptionEveryFieldLabel();
    app.notes.note_lines[0] = "Kept";
    // Three refusals: a 1514-byte wood record with marker 777, a full-length file with marker 887,
    // and a one-byte file. Each shows the same wrong-file message and one beep.
    HandBytes wood(1514);
    wood.Int(0, 777).Text(2, "Wood job");
    Write("wood.Col", wood.bytes);
    HandBytes old(1156);
    old.Int(0, 887);
    Write("old.SCo", old.bytes);
    Write("short.SCo", Bytes(1, 0x78));
    // Taken once, before every attempt, and compared after all of them, including the cancelled
    // open.
    const FormSnapshot before = Snapshot(Record());
    for (const char* name : {"wood.Col", "old.SCo", "short.SCo"}) {
        SCOPED_TRACE(name);
        const int beeps = platform.beeps();
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, kWrongFile, "Kelvorin", MsgIcon::Exclamation});
        Run([&] { EXPECT_FALSE(app.printing.record_files.open_steel_column_record(app)); });
        EXPECT_EQ(platform.beeps(), beeps + 1);
    }
    platform.QueueFileCancel();
    // Cancelling the open dialog gives the shorter could-not-be-loaded message instead of the
    // wrong-file text.
    platform.ExpectMessage({MsgAnswer::Ok, "The steel column could not be loaded.", "Kelvorin", MsgIcon::Exclamation});
    Run([&] { EXPECT_FALSE(app.printing.record_files.open_steel_column_record(app)); });
    EXPECT_EQ(Snapshot(Record()), before);
    EXPECT_EQ(app.notes.note_lines[0], "Kept");
    // The flags stay at 0 and false: neither the refusals nor the cancel counts as a load.
    EXPECT_EQ(app.printing.steel_column_from_file_flag, 0);
    EXPECT_FALSE(app.printing.steel_column_record_on_form);
    // The last dialog is the cancelled open, titled for opening, with the *.SCo filter
    // preselected.
    const platform::FileDialogRequest& dialog = platform.fileDialogs().back().request;
    EXPECT_EQ(dialog.title, "Open Steel Column Record");
    EXPECT_EQ(dialog.filterIndex, 2);
}

}  // namespace
}  // namespace kelvorin::testing
