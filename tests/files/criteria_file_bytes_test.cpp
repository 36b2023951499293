// The criteria file to the byte: the layout table against the record's
// landmarks, the writer's output against a file built by hand, and
// hand-built files of every version loading.

#include <string>

#include "files/criteria_layout.h"
#include "files/custom_values_file.h"
#include "files/beam_data_layout.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// The fields of a table run from offset 0 without a gap to the length.
template <typename Record>
void ExpectNoGaps(const std::vector<files::Field<Record>>& table, std::size_t length)
{
    // Each field must start exactly where the one before it ended, so any gap or overlap fails
    // with that field's name. For example, ProjectText at 2 with Text(35) ends at 37, which is
    // where DescriptionText starts.
    std::size_t end = 0;
    for (const auto& field : table) {
        EXPECT_EQ(field.offset, end) << field.name;
        // The size must split evenly into count elements, so every element of an array field such
        // as NoteLines takes the same number of bytes.
        EXPECT_EQ(field.size % field.count, 0u) << field.name;
        end = field.offset + field.size;
    }
    // The last field must end at the record length. Encoding a default record with the same table
    // must also give exactly that many bytes, so the table and the encoder agree.
    EXPECT_EQ(end, length);
    EXPECT_EQ(files::EncodeRecord(Record{}, table).size(), length);
}

// Renders a field as its offset and type name, or as "missing" when no field has that name, so a
// dropped or renamed field fails the string comparison instead of dereferencing null.
template <typename Record>
std::string Landmark(const std::vector<files::Field<Record>>& table, const char* name)
{
    const auto* field = files::FindField(table, name);
    return field == nullptr ? "missing" : std::to_string(field->offset) + " " + files::TypeName(*field);
}

TEST(RecordTables, FieldsRunWithoutAGapToTheRecordLength)
{
    // The criteria record is 1615 bytes, which is the size every hand-built criteria file below
    // starts from.
    ExpectNoGaps(files::CriteriaLayout(), 1615);
    ExpectNoGaps(files::CustomValuesLayout(), 66);
    ExpectNoGaps(files::BeamDataLayout(), 4811);
}

TEST(RecordTables, LandmarksOfEachRecord)
{
    const auto& c = files::CriteriaLayout();
    // These landmarks chain through the table: 2 + 35 = 37, 37 + 30 = 67, and 67 + 25 = 92, where
    // SpanLength begins.
    EXPECT_EQ(Landmark(c, "ProjectText"), "2 Text(35)");
    EXPECT_EQ(Landmark(c, "DescriptionText"), "37 Text(30)");
    EXPECT_EQ(Landmark(c, "BeamIdText"), "67 Text(25)");
    EXPECT_EQ(Landmark(c, "SpanLength"), "92 Single");
    // The two heading lines sit back to back: 322 + 110 = 432.
    EXPECT_EQ(Landmark(c, "HeadingLine1"), "322 Text(110)");
    EXPECT_EQ(Landmark(c, "HeadingLine2"), "432 Text(110)");
    EXPECT_EQ(Landmark(c, "SteelDoublePlateFlag"), "572 Integer");  // the end of version -11 at 573
    EXPECT_EQ(Landmark(c, "SelectedMemberText"), "574 Text(100)");
    EXPECT_EQ(Landmark(c, "Nds1997Flag"), "700 Integer");
    // Seven lines of 85 bytes from 704 end at 704 + 595 = 1299, where Nds2001Flag starts.
    EXPECT_EQ(Landmark(c, "NoteLines"), "704 Text(85) x 7");
    // An Integer takes two bytes, so 1299 + 2 = 1301 and 1301 + 2 = 1303.
    EXPECT_EQ(Landmark(c, "Nds2001Flag"), "1299 Integer");
    EXPECT_EQ(Landmark(c, "Nds2005Flag"), "1301 Integer");
    EXPECT_EQ(Landmark(c, "SelectedBreadthText"), "1303 Text(20)");
    EXPECT_EQ(Landmark(c, "CustomProductText"), "1423 Text(60)");
    EXPECT_EQ(Landmark(c, "RoundDiameterText"), "1599 Text(6)");  // the custom part ends at 1604
    EXPECT_EQ(Landmark(c, "NoSelfWeightFlag"), "1605 Integer");
    EXPECT_EQ(Landmark(c, "Nds2012Flag"), "1607 Integer");
    // The last flag at 1613 plus its two bytes reaches 1615, the criteria record length.
    EXPECT_EQ(Landmark(c, "Nds2024Flag"), "1613 Integer");

    const auto& v = files::CustomValuesLayout();
    // E at 14 is a four-byte Single, so SpeciesGradeText follows at 18, and 18 + 30 = 48.
    EXPECT_EQ(Landmark(v, "Fb"), "2 Single");
    EXPECT_EQ(Landmark(v, "E"), "14 Single");
    EXPECT_EQ(Landmark(v, "SpeciesGradeText"), "18 Text(30)");
    EXPECT_EQ(Landmark(v, "SouthernPineFlag"), "48 Integer");
    // MelFlag at 64 plus two bytes gives the custom values length of 66.
    EXPECT_EQ(Landmark(v, "MelFlag"), "64 Integer");

    const auto& d = files::BeamDataLayout();
    EXPECT_EQ(Landmark(d, "LabelTexts13To49"), "462 Text(20) x 37");
    EXPECT_EQ(Landmark(d, "NoteLines"), "3662 Text(85) x 7");
    EXPECT_EQ(Landmark(d, "SteelFlag"), "4567 Integer");
    // Six Integers take 12 bytes: 4799 + 12 = 4811, the data record length.
    EXPECT_EQ(Landmark(d, "Reserved"), "4799 Integer x 6");
}

// Spaces in every text, zero in every number, then the given fields.
HandBytes BlankCriteria(std::int16_t marker)
{
    // Each zeroed range is a numeric block between text fields. For example, 92 + 230 = 322 runs
    // from SpanLength to HeadingLine1, 550 + 24 = 574 ends at SelectedMemberText, and 1605 + 10 =
    // 1615 covers the trailing flags.
    HandBytes file(1615);
    file.Zero(92, 230).Zero(550, 24).Zero(694, 10).Zero(1299, 4).Zero(1579, 20).Zero(1605, 10);
    // The Integer at offset 0 is the version marker; the tests use -11, -12, -13 and -2007.
    file.Int(0, marker);
    return file;
}

class CriteriaFileBytes : public FilesTest {
protected:
    // A beam typed into a fresh criteria form.
    void TypeBeam()
    {
        Type("Proj", "Garage Süd");
        Type("Descrip", "Door header");
        Type("ID", "B-7");
        Type("Span", "16");
        Type("UNIF", "350");
        Type("LUNIF", "250");
        Type("PT", "1500", 1);
        Type("LPT", "900", 1);
        Type("DIS", "4.5", 1);
        Type("PAR", "100", 0);
        Type("BEGP", "0", 0);
        Type("ENDP", "3", 0);
        Type("UBLtext", "Any");
        Run([&] {
            Form("Form7").Ctl("Heading1").SetText("Smith Engineering");
            Form("Form7").Ctl("Initialbox").SetText("JS");
            Form("Form2").Ctl("Text1").SetText("2250");
            Form("Form2").Ctl("Text4").SetText("1.875");
        });
        app.notes.note_lines[0] = "Check bearing";
        app.selection.selected_member_text = "(2) 2x12 Hem-Fir No. 2";
        app.selection.selection_status_text = "OK";
    }

    // The same beam as the file holds it, with the form's start-up values
    // (duration 1.00, limits 240 and 360, in-grade, simple span, two spans
    // preset, wide flange, 2x dimension lumber, rectangular, NDS 2018).
    static Bytes ExpectedFile()
    {
        // The file is built at the -2007 version, which is the one the writer is expected to
        // produce.
        HandBytes f = BlankCriteria(-2007);
        // The literal is split so that the hex escape cannot take the following "d" as one more
        // hex digit.
        f.Text(2, "Garage S\xC3\xBC" "d").Text(37, "Door header").Text(67, "B-7");
        f.Single(92, 16).Single(96, 1).Int(100, 240).Int(102, 360).Int(104, 0);
        f.Int(106, -1).Int(120, -1).Int(124, -1);
        f.Single(130, 350).Single(134, 250);
        // Point-load columns are 24 bytes apart (six Singles each), so the row index 1 typed above
        // lands 4 bytes into each column.
        f.Single(138 + 4, 1500).Single(162 + 4, 900).Single(186 + 4, 4.5F);
        f.Single(210, 100).Single(250, 3).Single(270, 0.0001F);
        f.Text(322, "Smith Engineering").Text(542, "JS");
        f.Int(560, -1);  // wide flange
        f.Text(574, "(2) 2x12 Hem-Fir No. 2").Text(674, "OK").Text(682, "1/15/25");
        f.Text(704, "Check bearing");
        f.Text(1483, "2250").Text(1491, "1.87");  // typed values cut to four characters
        f.Int(1585, -1).Int(1595, -1);             // 2x, rectangular
        f.Int(1611, -1);                           // NDS 2018
        return f.bytes;
    }
};

// Comparing byte by byte makes the first mismatch report its offset. Afterwards the writer must
// leave no temporary file beside the target.
TEST_F(CriteriaFileBytes, TheWriterWritesTheRecordToTheByte)
{
    TypeBeam();
    SaveCriteria("beam.CRI");
    const Bytes written = Read("beam.CRI");
    const Bytes expected = ExpectedFile();
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(written[i], expected[i]) << "byte " << i;
    EXPECT_FALSE(platform.FileExists(PathOf("beam.CRI.tmp~")));
}

TEST_F(CriteriaFileBytes, AHandBuiltFileLoads)
{
    Write("beam.CRI", ExpectedFile());
    LoadCriteria("beam.CRI");
    EXPECT_EQ(Ctl("Proj").Text(), "Garage Süd");
    EXPECT_EQ(Ctl("Span").Text(), "16");
    // The Single 1 at offset 96 comes back formatted as "1.00".
    EXPECT_EQ(Ctl("Dur").Text(), "1.00");
    EXPECT_EQ(Ctl("UNIF").Text(), "350");
    EXPECT_EQ(Ctl("PT", 1).Text(), "1500");
    EXPECT_EQ(Ctl("DIS", 1).Text(), "4.5");
    EXPECT_EQ(Ctl("BEGP", 0).Text(), "0");  // the entered 0 comes back
    // The second beginning-point box has zero bytes in the file, like the first, but is expected
    // back empty.
    EXPECT_EQ(Ctl("BEGP", 1).Text(), "");
    EXPECT_EQ(Ctl("UBLtext").Text(), "0");  // "Any" comes back as 0
    EXPECT_EQ(Form("Form7").Ctl("Heading1").Text(), "Smith Engineering");
    EXPECT_EQ(app.notes.note_lines[0], "Check bearing");
    EXPECT_EQ(Ctl("SavePanel").Caption(),
              "  Saved Selection:   (2) 2x12 Hem-Fir No. 2   -  Status: OK   -  Date: 1/15/25");
}

// Each older version loads; what it does not hold stays as it was.
TEST_F(CriteriaFileBytes, OlderVersionsLoadAndLeaveWhatTheyDoNotHold)
{
    // Each flag says whether a version's file overrides that value or leaves the kept one in
    // place.
    struct Case {
        std::int16_t marker;
        bool edition_message;
        bool notes_taken, incised_taken, selection_taken, breadth_taken;
    };
    // The cases run from the oldest marker to the current one, and each later version takes at
    // least as much as the one before it.
    const Case cases[] = {{-11, false, false, false, false, false},
                          {-12, false, false, true, true, false},
                          {-13, true, true, true, true, false},
                          {-2007, true, true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // Values on hand that each file contradicts.
        Run([&] {
            Ctl("Incised").SetValue(std::int16_t{0});
            Ctl("ksi50").SetValue(std::int16_t{0});
        });
        app.notes.note_lines[2] = "kept note";
        app.selection.selected_member_text = "kept member";
        app.selection.selected_breadth_text = "kept breadth";
        // The 2018 flag is set first so the edition checks below can see whether the file's 2012
        // flag replaced it.
        Run([&] { app.nds.SetFlag(state::Nds::E2018, -1); });

        HandBytes f = BlankCriteria(c.marker);
        f.Text(2, "Old job").Single(92, 12).Single(96, 1.15F).Int(104, 0).Int(106, -1).Int(120, -1);
        f.Single(130, 200);
        f.Text(574, "file member").Text(674, "Fail").Text(682, "2/03/99").Int(698, -1).Int(702, -1);
        // 704 + 85 × 2 = 874 is the third note line, which matches note_lines[2] checked below.
        f.Text(704 + 85 * 2, "file note").Int(1607, -1);  // NDS 2012
        f.Text(1303, "file breadth");
        Write("old.CRI", f.bytes);
        LoadCriteria("old.CRI", c.edition_message);

        EXPECT_EQ(Ctl("Proj").Text(), "Old job");
        EXPECT_EQ(Ctl("Span").Text(), "12");
        EXPECT_EQ(Ctl("Dur").Text(), "1.15");
        EXPECT_EQ(Ctl("UNIF").Text(), "200");
        EXPECT_EQ(Ctl("Incised").IsChecked(), c.incised_taken);
        EXPECT_EQ(Ctl("ksi50").IsChecked(), c.incised_taken);
        EXPECT_EQ(app.selection.selected_member_text, c.selection_taken ? "file member" : "kept member");
        EXPECT_EQ(app.notes.note_lines[2], c.notes_taken ? "file note" : "kept note");
        EXPECT_EQ(app.selection.selected_breadth_text, c.breadth_taken ? "file breadth" : "kept breadth");
        // Only the versions that take the notes also take the 2012 flag, which turns the preset
        // 2018 flag off.
        EXPECT_EQ(app.nds.Flag(state::Nds::E2012), c.notes_taken ? -1 : 0);
        EXPECT_EQ(app.nds.Flag(state::Nds::E2018), c.notes_taken ? 0 : -1);
        // After any version loads, the reset-suppression flag must be back at 0.
        EXPECT_EQ(app.session.suppress_criteria_reset, 0);
    }
}

}  // namespace
}  // namespace kelvorin::testing
