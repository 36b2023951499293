// The beam data record file and its reader on the data record form.

#include <string>

#include "files/beam_data_file.h"
#include "files/beam_data_layout.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

class BeamDataFile : public FilesTest {
protected:
    // Goes through files::LabelNameOf instead of building "Label" plus the number, so a numbered
    // element reaches whatever control name the layout gives it.
    forms::Control& Label(int n) { return Form("Form6").Ctl(files::LabelNameOf(n)); }
    forms::Control& Label(const char* name) { return Form("Form6").Ctl(name); }

    // Every label the record keeps captioned with its own name.
    void CaptionEveryLabel()
    {
        Run([&] {
            // Numbers the form lacks make Find return null and are skipped, so the loop captions
            // only the labels that exist among 1 to 200.
            for (int n = 1; n <= 200; ++n) {
                if (forms::Control* label = Form("Form6").Find("Label" + std::to_string(n))) label->SetCaption("Label" + std::to_string(n));
            }
            // Label133Missing has no number for the loop to reach, so it is captioned by name; the
            // writer expects it at offset 2732.
            Label("Label133Missing").SetCaption("Label133Missing");
        });
    }

    void Save(const std::string& name)
    {
        // The choice is queued before the save runs so the file dialog answers with this name, and
        // the expected message carries the full path from PathOf.
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "The Data Record has been saved as\r\r    " + PathOf(name) + "\r\rPlease Note:",
                                "Kelvorin", MsgIcon::None});
        Run([&] { files::SaveDataRecord(app); });
    }
    void Load(const std::string& name)
    {
        platform.QueueFileChoice(name);
        // Loading goes through the form's MnuOpenData menu, so each load also exercises the menu
        // handler.
        Click("Form6", "MnuOpenData");
    }
};

TEST_F(BeamDataFile, TheWriterWritesTheRecordToTheByte)
{
    CaptionEveryLabel();
    Run([&] {
        Form("Form7");  // the report header boxes, when the form has them
        Label(61).SetCaption("14 ft");
        Label(5).SetCaption(std::string(130, 'x'));  // cut to 110
    });
    // Note lines are 85 bytes apart from offset 3662, so this second line is expected at 3662 + 85
    // = 3747.
    app.notes.note_lines[1] = "Note two";
    // Written as an Integer at offset 4567; the reload test reads its low byte there as 0xFF.
    app.session.steel_beam_flag = -1;
    Save("r.Dat");
    const Bytes bytes = Read("r.Dat");
    // ASSERT rather than EXPECT, so the byte loop below never indexes past a file that came out
    // short.
    ASSERT_EQ(bytes.size(), 4811u);

    HandBytes e(4811);
    e.Int(0, 556);
    // Elements 1 to 3 come from the report header form's boxes.
    const auto header = [&](const char* box) {
        forms::Control* c = Form("Form7").Find(box);
        return c == nullptr ? std::string() : c->Text();
    };
    // Elements 1 to 4 sit 60 bytes apart: 2, 62, 122, 182. Element 5 follows at 242 with 110
    // bytes, so element 6 begins at 352.
    e.Text(2, header("Text1")).Text(62, header("Text2")).Text(122, header("Text3")).Text(182, "Label4");
    e.Text(242, std::string(110, 'x')).Text(352, "Label6");
    // Labels 13 to 49 take 20-byte slots from 462. For example, Label18 sits at 462 + 20 * 5 =
    // 562.
    for (int n = 13; n <= 49; ++n) e.Text(462 + 20 * static_cast<std::size_t>(n - 13), "Label" + std::to_string(n));
    // These slots are expected as zero bytes even though every label is captioned. The reload test
    // shows Label19's slot coming out zero again.
    for (int n : {19, 20, 21, 22, 30, 32, 33, 39, 47}) e.Zero(462 + 20 * static_cast<std::size_t>(n - 13), 20);
    // Labels 61 to 131 use 20-byte slots from 1202. Label131 ends at 1202 + 20 * 71 = 2622, where
    // Label132 begins.
    for (int n = 61; n <= 131; ++n) e.Text(1202 + 20 * static_cast<std::size_t>(n - 61), "Label" + std::to_string(n));
    // The span's "14 ft" is expected followed by three blanks in its slot. Label108's slot, at
    // 1202 + 940 = 2142, is expected as zeros.
    e.Text(1202, "14 ft   ").Zero(1202 + 20 * (108 - 61), 20);
    // Label132 and Label133Missing each take 110 bytes: 2622 to 2732 to 2842.
    e.Text(2622, "Label132").Text(2732, "Label133Missing");
    // Labels 134 to 168 run in 20-byte slots from 2842 to 3542. Labels 169 and 170 then take 30
    // bytes each.
    for (int n = 134; n <= 168; ++n) e.Text(2842 + 20 * static_cast<std::size_t>(n - 134), "Label" + std::to_string(n));
    for (int n : {142, 150, 151, 166}) e.Zero(2842 + 20 * static_cast<std::size_t>(n - 134), 20);
    e.Text(3542, "Label169").Text(3572, "Label170").Text(3602, "Label173").Text(3622, "Label174");
    // Label53 fills 3642 to 3662. Seven 85-byte note lines follow, ending at 3662 + 7 * 85 = 4257.
    e.Text(3642, "Label53").Text(3662 + 85, "Note two");
    e.Text(4257, "Label176").Text(4372, "Label177").Text(4392, "Label175").Text(4412, "Label187");
    e.Text(4527, "Label133").Text(4547, "Label12").Int(4567, -1);
    // Labels 188 to 191 take 20 bytes each from 4569, up to 4649. Labels 192 to 194 take 50 each,
    // up to 4799. The last 12 bytes, up to 4811, are zero.
    for (int n = 188; n <= 191; ++n) e.Text(4569 + 20 * static_cast<std::size_t>(n - 188), "Label" + std::to_string(n));
    for (int n = 192; n <= 194; ++n) e.Text(4649 + 50 * static_cast<std::size_t>(n - 192), "Label" + std::to_string(n));
    e.Zero(4799, 12);
    // The failure message names the offset, so the first wrong byte can be traced to its element
    // with the offsets above.
    for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], e.bytes[i]) << "byte " << i;
}

// Wood and steel layouts, the old marker, and what the reader never takes.
TEST_F(BeamDataFile, TheReaderPutsTheTextsBackByLayout)
{
    Run([&] { Form("Form6").Show(); });
    struct Case {
        std::int16_t marker;
        std::int16_t steel;
        bool stability_rows;
        const char* bearing;
    };
    // The cases are a wood record, a steel record (flag -1), the marker 555 and a flag of 3. Only
    // 556 with flag 0 gets stability rows. Only flag -1 gets the bearing length caption and
    // Label176, and flag 3 is laid out like wood.
    for (const Case& c : {Case{556, 0, true, "Min Bearing Area"}, Case{556, -1, false, "Min Bearing Length"},
                          Case{555, 0, false, "Min Bearing Area"}, Case{556, 3, false, "Min Bearing Area"}}) {
        SCOPED_TRACE(std::to_string(c.marker) + "/" + std::to_string(c.steel));
        HandBytes f(4811);
        f.Int(0, c.marker).Text(2, "Hillside").Text(62, "Header").Text(122, "B-7").Int(4567, c.steel).Zero(4799, 12);
        // The leading blanks in "  14 ft" test whether the reader trims them; the caption is
        // expected back unchanged.
        f.Text(1202, "  14 ft").Text(4569, "CL 0.98").Text(4257, "steel note").Text(3662, "first note");
        // Label18's slot holds nothing but zeros, and the caption is expected to load as an empty
        // string.
        f.Zero(462 + 20 * (18 - 13), 20);  // an element of zero bytes
        Write("d.Dat", f.bytes);
        Run([&] {
            // These captions are set before loading and expected unchanged after, so the reader
            // leaves these two labels alone.
            Label(33).SetCaption("Cr Repetitive");
            Label(138).SetCaption("Data");
        });
        app.notes.note_lines[6] = "old note";
        Load("d.Dat");
        EXPECT_EQ(Label(1).Caption(), "Hillside");
        EXPECT_EQ(Label(2).Caption(), "Header");
        EXPECT_EQ(Label(3).Caption(), "B-7");
        EXPECT_EQ(Label(61).Caption(), "  14 ft");
        EXPECT_EQ(Label(18).Caption(), "");
        EXPECT_EQ(Label(12).Caption(), "Beam Span");
        EXPECT_EQ(Label(33).Caption(), "Cr Repetitive");
        EXPECT_EQ(Label(138).Caption(), "Data");
        EXPECT_EQ(Label(60).Caption(), c.bearing);
        EXPECT_EQ(Label(188).Caption(), c.stability_rows ? "CL 0.98" : "");
        EXPECT_EQ(Label(176).Visible(), c.steel == -1);
        EXPECT_EQ(Label(32).Visible(), c.steel != -1);
        EXPECT_EQ(app.notes.note_lines[0], "first note");
        EXPECT_EQ(app.notes.note_lines[6], "");
        // A load sets the flag to -1. WrongFileAndCancel shows it stays 0 when nothing loads.
        EXPECT_EQ(app.session.data_record_from_file_flag, -1);
        EXPECT_FALSE(Form("Form6").Ctl("MnuBack").Enabled());
    }
}

// Saved again, a loaded record keeps its own steel flag; fresh elements
// are zero bytes again.
TEST_F(BeamDataFile, ALoadedRecordSavesWithItsOwnSteelFlag)
{
    HandBytes f(4811);
    // The file carries steel flag -1, the text "junk" in Label19's slot (462 + 120 = 582) and 77
    // at 4799, where a saved record has zero bytes.
    f.Int(0, 556).Int(4567, -1).Text(462 + 20 * (19 - 13), "junk").Zero(4799, 12).Int(4799, 77);
    Write("s.Dat", f.bytes);
    Run([&] { Form("Form6").Show(); });
    Load("s.Dat");
    app.session.steel_beam_flag = 0;  // the last calculation was wood
    Save("again.Dat");
    const Bytes bytes = Read("again.Dat");
    // 0xFF is the low byte of -1: the loaded record's steel flag wins over the session's 0.
    EXPECT_EQ(bytes[4567], 0xFF);
    // The junk in Label19's slot is not carried over; that slot is written zero.
    EXPECT_EQ(bytes[462 + 20 * (19 - 13)], 0);
    EXPECT_EQ(bytes[4799], 0);
}

TEST_F(BeamDataFile, WrongFileAndCancel)
{
    Run([&] { Form("Form6").Show(); });
    const FormSnapshot before = Snapshot(Form("Form6"));
    // A zero-filled file of the wrong length, picked as a data record, is refused with the
    // wrong-file message.
    Write("w.CRI", Bytes(1615, 0));
    platform.QueueFileChoice("w.CRI");
    platform.ExpectMessage({MsgAnswer::Ok,
                            "The file you have selected does not contain a Kelvorin Data Record.  Please check to see "
                            "if you selected the appropriate file type.\r\rBeam Data Records have a default extension "
                            "of *.DAT\r\rCustom Value files have an extension of *.VAL\rCriteria files have an "
                            "extension of *.CRI\rColumn Data Records have an extension of *.COL",
                            "Kelvorin", MsgIcon::Exclamation});
    Click("Form6", "MnuOpenData");
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "A Data Record could not be loaded.", "Kelvorin", MsgIcon::None});
    Click("Form6", "MnuOpenData");
    // Neither the refused file nor the cancelled dialog changed the form.
    EXPECT_EQ(Snapshot(Form("Form6")), before);
    EXPECT_EQ(app.session.data_record_from_file_flag, 0);

    platform.QueueFileCancel();
    // A cancelled save dialog gets its own message with an exclamation icon.
    platform.ExpectMessage({MsgAnswer::Ok, "The Data Record was Not saved to a file.", "Kelvorin", MsgIcon::Exclamation});
    Run([&] { files::SaveDataRecord(app); });
}

}  // namespace
}  // namespace kelvorin::testing
