// The default settings form Form13: its controls, its load on a first
// start and from the defaults in memory, the edition options and the other
// settings that take effect at once, the load boxes' entry rule, Close.

#include "defaults_fixture.h"

namespace kelvorin::testing {
namespace {

using forms::ControlKind;
using state::Nds;

// Label captions are compared exactly, so the double spaces in these texts are part of what is
// checked.
constexpr const char* kLoadPairsText =
    "Enter pairs of commonly used uniform loads in PSF for the 'spin' buttons next to the Uniform Load entry "
    "boxes on form 1. Click on buttons labeled PLF  and PSF to cycle thru your entries.";
constexpr const char* kSavedToDiskText =
    "You may set preferred default values here.  This information will be saved to your hard disk and will "
    "automatically load every time you start Kelvorin.";

// Form13 is the settings form. Its controls are looked up with index -1 unless the control is one
// of an indexed family such as Livedefault.
class DefaultSettingsTest : public DefaultsTest {
protected:
    forms::Form& Settings() { return Form("Form13"); }
    forms::Control& Ctl(const char* name, std::int16_t index = -1) { return Settings().Ctl(name, index); }

    // A run that read a valid file with the given edition fields.
    void StartWithValidFile(std::int16_t inGrade, std::optional<std::size_t> editionOffset)
    {
        // This starts from a blank valid layout, writes the given 16-bit fields at fixed byte
        // offsets, and puts the bytes in place as the defaults file. That must happen before the
        // criteria form starts, so the start reads it.
        HandLayout layout = BlankValidLayout();
        layout.Int16(230, inGrade).Int16(320, 1).Int16(322, 1);
        if (editionOffset) layout.Int16(*editionOffset, -1);
        PutDefaultsFile(layout.bytes());
        StartCriteriaForm();
    }
};

// This is one expected control: its kind, its caption, and its MaxLength. Non-text controls are
// expected to report 0.
struct ControlCase {
    const char* name;
    std::int16_t index;
    ControlKind kind;
    const char* caption;
    std::int32_t maxLength;
};

// The form caption starts with a space. A combo box's caption is the entry it shows, and
// defINGRADE exists with its caption but is hidden.
TEST_F(DefaultSettingsTest, ControlsCarryTheirKindsCaptionsAndLimits)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    EXPECT_EQ(Settings().Caption(), " Kelvorin Default Settings");
    const std::vector<ControlCase> cases = {
        {"Label1", -1, ControlKind::Label, "Optional Print-out Header: Enter your company address and phone here.", 0},
        {"DefHead1", -1, ControlKind::TextBox, "", 110},
        {"DefHead2", -1, ControlKind::TextBox, "", 70},
        {"Label3", -1, ControlKind::Label, "User Initials", 0},
        {"DefInitials", -1, ControlKind::TextBox, "", 8},
        {"Label2", -1, ControlKind::Label, "Default Species Group", 0},
        {"DefCombo", -1, ControlKind::ComboBox, "Hem Fir / DF-Larch", 0},
        {"Label6", -1, ControlKind::Label, "Printout font   ( Arial font is recommended )", 0},
        {"FontCombo", -1, ControlKind::ComboBox, "Arial", 0},  // the font in force
        {"Def600", -1, ControlKind::CheckBox, "600 dpi printout (if you have a 600 dpi printer) ", 0},
        {"Def50ksi", -1, ControlKind::CheckBox, " 50 ksi Steel", 0},
        {"CenterFormCheckbox", -1, ControlKind::CheckBox, "Automatically Center User Forms", 0},
        {"DefaultPrinterCheckbox", -1, ControlKind::CheckBox, "Always Restore Default Printer", 0},
        {"Label8", -1, ControlKind::Label, "LL (PSF)", 0},
        {"Label9", -1, ControlKind::Label, "TL (PSF)", 0},
        {"Livedefault", 0, ControlKind::TextBox, "", 6},
        {"Livedefault", 4, ControlKind::TextBox, "", 6},
        {"TotalLoadDefault", 0, ControlKind::TextBox, "", 6},
        {"TotalLoadDefault", 4, ControlKind::TextBox, "", 6},
        {"Label7", -1, ControlKind::Label, kLoadPairsText, 0},
        {"Label5", -1, ControlKind::Label, kSavedToDiskText, 0},
        {"OptionNDS97", -1, ControlKind::Option, "NDS 1997", 0},
        {"OptionNDS91", -1, ControlKind::Option, "NDS 2001", 0},
        {"OptionNDS05", -1, ControlKind::Option, "NDS 2005", 0},
        {"OptionNDS12", -1, ControlKind::Option, "NDS 2012", 0},
        {"OptionNDS15", -1, ControlKind::Option, "NDS 2015", 0},
        {"OptionNDS18", -1, ControlKind::Option, "NDS 2018", 0},
        {"OptionNDS24", -1, ControlKind::Option, "NDS 2024", 0},
        {"Label10", -1, ControlKind::Label,
         "To temporarily change the NDS edition, select year above, and then select Close.", 0},
        {"defINGRADE", -1, ControlKind::CheckBox, "On is 91 NDS, Off is 97 NDS.", 0},
        {"CmdSave", -1, ControlKind::Button, "Save as Defaults (keep changes)", 0},
        {"CmdCancel", -1, ControlKind::Button, "Close (exit without changes)", 0},
        {"Command3D1", -1, ControlKind::Button3D, "", 0},
    };
    // The trace names the control and its index, so a failing row can be told apart among the
    // indexed boxes.
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        forms::Control& control = Ctl(c.name, c.index);
        EXPECT_EQ(control.Kind(), c.kind);
        EXPECT_EQ(control.Caption(), c.caption);
        EXPECT_EQ(control.MaxLength(), c.maxLength);
    }
    EXPECT_EQ(Ctl("DefCombo").List(),
              (std::vector<std::string>{"Hem Fir / DF-Larch", "Cedar / Western Woods", "Eastern Species",
                                        "DF South / DF North", "SPF / SPF South", "Southern Pine",
                                        "Red Oak / White Oak", "SCL Beams (LVL, PSL, LSL)", "Custom Wood Values",
                                        "Steel Beams"}));
    EXPECT_EQ(Ctl("FontCombo").ToolTip(), "Arial is recommended");
    EXPECT_FALSE(Ctl("defINGRADE").Visible());
}

// With no defaults file read, showing Form13 itself switches centring, printer restore, 50 ksi,
// 600 dpi and NDS 2018 on. Centring is cleared beforehand to prove the form sets it. The species
// combo copies the criteria form's choice, index 5.
TEST_F(DefaultSettingsTest, FirstStartSwitchesCentringPrinterAndNds2018OnAtOnce)
{
    StartCriteriaForm();
    Form("Form1").Ctl("Combo1").SetListIndex(5);
    app.session.center_forms_flag = 0;  // as if the empty file had not set it
    ShowDefaultSettings();

    EXPECT_EQ(app.session.center_forms_flag, -1);
    EXPECT_EQ(app.report.restore_default_printer_flag, -1);
    EXPECT_EQ(Ctl("Def50ksi").Value(), 1);
    EXPECT_EQ(Ctl("Def600").Value(), 1);
    EXPECT_EQ(Ctl("defINGRADE").Value(), 1);
    EXPECT_EQ(Ctl("OptionNDS18").Value(), -1);
    EXPECT_EQ(app.nds.Current(), Nds::E2018);
    EXPECT_EQ(Ctl("DefCombo").ListIndex(), 5);
    EXPECT_EQ(Ctl("FontCombo").List(), (std::vector<std::string>{"Arial", "Courier New", "Times New Roman"}));
    // No font chosen yet: a page prints in Arial, and the box says so.
    EXPECT_EQ(Ctl("FontCombo").ListIndex(), 0);
    EXPECT_EQ(Ctl("FontCombo").Text(), "Arial");
    EXPECT_EQ(app.report.print_font_name, "Arial");
    EXPECT_EQ(Ctl("DefHead1").Text(), "");
    EXPECT_EQ(Ctl("Livedefault", 0).Text(), "");

    Click("Form13", "CmdCancel");  // the immediate effects stay
    EXPECT_FALSE(Loaded("Form13"));
    EXPECT_EQ(app.session.center_forms_flag, -1);
    EXPECT_EQ(app.report.restore_default_printer_flag, -1);
}

// This is one load of Form13 after a valid file was read. The expected results are the option
// selected, the hidden switch's value, and the edition in force afterwards.
struct LoadEditionCase {
    const char* name;
    std::int16_t inGrade;
    std::optional<std::size_t> editionOffset;
    std::optional<Nds> setBeforeShowing;  // a change of the edition elsewhere in the run
    bool noneInForce;                     // every flag cleared before showing
    const char* option;
    std::int16_t inGradeSwitch;
    Nds inForce;
};

TEST_F(DefaultSettingsTest, LoadSelectsTheEditionInForceOrNds2015WhenNone)
{
    // Worked rows: a file field of 0 at offset 230 leaves NDS 1997 with the switch off. An edition
    // set -1 in memory after reading wins over the file. With every flag cleared, the load selects
    // NDS 2015 and also puts it in force.
    const std::vector<LoadEditionCase> cases = {
        {"NDS 1997", 0, std::nullopt, std::nullopt, false, "OptionNDS97", 0, Nds::E1997},
        {"NDS 2024", -1, 318, std::nullopt, false, "OptionNDS24", 1, Nds::E2024},
        {"NDS 2001 from elsewhere", -1, 316, Nds::E2001, false, "OptionNDS91", 1, Nds::E2001},
        {"none in force", -1, 316, std::nullopt, true, "OptionNDS15", 1, Nds::E2015},
    };
    for (const LoadEditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a platform and App of its own, so the file and edition flags of one row
        // cannot reach the next or the fixture's run.
        platform::ScriptedPlatform fresh;
        state::App run{fresh};
        HandLayout layout = BlankValidLayout();
        layout.Int16(230, c.inGrade);
        if (c.editionOffset) layout.Int16(*c.editionOffset, -1);
        // The assertion stops the row if the file cannot be written; without it the run would
        // start as a first start instead.
        ASSERT_TRUE(platform::WriteLocalFile(shell::DefaultsFilePath(fresh), layout.bytes()));
        run.forms().Run([&run] {
            run.form("Form1").Show();
            // Unloading Form13 in the same event as the start means the later Show loads it afresh
            // and runs its load against the flags as changed below.
            run.form("Form13").Unload();  // as after a Close
        });
        if (c.setBeforeShowing) run.nds.SetFlag(*c.setBeforeShowing, -1);
        if (c.noneInForce) {
            for (Nds edition : state::kAllNds) run.nds.SetFlag(edition, 0);
        }

        run.forms().Run([&run] { run.form("Form13").Show(); });
        forms::Form& settings = run.form("Form13");
        // Exactly one edition option must be selected; every other option holds 0.
        EXPECT_EQ(settings.Ctl(c.option).Value(), -1);
        for (const char* other : {"OptionNDS97", "OptionNDS91", "OptionNDS05", "OptionNDS12", "OptionNDS15",
                                  "OptionNDS18", "OptionNDS24"}) {
            if (std::string(other) != c.option) {
                EXPECT_EQ(settings.Ctl(other).Value(), 0) << other;
            }
        }
        EXPECT_EQ(settings.Ctl("defINGRADE").Value(), c.inGradeSwitch);
        EXPECT_EQ(run.nds.Current(), c.inForce);
    }
}

TEST_F(DefaultSettingsTest, LoadFillsFromTheDefaultsInMemoryNotFromTheFile)
{
    // After the file is read, memory is changed through several routes: report fields, Form7's
    // boxes, the defaults arrays, and the criteria combo. The file is then overwritten with no
    // bytes. Every expected value below comes from memory, so any read of the file would show up.
    StartWithValidFile(-1, 316);
    Run([this] { Settings().Unload(); });
    // What the run changed since the reading shows; the file is not read again.
    app.report.default_heading1 = "Heading in memory";
    Form("Form7").Ctl("Initialbox").SetText("AB");
    Form("Form7").Ctl("HighDPI").SetValue(std::int16_t{1});
    app.defaults.live_load_defaults[2] = 12.5f;
    app.defaults.steel50ksi_flag = -1;
    app.defaults.center_forms_value = 0;
    Run([this] { Form("Form1").Ctl("Combo1").SetListIndex(9); });
    PutDefaultsFile({});

    ShowDefaultSettings();
    EXPECT_EQ(Ctl("DefHead1").Text(), "Heading in memory");
    EXPECT_EQ(Ctl("DefInitials").Text(), "AB");
    EXPECT_EQ(Ctl("Def600").Value(), 1);
    EXPECT_EQ(Ctl("DefCombo").ListIndex(), 9);
    EXPECT_EQ(Ctl("Livedefault", 2).Text(), "12.5");
    // Nothing set index 2 of the total loads after the blank file was read, so it shows as "0".
    EXPECT_EQ(Ctl("TotalLoadDefault", 2).Text(), "0");
    EXPECT_EQ(Ctl("Def50ksi").Value(), 1);
    EXPECT_EQ(Ctl("CenterFormCheckbox").Value(), 0);
    EXPECT_EQ(Ctl("DefaultPrinterCheckbox").Value(), 1);
}

// A run of its own whose printer has these fonts, with or without a
// defaults file of an earlier run: the criteria form shown, then the
// default settings form opened afresh with this print font in force.
struct FontRun {
    platform::ScriptedPlatform scripted;
    state::App app{scripted};

    // The printer's fonts are set before anything loads. Form13 is unloaded during the start, and
    // the print font is set after the file was read, so the fresh load sees exactly this font.
    FontRun(const std::vector<std::string>& fonts, const std::string& printFont, bool saved = true)
    {
        scripted.scriptedPrinter().SetFonts(fonts);
        if (saved) {
            EXPECT_TRUE(platform::WriteLocalFile(shell::DefaultsFilePath(scripted), BlankValidLayout().bytes()));
        }
        app.forms().Run([this] {
            app.form("Form1").Show();
            app.form("Form13").Unload();
        });
        app.report.print_font_name = printFont;
        app.forms().Run([this] { app.form("Form13").Show(); });
    }
    forms::Control& Fonts() { return app.form("Form13").Ctl("FontCombo"); }
};

// selected is the expected ListIndex, -1 for no entry. printFontAfter is the report's print font
// once the box is loaded.
struct FontCase {
    const char* name;
    std::vector<std::string> printerFonts;
    std::string printFont;
    std::int16_t selected;
    std::string printFontAfter;
};

TEST_F(DefaultSettingsTest, FontListSelectsThePrintFontExactlyAndArialForNone)
{
    // The list keeps the printer's order. An empty print font selects Arial and makes it the print
    // font. Among equal names, the last one (index 2) is selected. The match is case-sensitive, so
    // "arial" selects nothing and is left unchanged.
    const std::vector<FontCase> cases = {
        {"the print font", {"Arial", "Courier New"}, "Courier New", 1, "Courier New"},
        {"none set: Arial", {"Courier New", "Arial"}, "", 1, "Arial"},
        {"the last of equal names", {"Arial", "Symbol", "Arial"}, "Arial", 2, "Arial"},
        {"not listed", {"Arial"}, "arial", -1, "arial"},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        FontRun run(c.printerFonts, c.printFont);
        forms::Control& fonts = run.Fonts();
        EXPECT_EQ(fonts.List(), c.printerFonts);
        EXPECT_EQ(fonts.ListIndex(), c.selected);
        EXPECT_EQ(run.app.report.print_font_name, c.printFontAfter);
    }
}

// A Debian machine without Arial: Liberation Sans, Arial's metric twin,
// prints a page set in "Arial", so the box names the font in force as the
// user knows it, and a family chosen from the list is the print font.
TEST_F(DefaultSettingsTest, FontBoxNamesArialWhereLiberationSansPrintsInItsPlace)
{
    const std::vector<std::string> installed = {"DejaVu Sans", "DejaVu Serif", "Liberation Sans"};
    struct Case {
        const char* name;
        std::string printFont;
        std::string shown;
        bool saved = true;  // a defaults file of an earlier run
    };
    const Case cases[] = {
        {"Arial chosen", "Arial", "Arial"},
        {"none chosen: Arial", "", "Arial"},
        {"an installed family chosen", "DejaVu Serif", "DejaVu Serif"},
        {"first start, nothing saved", "", "Arial", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontRun run(installed, c.printFont, c.saved);
        forms::Control& fonts = run.Fonts();
        // Without Arial installed, "Arial" is put first in the list ahead of the installed
        // families. The shown text always becomes the print font.
        EXPECT_EQ(fonts.List(), (std::vector<std::string>{"Arial", "DejaVu Sans", "DejaVu Serif", "Liberation Sans"}));
        EXPECT_EQ(fonts.Text(), c.shown);
        EXPECT_EQ(run.app.report.print_font_name, c.shown);

        // Choosing index 1 makes DejaVu Sans both the box text and the print font at once, in
        // every row.
        forms::user::ChooseItem(fonts, 1);
        EXPECT_EQ(fonts.Text(), "DejaVu Sans");
        EXPECT_EQ(run.app.report.print_font_name, "DejaVu Sans");
    }
}

// This is one edition option with the edition it alone must put in force and the value the hidden
// defINGRADE switch must take. Only NDS 1997 turns the switch off.
struct EditionOptionCase {
    const char* option;
    Nds edition;
    std::int16_t inGradeSwitch;
};

TEST_F(DefaultSettingsTest, EachEditionOptionPutsItsEditionAloneInForceAtOnce)
{
    const std::vector<EditionOptionCase> cases = {
        {"OptionNDS97", Nds::E1997, 0}, {"OptionNDS91", Nds::E2001, 1}, {"OptionNDS05", Nds::E2005, 1},
        {"OptionNDS12", Nds::E2012, 1}, {"OptionNDS15", Nds::E2015, 1}, {"OptionNDS18", Nds::E2018, 1},
        {"OptionNDS24", Nds::E2024, 1},
    };
    StartCriteriaForm();
    ShowDefaultSettings();
    // The options are clicked in list order. After each click every other edition flag must read
    // 0, so no earlier choice may linger.
    for (const EditionOptionCase& c : cases) {
        SCOPED_TRACE(c.option);
        Click("Form13", c.option);
        EXPECT_EQ(Ctl(c.option).Value(), -1);
        EXPECT_EQ(Ctl("defINGRADE").Value(), c.inGradeSwitch);
        for (Nds edition : state::kAllNds) EXPECT_EQ(app.nds.Flag(edition), edition == c.edition ? -1 : 0);
    }
    // Close keeps the edition chosen last.
    Click("Form13", "CmdCancel");
    // NDS 2024 is the last option clicked, and CmdCancel leaves it in force.
    EXPECT_EQ(app.nds.Current(), Nds::E2024);
}

// Centring starts on after a first start, so the first click clears it and the second sets it
// again. The font list here is the default printer's, where index 1 is Courier New.
TEST_F(DefaultSettingsTest, CheckBoxesAndFontListTakeEffectWhenClicked)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    Click("Form13", "CenterFormCheckbox");
    EXPECT_EQ(app.session.center_forms_flag, 0);
    Click("Form13", "CenterFormCheckbox");
    EXPECT_EQ(app.session.center_forms_flag, -1);
    Click("Form13", "DefaultPrinterCheckbox");
    EXPECT_EQ(app.report.restore_default_printer_flag, 0);
    forms::user::ChooseItem(Ctl("FontCombo"), 1);
    EXPECT_EQ(app.report.print_font_name, "Courier New");
}

// refusals counts both the beeps and the messages the row must cause; text is what the box holds
// after all input.
struct EntryCase {
    const char* name;
    const char* typed;  // typed one character at a time
    const char* pasted;
    const char* text;   // what the box holds afterwards
    int refusals;
};

TEST_F(DefaultSettingsTest, LoadBoxesAcceptEmptyZeroOrAPositiveNumber)
{
    // A refused keystroke leaves the box empty, as "00" shows: the first 0 stands, the second is
    // refused. So typing "0.5" keeps "0", refuses "." and empties the box, then "5" stands. A
    // paste is judged whole, so "0.5" pasted is kept.
    const std::vector<EntryCase> cases = {
        {"a whole load", "40", nullptr, "40", 0},
        {"a fraction above 1", "12.5", nullptr, "12.5", 0},
        {"0.5 typed: the point is refused", "0.5", nullptr, "5", 1},
        {"0.5 pasted whole", nullptr, "0.5", "0.5", 0},
        {"zero", "0", nullptr, "0", 0},
        {"00", "00", nullptr, "", 1},
        {"negative", nullptr, "-5", "", 1},
        {"letters", nullptr, "abc", "", 1},
    };
    StartCriteriaForm();
    ShowDefaultSettings();
    // The same rows run on both load families, index 3 of each. Each family has its own refusal
    // text.
    const std::pair<const char*, const char*> families[] = {
        {"Livedefault", "Please enter a valid numeric value for the Live Load PSF setting"},
        {"TotalLoadDefault", "Please enter a valid numeric value for the Total Load PSF setting"},
    };
    for (const auto& [family, message] : families) {
        for (const EntryCase& c : cases) {
            SCOPED_TRACE(std::string(family) + ": " + c.name);
            forms::Control& box = Ctl(family, 3);
            // The box is cleared as program code so the clearing is not judged as entry. Beeps and
            // messages are counted from here, so only this row's refusals count.
            Run([&box] { box.SetText(""); });
            const int beeps = platform.beeps();
            const std::size_t shown = platform.messages().size();
            // One message is queued per expected refusal; any one left unused fails the fixture's
            // TearDown.
            for (int i = 0; i < c.refusals; ++i)
                platform.ExpectMessage(
                    {platform::MsgAnswer::Ok, message, "Kelvorin", platform::MsgIcon::None, platform::MsgButtons::Ok});
            if (c.typed != nullptr) forms::user::Type(box, c.typed);
            if (c.pasted != nullptr) forms::user::Paste(box, c.pasted);
            EXPECT_EQ(box.Text(), c.text);
            EXPECT_EQ(platform.beeps() - beeps, c.refusals);
            EXPECT_EQ(platform.messages().size() - shown, static_cast<std::size_t>(c.refusals));
        }
    }
}

TEST_F(DefaultSettingsTest, TextBoxesSelectTheirTextOnFocus)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    const std::pair<const char*, std::int16_t> boxes[] = {
        {"DefHead1", -1}, {"DefHead2", -1}, {"DefInitials", -1}, {"Livedefault", 4}, {"TotalLoadDefault", 2}};
    for (const auto& [name, index] : boxes) {
        SCOPED_TRACE(name);
        forms::Control& box = Ctl(name, index);
        forms::user::Focus(Ctl("CmdSave"));
        // Setting text as program code leaves nothing selected, so the selection checked after
        // focusing must come from the focus itself: start 0, length 2 for "12".
        Run([&box] { box.SetText("12"); });
        ASSERT_EQ(box.SelLength(), 0);
        forms::user::Focus(box);
        EXPECT_EQ(box.SelStart(), 0);
        EXPECT_EQ(box.SelLength(), 2);
    }
}

TEST_F(DefaultSettingsTest, InformationButtonExplainsTheForm)
{
    StartCriteriaForm();
    ShowDefaultSettings();
    // The text holds two carriage returns between its heading and its sentence; it is matched
    // exactly.
    platform.ExpectMessage({platform::MsgAnswer::Ok,
                            "DEFAULT SETTINGS\r\rEnter a report header and make selections that you want "
                            "automatically set when you start Kelvorin.",
                            "Kelvorin", platform::MsgIcon::None, platform::MsgButtons::Ok});
    Click("Form13", "Command3D1");
    EXPECT_EQ(platform.messages().size(), 1u);
}

TEST_F(DefaultSettingsTest, CloseLosesWhatWasTypedButNotSaved)
{
    // The defaults in memory come from the valid blank file, so after Close the reopened form
    // shows its empty heading and the live load "0", not the typed "25".
    StartWithValidFile(-1, 316);
    ShowDefaultSettings();
    forms::user::Type(Ctl("DefHead1"), "Typed heading");
    forms::user::Type(Ctl("Livedefault", 0), "25");
    Click("Form13", "CmdCancel");
    EXPECT_FALSE(Loaded("Form13"));
    EXPECT_TRUE(Showing("Form1"));

    ShowDefaultSettings();
    EXPECT_EQ(Ctl("DefHead1").Text(), "");
    EXPECT_EQ(Ctl("Livedefault", 0).Text(), "0");
}

}  // namespace
}  // namespace kelvorin::testing
