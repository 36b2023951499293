// "Save as Defaults (keep changes)": the first-save record byte for byte,
// what a save applies at once and what the next run reads back, the
// edition and caption it leaves on the criteria form, the Arial note, and
// a save the folder refuses.

#include "defaults_fixture.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

// Drives the default settings form's save end to end. Each test starts the criteria form, whose
// load reads the defaults file, then opens the settings form, sets controls as a user would and
// queues the message boxes it expects before clicking save. It then compares the file with a
// HandLayout built by hand. It also checks what the save applied at once to the header form, the
// report state, the criteria form and the edition in force. Several cases build a fresh
// ScriptedPlatform and App so no file or state from the fixture's run carries over. The last case
// makes the write fail.
constexpr const char* kSavedText = "Your default settings were recorded and are ready for use.";
constexpr const char* kFontNoteText =
    "Please Note: Arial is the recommended printout font. You have selected another font that may or may not "
    "display well on your printouts.";
constexpr const char* kNotSavedText =
    "Your default file was not saved.\r\rThe default settings are kept in a file in your Kelvorin Software "
    "directory or C:\\ root directory and named Kelvorin2025.ini\r\rCheck to see if this file exists and if "
    "access to drive C is available. If you experience difficulties, call Dunmere for assistance.";

class DefaultSettingsSaveTest : public DefaultsTest {
protected:
    // Every control these tests touch lives on Form13; the default index -1 is used for single
    // controls, and 0 to 4 for the Livedefault and TotalLoadDefault arrays.
    forms::Control& Ctl(const char* name, std::int16_t index = -1) { return Form("Form13").Ctl(name, index); }

    // The exclamation box a save shows when the chosen font is not Arial, answered Ok; it comes
    // before the confirmation, so a test queues it ahead of ExpectSaved.
    void ExpectFontNote()
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, kFontNoteText, "Kelvorin", platform::MsgIcon::Exclamation,
                                platform::MsgButtons::Ok});
    }
    // The confirmation shown once the file is written; unlike the font note and the failure box it
    // carries no icon.
    void ExpectSaved()
    {
        platform.ExpectMessage(
            {platform::MsgAnswer::Ok, kSavedText, "Kelvorin", platform::MsgIcon::None, platform::MsgButtons::Ok});
    }
    // Arial is position 0 because SetUp lists the printer fonts as Arial, Courier New, Times New
    // Roman in that order.
    void ChooseArial() { forms::user::ChooseItem(Ctl("FontCombo"), 0); }
};

TEST_F(DefaultSettingsSaveTest, FirstSaveWithoutChangesWritesTheFirstSaveRecord)
{
    StartCriteriaForm();
    // Position 5 of the group list is what the file records at offset 232; nothing on the settings
    // form is touched.
    Run([this] { Form("Form1").Ctl("Combo1").SetListIndex(5); });
    ShowDefaultSettings();
    // No font chosen: the box shows Arial, the font a page prints in, so no
    // note that another font was chosen, and the file names it.
    ExpectSaved();
    Click("Form13", "CmdSave");

    HandLayout expected;
    // No file existed, so every field is what the load left. Traced: marker 4321 at 0, three
    // blank-padded texts, in-grade -1 at 230, group 5 at 232, -1 at 234, Arial padded to 30 at
    // 236, steel flag -1 at 306, the NDS 2018 field -1 at 316 because an empty file puts 2018 in
    // force, then 1 at 320 and 1 at 322.
    expected.Int16(0, 4321)
        .Text(2, 110, "")
        .Text(112, 110, "")
        .Text(222, 8, "")
        .Int16(230, -1)
        .Int16(232, 5)
        .Int16(234, -1)
        .Text(236, 30, "Arial")
        .Int16(306, -1)
        .Int16(316, -1)
        .Int16(320, 1)
        .Int16(322, 1);
    // Offsets 266 to 305 (the ten loads), 308 (reserved) and the other
    // edition fields stay 0.
    EXPECT_EQ(DefaultsFileBytes(), expected.bytes());
    EXPECT_EQ(platform.messages().size(), 1u);
    // The save unloads the settings form rather than hiding it.
    EXPECT_FALSE(Loaded("Form13"));
}

TEST_F(DefaultSettingsSaveTest, SaveAppliesEverySettingAndTheNextRunReadsThemBack)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    forms::user::Type(Ctl("DefHead1"), "Dunmere Framing Co.");
    forms::user::Type(Ctl("DefHead2"), "12 Mill Road");
    forms::user::Type(Ctl("DefInitials"), "JQP");
    // Group position 3 becomes the criteria form's Combo1 position and the value at 232.
    forms::user::ChooseItem(Ctl("DefCombo"), 3);
    ChooseArial();
    // This click turns the 600 dpi setting off: HighDPI reads 0 and offset 234 is saved as 0.
    Click("Form13", "Def600");
    forms::user::Type(Ctl("Livedefault", 0), "40");
    forms::user::Type(Ctl("TotalLoadDefault", 0), "55");
    // Pasting covers the other input path; live load index 1 lands 4 bytes after 266, at 270, as a
    // single.
    forms::user::Paste(Ctl("Livedefault", 1), "37.4");
    // Flips restore-printer off, so the report flag is 0 and 322 is saved as 0 where the
    // first-save record held 1.
    Click("Form13", "DefaultPrinterCheckbox");
    // NDS 2024 is saved as -1 at 318 with 316 left 0.
    Click("Form13", "OptionNDS24");
    ExpectSaved();
    Click("Form13", "CmdSave");

    // Every setting is applied as soon as the save ends, with no restart: headings and initials,
    // report state, group and caption.
    EXPECT_FALSE(Loaded("Form13"));
    forms::Form& header = Form("Form7");
    EXPECT_EQ(header.Ctl("Heading1").Text(), "Dunmere Framing Co.");
    EXPECT_EQ(header.Ctl("Heading2").Text(), "12 Mill Road");
    EXPECT_EQ(header.Ctl("Initialbox").Text(), "JQP");
    EXPECT_EQ(header.Ctl("HighDPI").Value(), 0);
    EXPECT_EQ(app.report.default_heading1, "Dunmere Framing Co.");
    EXPECT_EQ(app.report.default_heading2, "12 Mill Road");
    EXPECT_EQ(app.report.print_font_name, "Arial");
    EXPECT_EQ(app.report.restore_default_printer_flag, 0);
    // Centring stays on: the in-memory flag is -1 while the file holds 1 at 320.
    EXPECT_EQ(app.session.center_forms_flag, -1);
    EXPECT_EQ(Form("Form1").Ctl("Combo1").ListIndex(), 3);
    EXPECT_EQ(app.nds.Current(), Nds::E2024);
    EXPECT_EQ(Form("Form1").Caption(), " Kelvorin Criteria Form 1  NDS 2024");

    // The unset loads at 274 to 282 and 290 to 302 stay 0 from the blank layout.
    HandLayout expected = BlankValidLayout();
    expected.Text(2, 110, "Dunmere Framing Co.")
        .Text(112, 110, "12 Mill Road")
        .Text(222, 8, "JQP")
        .Int16(230, -1)
        .Int16(232, 3)
        .Int16(234, 0)
        .Text(236, 30, "Arial")
        .Single(266, 40)
        .Single(270, 37.4f)
        .Single(286, 55)
        .Int16(306, -1)
        .Int16(318, -1)
        .Int16(320, 1)
        .Int16(322, 0);
    EXPECT_EQ(DefaultsFileBytes(), expected.bytes());

    // A second App on the same platform stands for the next run; its criteria form's load reads
    // the file just written.
    state::App next{platform};
    next.forms().Run([&next] { next.form("Form1").Show(); });
    EXPECT_EQ(next.form("Form7").Ctl("Heading1").Text(), "Dunmere Framing Co.");
    EXPECT_EQ(next.form("Form1").Ctl("Combo1").ListIndex(), 3);
    EXPECT_EQ(next.nds.Current(), Nds::E2024);
    // The load pairs come back as text on the settings form the read loaded hidden, 37.4 printed
    // back as 37.4.
    EXPECT_EQ(next.form("Form13").Ctl("Livedefault", 1).Text(), "37.4");
    EXPECT_EQ(next.form("Form13").Ctl("TotalLoadDefault", 0).Text(), "55");
    EXPECT_EQ(next.report.restore_default_printer_flag, 0);
}

// One saved-edition case: option clicked, criteria group, value expected at 230, which of 310 to
// 318 holds -1, and what the criteria form shows afterwards.
struct SavedEditionCase {
    const char* option;
    std::int16_t group;
    std::int16_t inGradeField;
    std::optional<std::size_t> editionOffset;  // the field saved as -1
    Nds inForce;
    const char* caption;
    // False only for the group 9 case, whose caption also drops the edition.
    bool incisedShown;
};

TEST_F(DefaultSettingsSaveTest, SavedEditionSetsTheCriteriaFormsCaptionAndIncisedBox)
{
    // NDS 1997 saves in-grade 0 and no edition field. NDS 2001 saves in-grade -1 but none of 310
    // to 318, which the next run reads as 2015. Each later edition sets exactly its own field.
    const std::vector<SavedEditionCase> cases = {
        {"OptionNDS97", 0, 0, std::nullopt, Nds::E1997, " Kelvorin Criteria Form 1  NDS 1997", true},
        {"OptionNDS91", 0, -1, std::nullopt, Nds::E2001, " Kelvorin Criteria Form 1  NDS 2001", true},
        {"OptionNDS05", 0, -1, 310, Nds::E2005, " Kelvorin Criteria Form 1  NDS 2005", true},
        {"OptionNDS12", 0, -1, 312, Nds::E2012, " Kelvorin Criteria Form 1  NDS 2012", true},
        {"OptionNDS15", 0, -1, 314, Nds::E2015, " Kelvorin Criteria Form 1  NDS 2015", true},
        {"OptionNDS18", 0, -1, 316, Nds::E2018, " Kelvorin Criteria Form 1  NDS 2018", true},
        {"OptionNDS24", 0, -1, 318, Nds::E2024, " Kelvorin Criteria Form 1  NDS 2024", true},
        {"OptionNDS18", 9, -1, 316, Nds::E2018, " Kelvorin Criteria Form 1", false},
    };
    for (const SavedEditionCase& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " group " + std::to_string(c.group));
        // A fresh platform and App per case so no earlier case's file is read; with only Arial
        // listed, position 0 below is Arial.
        platform::ScriptedPlatform fresh;
        fresh.scriptedPrinter().SetFonts({"Arial"});
        state::App run{fresh};
        forms::Form& criteria = run.form("Form1");
        run.forms().Run([&] {
            criteria.Show();
            criteria.Ctl("Combo1").SetListIndex(c.group);
            // Incised is ticked beforehand so the save can be seen to clear it in every case.
            criteria.Ctl("Incised").SetValue(std::int16_t{1});
            run.form("Form13").Show();
        });
        forms::Form& settings = run.form("Form13");
        forms::user::ChooseItem(settings.Ctl("FontCombo"), 0);
        forms::user::Click(settings.Ctl(c.option));
        // The confirmation is answered without its text being checked here; the last prompt is
        // compared after the save.
        fresh.QueueAnswer(platform::MsgAnswer::Ok);
        forms::user::Click(settings.Ctl("CmdSave"));

        const platform::Bytes file = platform::ReadLocalFile(shell::DefaultsFilePath(fresh)).value();
        ASSERT_EQ(file.size(), 324u);
        // Read back little-endian: low byte first, high byte shifted by 8, then cast so 0xFFFF
        // reads as -1.
        EXPECT_EQ(static_cast<std::int16_t>(file[230] | file[231] << 8), c.inGradeField);
        // Walks 310, 312, 314, 316, 318; an empty optional never equals an offset, so the 1997 and
        // 2001 cases expect all five to be 0.
        for (std::size_t offset = 310; offset <= 318; offset += 2) {
            const std::int16_t expected = c.editionOffset == offset ? -1 : 0;
            EXPECT_EQ(static_cast<std::int16_t>(file[offset] | file[offset + 1] << 8), expected) << offset;
        }
        EXPECT_EQ(run.nds.Current(), c.inForce);
        EXPECT_EQ(criteria.Caption(), c.caption);
        // INGRADE ends ticked in every case, NDS 1997 included, whose file field is 0.
        EXPECT_EQ(criteria.Ctl("INGRADE").Value(), 1);
        EXPECT_EQ(criteria.Ctl("Incised").Visible(), c.incisedShown);
        EXPECT_EQ(criteria.Ctl("Incised").Value(), 0);
        EXPECT_EQ(fresh.messages().back().prompt, kSavedText);
    }
}

TEST_F(DefaultSettingsSaveTest, SteelSaveGivesThe50KsiBoxTheFormsChoice)
{
    StartCriteriaForm();
    Run([this] { Form("Form1").Ctl("Combo1").SetListIndex(9); });
    ShowDefaultSettings();
    ChooseArial();
    // After this click the setting is off and the criteria form's ksi50 box already reads 0.
    Click("Form13", "Def50ksi");  // off
    ASSERT_EQ(Form("Form1").Ctl("ksi50").Value(), 0);
    // Ticking ksi50 directly on the criteria form; the save puts the form's setting, off, over it
    // and writes 0 at 306.
    Run([this] { Form("Form1").Ctl("ksi50").SetValue(std::int16_t{1}); });
    ExpectSaved();
    Click("Form13", "CmdSave");
    EXPECT_EQ(Form("Form1").Ctl("ksi50").Value(), 0);
    EXPECT_EQ(DefaultsFileBytes().at(306), 0);
}

TEST_F(DefaultSettingsSaveTest, AnyFontButArialDrawsTheNoteBeforeTheFileIsWritten)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    // Position 1 is Courier New in the fixture's font list.
    forms::user::ChooseItem(Ctl("FontCombo"), 1);
    ExpectFontNote();
    ExpectSaved();
    Click("Form13", "CmdSave");
    // Two boxes in order, the note first, and the file still holds the chosen font.
    ASSERT_EQ(platform.messages().size(), 2u);
    EXPECT_EQ(platform.messages()[0].prompt, kFontNoteText);
    const platform::Bytes file = DefaultsFileBytes();
    // Courier New is 11 characters, bytes 236 to 246; the rest of the 30-byte field is blank
    // padding.
    EXPECT_EQ(std::string(file.begin() + 236, file.begin() + 247), "Courier New");
}

// The form left open while the criteria form went behind another road,
// which the save's group change closes: the criteria form comes back, so
// that the program does not end with no window; a window still on screen
// stays in front.
TEST_F(DefaultSettingsSaveTest, SaveThatLeavesNoOtherWindowShowsTheCriteriaForm)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    ChooseArial();
    Run([this] {
        // The criteria form moves to group 7 and is hidden while the settings form still holds
        // position 0, so the save puts the group back to 0.
        Form("Form1").Ctl("Combo1").SetListIndex(7);
        Form("Form1").Hide();
    });
    ExpectSaved();
    Click("Form13", "CmdSave");

    // The program has not ended because the save showed the criteria form again.
    EXPECT_FALSE(app.forms().Ended());
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Form("Form1").Ctl("Combo1").ListIndex(), 0);
    EXPECT_FALSE(Loaded("Form13"));
}

// Another road on screen (the column criteria form) stays in front alone.
TEST_F(DefaultSettingsSaveTest, SaveLeavesAnotherRoadInFront)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    ChooseArial();
    Run([this] {
        // Form18 stays on screen, so the save leaves the criteria form hidden.
        Form("Form18").Show();
        Form("Form1").Hide();
    });
    ExpectSaved();
    Click("Form13", "CmdSave");

    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form1"));
}

// Windows that only help along the way (the report notes, the calculator)
// carry no road on: closing them after the save would end the program.
TEST_F(DefaultSettingsSaveTest, SaveWithOnlyAidWindowsLeftShowsTheCriteriaForm)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    ChooseArial();
    Run([this] {
        Form("Form21").Show();
        Form("Form25").Show();
        Form("Form1").Hide();
    });
    ExpectSaved();
    Click("Form13", "CmdSave");

    // All three end up showing.
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_TRUE(Showing("Form21"));
    EXPECT_TRUE(Showing("Form25"));
}

TEST_F(DefaultSettingsSaveTest, ReservedFieldIsWrittenBackAsItWasRead)
{
    // 308 gets a value no control sets; 230 and 316 are set so the load finds in-grade on and NDS
    // 2018.
    PutDefaultsFile(BlankValidLayout().Int16(308, 0x1234).Int16(230, -1).Int16(316, -1).bytes());
    StartCriteriaForm();
    ShowDefaultSettings();
    ExpectSaved();  // the print font read from the file is blank, so Arial was chosen by the load
    Click("Form13", "CmdSave");
    const platform::Bytes file = DefaultsFileBytes();
    // Written back little-endian, low byte 0x34 first.
    EXPECT_EQ(file.at(308), 0x34);
    EXPECT_EQ(file.at(309), 0x12);
}

TEST_F(DefaultSettingsSaveTest, SaveTheFolderRefusesLeavesTheFileAndAppliesNothing)
{
    // A valid file with in-grade on and NDS 2018, applied by the load without a message.
    const platform::Bytes before = BlankValidLayout().Int16(230, -1).Int16(316, -1).bytes();
    PutDefaultsFile(before);
    StartCriteriaForm();
    ShowDefaultSettings();
    forms::user::Type(Ctl("DefHead1"), "New heading");
    forms::user::ChooseItem(Ctl("DefCombo"), 9);
    // Only the write step fails; the heading and group changes are already made on the form.
    platform.FailFileStep(platform::FileStep::Write);
    platform.ExpectMessage({platform::MsgAnswer::Ok, kNotSavedText, "Kelvorin", platform::MsgIcon::Exclamation,
                            platform::MsgButtons::Ok});
    Click("Form13", "CmdSave");

    // The failure box takes the place of the confirmation, so one message in all.
    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_FALSE(Loaded("Form13"));
    // The file keeps its old bytes exactly.
    EXPECT_EQ(DefaultsFileBytes(), before);
    // The record in memory keeps what the save put in it; nothing else moved.
    EXPECT_EQ(app.defaults.heading_line1, "New heading");
    // Report state, header heading and group keep what the load set.
    EXPECT_EQ(app.report.default_heading1, "");
    EXPECT_EQ(Form("Form7").Ctl("Heading1").Text(), "");
    EXPECT_EQ(Form("Form1").Ctl("Combo1").ListIndex(), 0);
}

}  // namespace
}  // namespace kelvorin::testing
