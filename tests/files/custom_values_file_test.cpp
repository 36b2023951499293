// The custom values file of the custom values form.

#include <string>

#include "files/custom_values_file.h"
#include "files_fixture.h"
#include "scl_files_saved.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

// Every test starts with the SCL value files saved, Combo1 set to list index 8 and Form2 showing.
// The helpers act on Form2, queue the file name for the dialog and expect the message the action
// must show.
class CustomValuesFile : public FilesTest {
protected:
    void SetUp() override
    {
        // The base fixture's setup runs first, because the steps below use its app and forms.
        FilesTest::SetUp();
        SaveSclValuesFiles(app);  // not a first start
        Run([&] {
            Ctl("Combo1").SetListIndex(8);  // custom wood values
            Form("Form2").Show();
        });
    }
    // Custom looks up controls on Form2, while the fixture's Ctl is used here for the criteria
    // form's Combo1 and group options.
    forms::Control& Custom(std::string_view name, std::int16_t index = -1) { return Form("Form2").Ctl(name, index); }
    void SetCustom(std::string_view name, const std::string& text) { Run([&] { Custom(name).SetText(text); }); }

    // Saving queues the file name and expects the confirmation that ends with the full path after
    // "\r\r" and four spaces. It then clicks SaveVal.
    void Save(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "Custom values saved to disk as\r\r    " + PathOf(name), "Kelvorin",
                                MsgIcon::None});
        Click("Form2", "SaveVal");
    }
    // Loading queues the file name, and the courtesy alert must appear with the Question icon. It
    // is answered OK so the load goes on.
    void Load(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "Courtesy Alert:", "Kelvorin Courtesy Alert", MsgIcon::Question});
        Click("Form2", "LoadVal");
    }
};

// Text1 to Text4 go out as singles at offsets 2, 6, 10 and 14. Text5 goes out as text at 18, cut
// to 30 characters: "Douglas Fir-Larch Select Struc" is 30 long, so it ends at 48. The tail from
// 48 to 65 closes the 66-byte record.
TEST_F(CustomValuesFile, TheWriterWritesTheRecordToTheByte)
{
    SetCustom("Text1", "850.4");
    SetCustom("Text2", "150");
    SetCustom("Text3", "425");
    SetCustom("Text4", "1.76");
    SetCustom("Text5", "Douglas Fir-Larch Select Structural Grade");  // cut to 30
    Run([&] { Custom("Wid4x").SetValue(true); });
    // The MSR flag is set on the design values directly, not through a box on the form.
    app.design_values.msr_lumber_flag = -1;
    Save("v.Val");

    // The expected record: bytes 0 to 17 and 48 to 65 are zeroed before the flags and values are
    // written in, and the text fills the bytes between.
    HandBytes expected(66);
    expected.Zero(0, 18).Zero(48, 18);
    expected.Int(0, -1).Single(2, 850.4F).Single(6, 150).Single(10, 425).Single(14, 1.76F);
    expected.Text(18, "Douglas Fir-Larch Select Struc");
    expected.Int(52, -1).Int(62, -1);
    EXPECT_EQ(Read("v.Val"), expected.bytes);
}

TEST_F(CustomValuesFile, AHandBuiltFileLoadsAndAReloadKeepsTheDesignValues)
{
    HandBytes f(66);
    f.Zero(0, 18).Zero(48, 18);
    // A stored 0 for Text3 comes back as an empty box, and 850.4 for Text1 comes back as "850".
    f.Int(0, -1).Single(2, 850.4F).Single(6, 150).Single(10, 0).Single(14, 1.76F).Text(18, "Spruce No. 1");
    f.Int(52, -1).Int(64, -1);
    Write("h.Val", f.bytes);
    Load("h.Val");
    EXPECT_EQ(Custom("Text1").Text(), "850");
    EXPECT_EQ(Custom("Text2").Text(), "150");
    EXPECT_EQ(Custom("Text3").Text(), "");
    EXPECT_EQ(Custom("Text4").Text(), "1.76");  // "#.0" would make it 1.8
    EXPECT_EQ(Custom("Text5").Text(), "Spruce No. 1");
    EXPECT_NE(Custom("Wid4x").Value(), 0);
    EXPECT_FALSE(Custom("CustomIngradeSP").IsChecked());
    EXPECT_FALSE(Custom("CustomIngradeSP").Enabled());  // MEL lumber excludes it
    EXPECT_EQ(Custom("MELCheckbox").Value(), 1);
    EXPECT_EQ(app.design_values.mel_lumber_flag, -1);
    EXPECT_FALSE(Custom("Frame3D4").Visible());
    EXPECT_TRUE(Custom("Frame3D2").Visible());
    // Loading leaves the criteria form on custom values (index 8) and keeps Form2 showing.
    EXPECT_EQ(Ctl("Combo1").ListIndex(), 8);
    EXPECT_TRUE(Showing("Form2"));
}

// Southern Pine values exclude MEL and MSR lumber: their boxes stay clear
// and unavailable.
TEST_F(CustomValuesFile, SouthernPineValuesLoadWithoutALumberKind)
{
    // The whole record is zeroed first. Unlike h.Val, this record sets offset 48, and the Southern
    // Pine box comes back checked.
    HandBytes f(66);
    f.Zero(0, 66).Int(0, -1).Single(2, 1500).Single(6, 175).Single(10, 565).Single(14, 1.6F).Text(18, "SP No. 1");
    f.Int(48, -1).Int(52, -1);
    Write("sp.Val", f.bytes);
    Load("sp.Val");
    EXPECT_TRUE(Custom("CustomIngradeSP").IsChecked());
    for (const char* box : {"MELCheckbox", "MSRCheckbox"}) {
        EXPECT_EQ(Custom(box).Value(), 0) << box;
        EXPECT_FALSE(Custom(box).Enabled()) << box;
    }
    EXPECT_EQ(app.design_values.mel_lumber_flag, 0);
    EXPECT_EQ(app.design_values.msr_lumber_flag, 0);
}

// ModulusText keeps at least one decimal and keeps the two of 1.76. A zero prints as ".0", with no
// leading digit.
TEST(CustomValuesText, ModulusKeepsItsValue)
{
    EXPECT_EQ(files::ModulusText(1.8F), "1.8");
    EXPECT_EQ(files::ModulusText(2.0F), "2.0");
    EXPECT_EQ(files::ModulusText(1.76F), "1.76");
    EXPECT_EQ(files::ModulusText(0.0F), ".0");
}

// Loading from the SCL material switches the criteria form to custom values
// (clearing the selection) without losing the custom values form. The form
// offers no load for SCL products, so the reader runs by itself here.
TEST_F(CustomValuesFile, LoadingFromAnotherMaterialSwitchesToCustomValues)
{
    // Combo1 index 7 is the SCL material named in the comment above, the state the reader must
    // switch away from.
    Run([&] { Ctl("Combo1").SetListIndex(7); });
    Run([&] { Form("Form2").Show(); });
    // A nonempty status is planted so that clearing the selection shows as the empty status below.
    app.selection.selection_status_text = "OK";
    HandBytes f(66);
    f.Zero(0, 66).Int(0, -1).Single(2, 1200).Single(14, 1.6F).Int(54, -1).Int(60, -1);  // 6x, round
    Write("t.Val", f.bytes);
    platform.QueueFileChoice("t.Val");
    platform.ExpectMessage({MsgAnswer::Ok, "Courtesy Alert:", "Kelvorin Courtesy Alert", MsgIcon::Question});
    Run([&] { files::OpenCustomValues(app); });
    EXPECT_EQ(Ctl("Combo1").ListIndex(), 8);
    // The switch to custom values sets both the list index and the matching group option 8.
    EXPECT_NE(Ctl("group", 8).Value(), 0);
    EXPECT_EQ(app.selection.selection_status_text, "");
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_NE(Custom("Wid6x").Value(), 0);
    EXPECT_NE(Custom("Roundoption").Value(), 0);
    EXPECT_EQ(Custom("Text1").Text(), "1200");
}

// With repetitive use the 6x groups are disabled: such a file is refused
// before anything is set.
TEST_F(CustomValuesFile, ASixByFileIsRefusedWithRepetitiveUse)
{
    // These three groups are disabled, and the record sets only the group flag at 56 next to its
    // value.
    Run([&] {
        for (const char* name : {"Wid6x", "WidGLB", "WidGLBHDR"}) Custom(name).SetEnabled(false);
    });
    HandBytes f(66);
    f.Zero(0, 66).Int(0, -1).Single(2, 1200).Int(56, -1);
    Write("g.Val", f.bytes);
    // A snapshot of Form2 before the load. Equality afterwards shows that the refusal changed no
    // control.
    const FormSnapshot before = Snapshot(Form("Form2"));
    platform.QueueFileChoice("g.Val");
    platform.ExpectMessage({MsgAnswer::Ok,
                            "Criteria chosen in Form 1 is inappropriate for 6x members. Repetitive use does not apply "
                            "to 6x beams.  Please select a different breadth group or change the repetitive use "
                            "modifier on the Criteria Form 1.",
                            "Kelvorin", MsgIcon::Exclamation});
    // The refusal beeps exactly once besides showing its message.
    const int beeps = platform.beeps();
    Click("Form2", "LoadVal");
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(Snapshot(Form("Form2")), before);
}

TEST_F(CustomValuesFile, SavingRefusals)
{
    // An empty value box: the failure after the dialog, no file.
    SetCustom("Text1", "1000");
    // Only Text1 has a value. The dialog still opens and takes e.Val, but the save fails
    // afterwards and no file is written.
    platform.QueueFileChoice("e.Val");
    platform.ExpectMessage({MsgAnswer::Ok, "Custom Values were Not saved to a file.", "Kelvorin", MsgIcon::Exclamation});
    Click("Form2", "MnuSaveCustom");
    EXPECT_FALSE(platform.FileExists("e.Val"));

    // SCL products are saved elsewhere: refused before the dialog.
    SetCustom("Text5", "DF #2");
    // With the group option at index 7 chosen, SaveVal refuses with its message before any file
    // dialog opens.
    Run([&] { Ctl("group", 7).SetValue(true); });
    platform.ExpectMessage({MsgAnswer::Ok,
                            "Please use the Save Default button to save SCL values. Use 'File, Save Values' for solid "
                            "lumber and glu-lams only.",
                            "Kelvorin", MsgIcon::None});
    // An unchanged count of file dialogs shows that the refusal came before the dialog.
    const std::size_t dialogs = platform.fileDialogs().size();
    Click("Form2", "SaveVal");
    EXPECT_EQ(platform.fileDialogs().size(), dialogs);
}

// Every line names the edition in force, its calculation line too (NDS
// 2015, 2018 and 2024 are not NDS 2005).
TEST_F(CustomValuesFile, CourtesyAlertNamesTheEditionInForce)
{
    // A case with no edition sets no NDS flag at all. The table expects the NDS 2001 wording for
    // it, as for NDS 2001 itself.
    struct Case {
        std::optional<Nds> edition;
        const char* question;
        const char* calculation;
        const char* values;
    };
    // The 1997 question has six spaces after the colon, while the others have three. The
    // comparison is exact, so the spacing matters.
    const Case cases[] = {
        {Nds::E1997, "Courtesy Alert:      Are you loading NDS 1997 VALUES?",
         "Kelvorin is currently set to calculate using NDS 1997 procedures.",
         "IF these are NOT NDS 1997 values, either revise these values or change the correct NDS Version."},
        {Nds::E2012, "Courtesy Alert:   Are you loading NDS 2012 VALUES?",
         "Kelvorin is currently set to calculate using NDS 2012 procedures.",
         "IF these are NOT NDS 2012 values, either revise these values or change the correct NDS Version."},
        {Nds::E2015, "Courtesy Alert:   Are you loading NDS 2015 VALUES?",
         "Kelvorin is currently set to calculate using NDS 2015 procedures.",
         "IF these are NOT NDS 2015 values, either revise these values or change the correct NDS Version."},
        {Nds::E2018, "Courtesy Alert:   Are you loading NDS 2018 VALUES?",
         "Kelvorin is currently set to calculate using NDS 2018 procedures.",
         "IF these are NOT NDS 2018 values, either revise these values or change the correct NDS Version."},
        {Nds::E2024, "Courtesy Alert:   Are you loading NDS 2024 VALUES?",
         "Kelvorin is currently set to calculate using NDS 2024 procedures.",
         "IF these are NOT NDS 2024 values, either revise these values or change the correct NDS Version."},
        {Nds::E2005, "Courtesy Alert:   Are you loading NDS 2005 VALUES?",
         "Kelvorin is currently set to calculate using NDS 2005 procedures.",
         "IF these are NOT NDS 2005 values, either revise these values or change the correct NDS Version."},
        {Nds::E2001, "Courtesy Alert:   Are you loading NDS 2001 VALUES?",
         "Kelvorin is currently set to calculate using NDS 2001 procedures.",
         "IF these are NOT NDS 2001 values, either revise these values or change the correct NDS Version."},
        {std::nullopt, "Courtesy Alert:   Are you loading NDS 2001 VALUES?",
         "Kelvorin is currently set to calculate using NDS 2001 procedures.",
         "IF these are NOT NDS 2001 values, either revise these values or change the correct NDS Version."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        // A fresh edition state for each case, with only that case's flag set to -1.
        state::NdsEdition nds;
        if (c.edition) nds.SetFlag(*c.edition, -1);
        // The alert is the question, the calculation line, the values line and the instructions
        // for changing the NDS version, joined by "\r\r".
        EXPECT_EQ(files::CourtesyAlert(nds),
                  std::string(c.question) + "\r\r" + c.calculation + "\r\r" + c.values +
                      "\r\rTo change the NDS version:\rReturn to form 1, on the menu bar select Options, select Set "
                      "defaults, change the NDS version, select Save Defaults, and return to this form and re-load "
                      "the values.");
    }
}

TEST_F(CustomValuesFile, WrongFileMessage)
{
    // A 1615-byte .CRI file, the length File2007 builds for criteria, chosen where custom values
    // are expected.
    Write("w.CRI", Bytes(1615, 0x29));
    platform.QueueFileChoice("w.CRI");
    platform.ExpectMessage({MsgAnswer::Ok,
                            "The selected file does not contain Kelvorin Custom Values.  Please check to see if you "
                            "selected the appropriate file.\r\rCustom Value files have an extension of *.VAL\r\rBeam "
                            "Criteria files have a default extension of *.CRI\rColumn Data Records have an extension "
                            "of *.COL\rBeam Data Records have the default extension of *.DAT\r\rYou may have saved the "
                            "file you are looking for under another filename or file type.",
                            "Kelvorin", MsgIcon::Exclamation});
    // Only the wrong-file message is expected from the menu's load, with no courtesy alert before
    // it.
    Click("Form2", "MnuLoadCustom");
}

}  // namespace
}  // namespace kelvorin::testing
