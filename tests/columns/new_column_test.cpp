// "&New Column" of the column criteria form: the save reminder, the notes
// reminder, and the reset of the standard form or of the stud panel.

#include "column_form_fixture.h"
#include "columns/column_criteria_form.h"

namespace kelvorin::testing {
namespace {

using platform::ExpectedMessage;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Exact text of the reminder, carriage returns and spaces included; ExpectedMessage compares it
// whole, so any change in spacing fails the tests.
const char* const kSaveReminder =
    "Starting a new column calculation removes the current data from memory.\r\r        NEED TO SAVE YOUR WORK?";

class NewColumnTest : public ColumnFormTest {
protected:
    // Fills every box the reset clears or keeps with non-default values, and checks wet service
    // and incising, so each reset is visible in the checks.
    void SetUp() override
    {
        OpenColumns();
        Fill18({{"ColumnProj", "Smith Garage"},
                {"ColumnDescription", "Garage post"},
                {"columnID", "P1"},
                {"cReacText", "4500"},
                {"cHTtext", "10"},
                {"cD1text", "10"},
                {"cD2text", "8"},
                {"cFcText", "1000"},
                {"cEtext", "1.6"},
                {"cModeText", "2.10"},
                {"cDurText", "1.25"}});
        Run([&] {
            Ctl18("cWetButton").SetValue(static_cast<std::int16_t>(1));
            Ctl18("ColIncised").SetValue(static_cast<std::int16_t>(1));
        });
    }

    // Queues the answer given to the next message box and checks its text, title, question icon
    // and Yes/No buttons.
    void ExpectSaveReminder(MsgAnswer answer)
    {
        platform.ExpectMessage(ExpectedMessage(answer, kSaveReminder,
                                               "SAVE YOUR WORK REMINDER", MsgIcon::Question, MsgButtons::YesNo));
    }
    void ExpectNotesReminder(MsgAnswer answer)
    {
        platform.ExpectMessage(ExpectedMessage(answer, "Do you wish to retain your notes for the next column?",
                                               "SAVE YOUR NOTES REMINDER", MsgIcon::Question, MsgButtons::YesNo));
    }

    // Checks shared by every path that resets the standard form: the listed boxes empty, mode and
    // duration at 1.00, wet off, the Wood, Solid and Post and Timber options chosen, and the
    // project kept.
    void ExpectStandardReset()
    {
        for (const char* box : {"ColumnDescription", "columnID", "cReacText", "cHTtext", "cD1text", "cD2text"}) {
            EXPECT_EQ(Text18(box), "") << box;
        }
        EXPECT_EQ(Text18("cModeText"), "1.00");
        EXPECT_EQ(Text18("cDurText"), "1.00");
        EXPECT_EQ(Ctl18("cWetButton").Value(), 0);
        EXPECT_TRUE(Chosen18("WoodButton"));
        EXPECT_TRUE(Chosen18("CSolidButton"));
        EXPECT_TRUE(Chosen18("TimberButton"));
        // The wood layout, redone by the wood option's handler, clears incising.
        EXPECT_EQ(Ctl18("ColIncised").Value(), 0);
        // Kept for the next column.
        EXPECT_EQ(Text18("ColumnProj"), "Smith Garage");
    }
};

// Yes means the user wants to save first, so the command returns with the boxes, the wet option
// and the note untouched.
TEST_F(NewColumnTest, YesKeepsEverythingSoThatTheUserCanSaveFirst)
{
    WriteNoteBox(2, "Bearing on 6x6 post base");
    ExpectSaveReminder(MsgAnswer::Yes);
    Menu18("MnuNewCol");
    EXPECT_EQ(Text18("cReacText"), "4500");
    EXPECT_EQ(Text18("cModeText"), "2.10");
    EXPECT_EQ(Ctl18("cWetButton").Value(), 1);
    EXPECT_EQ(Form("Form21").Ctl("Text2").Text(), "Bearing on 6x6 post base");
}

TEST_F(NewColumnTest, NoWithoutNotesResetsAtOnce)
{
    ExpectSaveReminder(MsgAnswer::No);
    Menu18("MnuNewCol");
    // Only the save reminder appeared, because no note was written.
    EXPECT_EQ(platform.messages().size(), 1u) << "no notes, no notes question";
    ExpectStandardReset();
}

TEST_F(NewColumnTest, NoWithNotesAsksWhetherToKeepThem)
{
    // keep is the answer to the notes reminder; box_after and line_after are the expected contents
    // of Form21's Text7 and of note_lines[6] after the reset.
    struct Case {
        MsgAnswer keep;
        const char* box_after;
        const char* line_after;
    };
    for (const Case& c : {Case{MsgAnswer::Yes, "Bearing on 6x6 post base", "Bearing on 6x6 post base"},
                          Case{MsgAnswer::No, "", ""}}) {
        // Text7 and note_lines[6] are both filled so that both are checked after the notes answer.
        WriteNoteBox(7, "Bearing on 6x6 post base");
        app.notes.note_lines[6] = "Bearing on 6x6 post base";
        // The first pass's reset emptied the reaction box, so it is filled again before the second
        // pass runs the command.
        Fill18({{"cReacText", "4500"}});
        ExpectSaveReminder(MsgAnswer::No);
        ExpectNotesReminder(c.keep);
        Menu18("MnuNewCol");
        EXPECT_EQ(Form("Form21").Ctl("Text7").Text(), c.box_after);
        EXPECT_EQ(app.notes.note_lines[6], c.line_after);
        ExpectStandardReset();
    }
}

TEST_F(NewColumnTest, ASteelColumnComesBackAsAWoodPost)
{
    // Steel hides cD2text; the reset must bring back the wood layout, not only the wood option.
    Click("Form18", "SteelButton");
    ASSERT_FALSE(Ctl18("cD2text").Visible());
    ExpectSaveReminder(MsgAnswer::No);
    Menu18("MnuNewCol");
    ExpectStandardReset();
    // 38 characters cover the caption up to "NDS ", so the check holds whichever edition is in
    // force.
    EXPECT_EQ(Form18().Caption().substr(0, 38), " Kelvorin Column Criteria Form 1  NDS ");
    EXPECT_TRUE(Ctl18("cD2text").Visible());
    EXPECT_EQ(Ctl18("Label16").Caption(), "Fc II");
}

TEST_F(NewColumnTest, TheShortcutIsCtrlN)
{
    ExpectSaveReminder(MsgAnswer::No);
    // Ctrl+N pressed in a text box runs the same command, save reminder included.
    forms::user::Key(Ctl18("cReacText"), 'N', forms::keys::kCtrlMask);
    ExpectStandardReset();
}

// The stud layout empties the stud panel and leaves the column boxes.
TEST_F(NewColumnTest, TheStudModeResetsTheStudPanel)
{
    Fill18({{"AxialPLFtextbox", "250"}, {"AxialPointTextbox", "1200"}, {"AxialDurTextbox", "1.15"},
            {"WindStudHt", "9"},        {"WindA", "20"},              {"WindB", "15"},
            {"WindC", "10"},            {"BegA", "1"},                {"BegB", "3"},
            {"BegC", "6"},              {"EndA", "3"},                {"EndB", "6"},
            {"EndC", "9"},              {"DurWindTextbox", "1.33"},   {"WindStudSpacing", "24"}});
    Run([&] {
        Ctl18("RepWindStud").SetValue(static_cast<std::int16_t>(0));
        Ctl18("RepIBCCheck").SetValue(static_cast<std::int16_t>(1));
    });
    // Mode -1 selects the stud-panel reset; ResetForNewColumn is called directly, so no reminder
    // is shown and none is queued.
    app.printing.wind_stud_mode = -1;
    Run([&] { columns::ResetForNewColumn(app); });

    for (const char* box : {"ColumnDescription", "columnID", "AxialPLFtextbox", "AxialPointTextbox", "AxialDurTextbox",
                            "WindStudHt", "WindA", "WindB", "WindC", "BegA", "BegB", "BegC", "EndA", "EndB", "EndC"}) {
        EXPECT_EQ(Text18(box), "") << box;
    }
    // The stud panel's defaults: wind duration 1.6, RepWindStud checked, IBC unchecked, stud
    // spacing kept; the standard column boxes keep their values.
    EXPECT_EQ(Text18("DurWindTextbox"), "1.6");
    EXPECT_EQ(Ctl18("RepWindStud").Value(), 1);
    EXPECT_EQ(Ctl18("RepIBCCheck").Value(), 0);
    EXPECT_EQ(Text18("WindStudSpacing"), "24");
    EXPECT_EQ(Text18("cReacText"), "4500");
    EXPECT_EQ(Text18("cModeText"), "2.10");
    EXPECT_EQ(Ctl18("cWetButton").Value(), 1);
}

TEST_F(NewColumnTest, AnUnknownModeResetsNothing)
{
    // A mode of 1 matches neither reset, so every box keeps its value.
    app.printing.wind_stud_mode = 1;
    Run([&] { columns::ResetForNewColumn(app); });
    EXPECT_EQ(Text18("cReacText"), "4500");
    EXPECT_EQ(Text18("columnID"), "P1");
}

// Other forms reset the column form for a new column with it hidden.
TEST_F(NewColumnTest, TheResetWorksOnTheHiddenForm)
{
    // Form20 is shown and the column form hidden, as when another form starts the new column.
    Run([&] {
        Form("Form20").Show();
        Form18().Hide();
    });
    Run([&] { columns::ResetForNewColumn(app); });
    ExpectStandardReset();
}

}  // namespace
}  // namespace kelvorin::testing
