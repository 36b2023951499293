// Reading the program defaults as the criteria form's load does: what a
// valid file sets, the edition it puts in force, the empty, short and
// wrong-marker files, an unreadable file, and a reading at a restart.

#include <optional>

#include "defaults_fixture.h"
#include "shell/defaults_reading.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

// Follows the criteria form's load as it reads the defaults file and applies it to the header
// form, report state, criteria form, session and edition in force. Most cases build a fresh
// ScriptedPlatform and App so the load meets only that case's file. A valid file also loads the
// settings form hidden to hold its load pairs. A short or wrong-marker file raises the information
// box below and applies nothing, while a missing or empty one starts silently with NDS 2018 and
// centring on. The last test shows that unloading and showing the criteria form again reads the
// file anew over unsaved changes.
constexpr const char* kWrongMarkerText =
    "A new Default Values file has been created for you.  You may set your default preferences at the menu bar "
    "of Form 1 by selecting OPTIONS, select SET DEFAULTS, and fill in your preferences.   PLEASE NOTE: ARIAL "
    "font is recommended for print-outs.";

// A valid file: heading, initials, DF South / DF North (position 3), 600
// dpi, Courier New, two load pairs, 50 ksi, NDS 2018, centring on and
// restore-printer off.
HandLayout ValidLayout()
{
    HandLayout layout = BlankValidLayout();
    layout.Text(2, 110, "Dunmere Framing Co.")
        .Text(112, 110, "12 Mill Road")
        .Text(222, 8, "JQP")
        .Int16(230, -1)
        .Int16(232, 3)
        .Int16(234, -1)
        .Text(236, 30, "Courier New")
        .Single(266, 40)
        .Single(270, 37.4f)
        .Single(286, 55)
        .Single(290, 50)
        .Int16(306, -1)
        .Int16(316, -1)
        .Int16(320, 1)
        .Int16(322, 0);
    return layout;
}

class DefaultsReadingTest : public DefaultsTest {};

TEST_F(DefaultsReadingTest, ValidFileSetsHeaderPrintoutCriteriaAndDefaultSettings)
{
    PutDefaultsFile(ValidLayout().bytes());
    StartCriteriaForm();

    // A valid file raises no message.
    EXPECT_TRUE(platform.messages().empty());
    forms::Form& header = Form("Form7");
    EXPECT_EQ(header.Ctl("Heading1").Text(), "Dunmere Framing Co.");
    EXPECT_EQ(header.Ctl("Heading2").Text(), "12 Mill Road");
    EXPECT_EQ(header.Ctl("Initialbox").Text(), "JQP");
    // -1 at 234 shows as a ticked HighDPI box.
    EXPECT_EQ(header.Ctl("HighDPI").Value(), 1);
    EXPECT_EQ(app.report.default_heading1, "Dunmere Framing Co.");
    EXPECT_EQ(app.report.default_heading2, "12 Mill Road");
    EXPECT_EQ(app.report.print_font_name, "Courier New");

    forms::Form& criteria = Form("Form1");
    EXPECT_EQ(criteria.Ctl("Combo1").ListIndex(), 3);
    // INGRADE is ticked from -1 at 230, ksi50 from -1 at 306.
    EXPECT_EQ(criteria.Ctl("INGRADE").Value(), 1);
    EXPECT_EQ(criteria.Ctl("ksi50").Value(), 1);

    // The default settings form was loaded hidden to hold the load pairs.
    ASSERT_TRUE(Loaded("Form13"));
    EXPECT_FALSE(Showing("Form13"));
    forms::Form& settings = Form("Form13");
    // Unset loads show as "0"; 37.4 reads back in that form.
    const char* live[] = {"40", "37.4", "0", "0", "0"};
    const char* total[] = {"55", "50", "0", "0", "0"};
    for (std::int16_t i = 0; i < 5; ++i) {
        EXPECT_EQ(settings.Ctl("Livedefault", i).Text(), live[i]) << i;
        EXPECT_EQ(settings.Ctl("TotalLoadDefault", i).Text(), total[i]) << i;
    }
    // 1 at 320 ticks centring and sets the session flag to -1; 0 at 322 leaves restore-printer
    // off.
    EXPECT_EQ(settings.Ctl("CenterFormCheckbox").Value(), 1);
    EXPECT_EQ(settings.Ctl("DefaultPrinterCheckbox").Value(), 0);
    EXPECT_EQ(app.session.center_forms_flag, -1);
    EXPECT_EQ(app.report.restore_default_printer_flag, 0);
    EXPECT_EQ(app.nds.Current(), Nds::E2018);
    EXPECT_TRUE(app.defaults.Valid());
    // The load does not rewrite a valid file.
    EXPECT_EQ(DefaultsFileBytes(), ValidLayout().bytes());
}

// One edition case: the value at 230, the single edition field set to -1, and the edition and
// caption expected after the load.
struct EditionCase {
    const char* name;
    std::int16_t inGrade;
    std::optional<std::size_t> editionOffset;  // the one edition field set to -1
    Nds inForce;
    const char* caption;
};

TEST_F(DefaultsReadingTest, EditionInForceFollowsTheInGradeFieldAndTheEditionFields)
{
    // In-grade 0 puts NDS 1997 in force even with the 2024 field set, and the caption then names
    // no edition.
    const std::vector<EditionCase> cases = {
        {"2005", -1, 310, Nds::E2005, " Kelvorin Criteria Form 1  NDS 2005"},
        {"2012", -1, 312, Nds::E2012, " Kelvorin Criteria Form 1  NDS 2012"},
        {"2015", -1, 314, Nds::E2015, " Kelvorin Criteria Form 1  NDS 2015"},
        {"2018", -1, 316, Nds::E2018, " Kelvorin Criteria Form 1  NDS 2018"},
        {"2024", -1, 318, Nds::E2024, " Kelvorin Criteria Form 1  NDS 2024"},
        {"in-grade 0 overrides the fields", 0, 318, Nds::E1997, " Kelvorin Criteria Form 1"},
        // Saved while NDS 2001 was chosen: the default settings form's load
        // finds no edition and puts NDS 2015 in force.
        {"no edition field set", -1, std::nullopt, Nds::E2015, " Kelvorin Criteria Form 1  NDS 2015"},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedPlatform fresh;
        fresh.scriptedPrinter().SetFonts({"Arial"});
        state::App run{fresh};
        HandLayout layout = BlankValidLayout();
        layout.Int16(230, c.inGrade);
        if (c.editionOffset) layout.Int16(*c.editionOffset, -1);
        ASSERT_TRUE(platform::WriteLocalFile(shell::DefaultsFilePath(fresh), layout.bytes()));

        run.forms().Run([&run] { run.form("Form1").Show(); });
        EXPECT_EQ(run.nds.Current(), c.inForce);
        // Only the edition in force has a nonzero flag; each other edition in kAllNds reads 0.
        for (Nds other : state::kAllNds) {
            if (other != c.inForce) {
                EXPECT_EQ(run.nds.Flag(other), 0) << state::NdsYear(other);
            }
        }
        // INGRADE is ticked in every case, 0 at 230 included.
        EXPECT_EQ(run.form("Form1").Ctl("INGRADE").Value(), 1);
        EXPECT_EQ(run.form("Form1").Caption(), c.caption);
    }
}

TEST_F(DefaultsReadingTest, MissingOrEmptyFileGivesNds2018AndCentringWithoutAMessage)
{
    // Once with no file and once with a 0-byte file; both must behave alike.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "empty file" : "no file");
        platform::ScriptedPlatform fresh;
        state::App run{fresh};
        if (present) {
            ASSERT_TRUE(platform::WriteLocalFile(shell::DefaultsFilePath(fresh), {}));
        }

        run.forms().Run([&run] { run.form("Form1").Show(); });
        EXPECT_TRUE(fresh.messages().empty());
        EXPECT_EQ(run.nds.Current(), Nds::E2018);
        EXPECT_EQ(run.session.center_forms_flag, -1);
        // Neither loads the settings form nor makes the defaults valid, and the file is left, or
        // created, at 0 bytes.
        EXPECT_FALSE(run.forms().IsLoaded("Form13"));
        EXPECT_FALSE(run.defaults.Valid());
        EXPECT_EQ(fresh.FileSize(shell::DefaultsFilePath(fresh)), 0u);
        EXPECT_EQ(run.form("Form1").Caption(), " Kelvorin Criteria Form 1  NDS 2018");
    }
}

TEST_F(DefaultsReadingTest, FolderThatCannotTakeTheNewFileStillStartsAsWithAnEmptyOne)
{
    // The folder refuses the new empty file; the start goes on as though it had one.
    platform.FailFileStep(platform::FileStep::Write);
    StartCriteriaForm();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(app.nds.Current(), Nds::E2018);
    EXPECT_EQ(app.session.center_forms_flag, -1);
}

TEST_F(DefaultsReadingTest, ShortOrWrongMarkerFileIsReportedAndNothingApplied)
{
    // Longer than 324 bytes yet failing on the marker.
    const std::string text = "font=Arial\r\n" + std::string(400, '#');
    const platform::Bytes valid = ValidLayout().bytes();
    const std::vector<std::pair<const char*, platform::Bytes>> cases = {
        {"1 byte", {0xE1}},
        {"the marker alone", {0xE1, 0x10}},
        {"323 bytes of a valid record", platform::Bytes(valid.begin(), valid.end() - 1)},
        {"a text file", platform::Bytes(text.begin(), text.end())},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        platform::ScriptedPlatform fresh;
        state::App run{fresh};
        ASSERT_TRUE(platform::WriteLocalFile(shell::DefaultsFilePath(fresh), bytes));
        fresh.ExpectMessage({platform::MsgAnswer::Ok, kWrongMarkerText, "Kelvorin", platform::MsgIcon::Information,
                             platform::MsgButtons::Ok});

        run.forms().Run([&run] { run.form("Form1").Show(); });
        ASSERT_EQ(fresh.messages().size(), 1u);
        EXPECT_EQ(fresh.messages()[0].prompt, kWrongMarkerText);
        // No edition is put in force and centring stays 0, unlike the empty file's 2018 and -1.
        EXPECT_EQ(run.nds.Current(), std::nullopt);
        EXPECT_EQ(run.session.center_forms_flag, 0);
        EXPECT_EQ(run.report.print_font_name, "");
        EXPECT_EQ(run.report.default_heading1, "");
        EXPECT_FALSE(run.forms().IsLoaded("Form13"));
        EXPECT_FALSE(run.defaults.Valid());
        // The bad file is left unchanged.
        EXPECT_EQ(platform::ReadLocalFile(shell::DefaultsFilePath(fresh)), bytes);
    }
}

TEST_F(DefaultsReadingTest, UnreadableFileAppliesNothingAndIsLeftToTheCriteriaFormsLoad)
{
    // The criteria form starts before any file exists, so only the direct read below meets the
    // failing file.
    StartCriteriaForm();
    PutDefaultsFile(ValidLayout().bytes());
    platform.FailReadsOf(DefaultsPath());

    std::optional<shell::DefaultsReadOutcome> outcome;
    // Called directly inside Run, it returns ReadFailed with no message and nothing applied.
    Run([&] { outcome = shell::ReadProgramDefaults(app); });
    EXPECT_EQ(outcome, shell::DefaultsReadOutcome::ReadFailed);
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(app.report.default_heading1, "");
    EXPECT_FALSE(app.defaults.Valid());
}

TEST_F(DefaultsReadingTest, RestartBringsBackTheFileOverUnsavedChanges)
{
    PutDefaultsFile(ValidLayout().bytes());
    StartCriteriaForm();
    ShowDefaultSettings();
    forms::Form& settings = Form("Form13");
    settings.Ctl("Livedefault", 0).SetText("99");
    Click("Form13", "OptionNDS24");
    Click("Form13", "CenterFormCheckbox");
    // Position 2 is Times New Roman in the fixture's font list.
    forms::user::ChooseItem(settings.Ctl("FontCombo"), 2);
    // Edition, centring and font take effect on the settings form at once, before any save.
    ASSERT_EQ(app.nds.Current(), Nds::E2024);
    ASSERT_EQ(app.session.center_forms_flag, 0);
    ASSERT_EQ(app.report.print_font_name, "Times New Roman");

    // The restart with defaults loads the criteria form afresh; the default
    // settings form, still loaded, is filled again without its load.
    Run([this] {
        Form("Form1").Unload();
        Form("Form1").Show();
    });
    // Each value returns to the file's: load 40, NDS 2018, centring on, Courier New.
    EXPECT_EQ(settings.Ctl("Livedefault", 0).Text(), "40");
    EXPECT_EQ(app.nds.Current(), Nds::E2018);
    EXPECT_EQ(app.session.center_forms_flag, -1);
    EXPECT_EQ(app.report.print_font_name, "Courier New");
}

}  // namespace
}  // namespace kelvorin::testing
