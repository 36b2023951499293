// "&New" on the criteria form: the save reminder, the notes reminder, and
// NewDefault, which loads the criteria form afresh and keeps the project
// name, the material group, the in-grade switch and the deflection limits.

#include <string>
#include <vector>

#include "app_fixture.h"
#include "shell/defaults_file.h"
#include "shell/restart_defaults.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
namespace user = forms::user;

constexpr const char* kSaveWork =
    "Starting a new beam calculation removes the current beam data from memory.\r\r"
    "  DO YOU NEED TO SAVE YOUR WORK BEFORE IT IS ERASED?";
constexpr const char* kRetainNotes = "Do you wish to retain your notes for the next beam?";

class RestartTest : public AppTest {
protected:
    void SetUp() override
    {
        // The program defaults name Southern Pine (list position 5).
        state::DefaultsRecord record;
        record.marker = state::kDefaultsMarker;
        record.species_group_index = 5;
        record.in_grade_flag = -1;
        record.nds2018_flag = -1;
        record.center_forms_value = 1;
        ASSERT_TRUE(shell::WriteDefaultsFile(platform, record));
        Run([&] { Form("Form1").Show(); });
    }

    forms::Control& Ctl(const char* name, std::int16_t index = -1) { return Form("Form1").Ctl(name, index); }
    void Set(const char* name, const std::string& text)
    {
        Run([&] { Ctl(name).SetText(text); });
    }
    void ExpectSaveReminder(MsgAnswer answer)
    {
        platform.ExpectMessage({answer, kSaveWork, "SAVE YOUR WORK REMINDER", MsgIcon::Question, MsgButtons::YesNo});
    }
    void ExpectNotesReminder(MsgAnswer answer)
    {
        platform.ExpectMessage(
            {answer, kRetainNotes, "SAVE YOUR NOTES REMINDER", MsgIcon::Question, MsgButtons::YesNo});
    }
    void PressNew() { user::Key(Ctl("Span"), 'N', 2); }  // Ctrl+N
    void RestartByCode()
    {
        Run([&] { shell::NewDefault(app); });
    }
    // A beam with a DF South / DF North member (group option 1, list
    // position 3) and criteria that the restart must throw away.
    void EnterBeam()
    {
        user::Type(Ctl("Proj"), "Garage");
        user::ChooseItem(Ctl("Combo1"), 3);
        Set("ID", "B-7");
        Set("Span", "14");
        Set("UNIF", "200");
        Click("Form1", "Wet");
        app.analysis.design_moment = 4900;
        app.analysis.overhang_moment = 310;
        app.analysis.overhang_design_moment = 320;
        app.analysis.max_moment = 4800;
    }
};

TEST_F(RestartTest, YesAtTheSaveReminderKeepsEveryCriterionButTheSelectionStatus)
{
    EnterBeam();
    app.selection.selection_status_text = "OK";
    app.loads.saved_increasing_load = 30;
    app.notes.note_lines.at(0) = "a note";
    Run([&] { Ctl("CmdOK").SetEnabled(false); });
    ExpectSaveReminder(MsgAnswer::Yes);  // and no notes question
    Click("Form1", "MnuNew");
    EXPECT_EQ(app.session.new_beam_declined_flag, -1);
    EXPECT_EQ(app.selection.selection_status_text, "");
    EXPECT_EQ(app.loads.saved_increasing_load, 0.0f);
    EXPECT_TRUE(Ctl("CmdOK").Enabled());
    EXPECT_EQ(Ctl("Span").Text(), "14");
    EXPECT_EQ(Ctl("UNIF").Text(), "200");
    EXPECT_EQ(app.analysis.design_moment, 4900.0f);
    EXPECT_EQ(app.notes.note_lines.at(0), "a note");
}

// The group list stands at the kept position, not at the defaults' one;
// the in-grade switch is set after the list's click rule ticked it.
TEST_F(RestartTest, NoRestartsTheFormKeepingProjectGroupInGradeAndLimits)
{
    EnterBeam();
    Click("Form1", "INGRADE");
    ASSERT_FALSE(Ctl("INGRADE").IsChecked());
    Set("LMaxDefl", "480");
    Set("MaxDefl", "360");
    ExpectSaveReminder(MsgAnswer::No);  // no notes: no second question
    PressNew();

    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(app.session.new_beam_declined_flag, 0);
    EXPECT_EQ(Ctl("Proj").Text(), "Garage");
    EXPECT_NE(Ctl("group", 1).Value(), 0);
    EXPECT_EQ(Ctl("group", 5).Value(), 0);
    EXPECT_EQ(Ctl("Combo1").ListIndex(), 3);
    EXPECT_FALSE(Ctl("INGRADE").IsChecked());
    EXPECT_EQ(Ctl("LMaxDefl").Text(), "480");
    EXPECT_EQ(Ctl("MaxDefl").Text(), "360");
    // Everything else is back at its design or default state.
    EXPECT_EQ(Ctl("ID").Text(), "");
    EXPECT_EQ(Ctl("Span").Text(), "");
    EXPECT_EQ(Ctl("UNIF").Text(), "");
    EXPECT_FALSE(Ctl("Wet").IsChecked());
    EXPECT_EQ(app.analysis.design_moment, 0.0f);
    EXPECT_EQ(app.analysis.overhang_moment, 0.0f);
    EXPECT_EQ(app.analysis.overhang_design_moment, 0.0f);
    EXPECT_EQ(app.analysis.max_moment, 0.0f);
}

// Limits are kept as whole numbers, halves to the even neighbour; a live
// limit of 0 or none restarts empty.
TEST_F(RestartTest, DeflectionLimitsRestartAsWholeNumbers)
{
    struct Case {
        const char* live;
        const char* total;
        const char* liveAfter;
        const char* totalAfter;
    };
    for (const Case& c : std::vector<Case>{{"", "240", "", "240"},
                                           {"360", "240", "360", "240"},
                                           {"360.5", "360.5", "360", "360"},
                                           {"361.5", "180.5", "362", "180"},
                                           {"0", " 120 ", "", "120"},
                                           {"L/600", "600", "", "600"}}) {
        Set("LMaxDefl", c.live);
        Set("MaxDefl", c.total);
        RestartByCode();
        EXPECT_EQ(Ctl("LMaxDefl").Text(), c.liveAfter) << c.live;
        EXPECT_EQ(Ctl("MaxDefl").Text(), c.totalAfter) << c.total;
    }
}

// A limit that cannot be kept stops the restart before the form is thrown
// away: the old beam and the old results stay.
TEST_F(RestartTest, ALimitThatCannotBeKeptLeavesTheOldBeam)
{
    EnterBeam();
    struct Case {
        const char* live;
        const char* total;
    };
    for (const Case& c : std::vector<Case>{{"360", ""}, {"360", "L/240"}, {"360", "32768"}, {"40000", "240"}}) {
        Set("LMaxDefl", c.live);
        Set("MaxDefl", c.total);
        platform.ExpectMessage({MsgAnswer::Ok, "Error at New Default procedure", "Kelvorin", MsgIcon::Exclamation,
                                MsgButtons::Ok});
        RestartByCode();
        EXPECT_EQ(Ctl("Span").Text(), "14") << c.live << " " << c.total;
        EXPECT_EQ(Ctl("MaxDefl").Text(), c.total);
        EXPECT_EQ(app.analysis.design_moment, 4900.0f);
    }
}

// Unsaved changes to the program settings give way to the defaults file,
// which the fresh load reads again.
TEST_F(RestartTest, TheFreshLoadReadsTheProgramDefaultsAgain)
{
    app.session.center_forms_flag = 0;
    app.nds.SetFlag(state::Nds::E2024, -1);
    RestartByCode();
    EXPECT_EQ(app.session.center_forms_flag, -1);
    EXPECT_EQ(app.nds.Current(), state::Nds::E2018);
}

// Notes confirmed, or brought by a file while the notes form was never
// loaded: No empties boxes and lines, Yes keeps both.
TEST_F(RestartTest, TheNotesReminderClearsOrKeepsTheNotes)
{
    for (MsgAnswer keep : {MsgAnswer::No, MsgAnswer::Yes}) {
        app.notes.note_lines.at(2) = "Bolt plies with 1/2 in. bolts at 24 in.";
        ExpectSaveReminder(MsgAnswer::No);
        ExpectNotesReminder(keep);
        PressNew();
        const std::string expected = keep == MsgAnswer::Yes ? "Bolt plies with 1/2 in. bolts at 24 in." : "";
        EXPECT_EQ(app.notes.note_lines.at(2), expected);
        EXPECT_EQ(Form("Form21").Ctl("Text3").Text(), expected);
        if (keep == MsgAnswer::No) {
            EXPECT_EQ(app.notes.note_lines, (std::array<std::string, 7>{}));
        }
        Run([&] { Form("Form21").Unload(); });  // the next round starts with the form unloaded
    }
}

// Typing in the notes form that was never confirmed still counts: the
// reminder reads the boxes.
TEST_F(RestartTest, UnconfirmedTypingInTheNotesFormIsAskedAboutToo)
{
    Click("Form1", "NoteButton");
    user::Type(Form("Form21").Ctl("Text1"), "typed only");
    user::ActivateWindow(Form("Form1"));
    ExpectSaveReminder(MsgAnswer::No);
    ExpectNotesReminder(MsgAnswer::No);
    PressNew();
    EXPECT_EQ(Form("Form21").Ctl("Text1").Text(), "");
}

// A notes form already loaded keeps its boxes while a file brings notes
// into the lines: the reminder still asks, so that the file's notes do not
// pass unasked into the next beam.
TEST_F(RestartTest, NotesBroughtWhileTheNotesFormWasHiddenAreAskedAbout)
{
    Click("Form1", "NoteButton");
    Click("Form21", "Command1");  // "Done" with no notes: hidden, boxes empty
    app.notes.note_lines.at(0) = "Loaded from the file";
    ASSERT_EQ(Form("Form21").Ctl("Text1").Text(), "");
    ExpectSaveReminder(MsgAnswer::No);
    ExpectNotesReminder(MsgAnswer::No);
    PressNew();
    EXPECT_EQ(app.notes.note_lines.at(0), "");
}

}  // namespace
}  // namespace kelvorin::testing
