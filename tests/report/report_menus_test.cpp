// The test report's menus: back to the form that proposed the member by
// material group, the criteria form, the data record, help and its return,
// a new beam with its two reminders, and the shortcut keys.

#include <gtest/gtest.h>

#include "report/report_menus.h"
#include "report_fixture.h"
#include "steel/shape_table.h"

namespace kelvorin::testing {
namespace {

// Seven paragraphs, a blank line between each two.
constexpr const char* kWorkReminder =
    "Starting a new beam calculation removes the current beam data from memory.\r\r"
    "If you have NOT saved your work, select YES and then save by one of these methods:\r\r"
    "1. Print the Data Record.\r\r"
    "2. Copy the Data Record to another application (see Help for this procedure).\r\r"
    "3. Save the Beam Criteria (in Form1) by selecting from the menu, FILE, SAVE BEAM.\r\r"
    "4. Save the Data Record as a text file by selecting from the data record menu, FILE, SAVE...\r\r"
    "        NEED TO SAVE YOUR WORK?";

// Fixture for the report's menu items. Each test first shows the report, then clicks an item or
// presses a key. Any message box that action raises must be queued beforehand with its expected
// answer.
class ReportMenuTest : public ReportTest {
protected:
    // Sets the results directly through PassingResults rather than running a full member test,
    // then shows Form5 over them. The tests that change a result and see "Fail" show that the
    // report is refilled from these values.
    void ShowReport()
    {
        PassingResults();
        Run([&] { Form5().Show(); });
        ASSERT_TRUE(Showing("Form5"));
    }
    void Menu(const char* item) { Click("Form5", item); }
    // Queues the answer to the save-your-work question, together with the prompt, title, question
    // icon and Yes/No buttons the New item is expected to use.
    void WorkReminder(platform::MsgAnswer answer)
    {
        platform.ExpectMessage({answer, std::string(kWorkReminder), std::string("SAVE YOUR WORK REMINDER"),
                                platform::MsgIcon::Question, platform::MsgButtons::YesNo});
    }
    // The notes question comes after the work reminder, so a test that expects both queues this
    // one second.
    void NotesReminder(platform::MsgAnswer answer)
    {
        platform.ExpectMessage({answer, std::string("Do you wish to retain your notes for the next beam?"),
                                std::string("SAVE YOUR NOTES REMINDER"), platform::MsgIcon::Question,
                                platform::MsgButtons::YesNo});
    }
};

// Each case pairs a material group with one of the two back items, so both items are exercised.
// Groups 0 and 5 go to Form3, group 7 and custom values to Form2, and group 9 to Form22.
TEST_F(ReportMenuTest, BackGoesToTheFormThatProposedTheMember)
{
    struct Case {
        std::int16_t group;
        const char* item;
        const char* destination;
    };
    for (const Case& c : std::vector<Case>{{0, "MnuBack", "Form3"}, {5, "backmnu", "Form3"}, {7, "MnuBack", "Form2"},
                                           {kCustomValues, "backmnu", "Form2"}, {9, "MnuBack", "Form22"}}) {
        Group(c.group);
        // The steel list writes "0" into the empty unbraced boxes, whose change
        // resets the selection; "OK Calculate" builds the list before that.
        if (c.group == 9) {
            Box("UBLtext", "0");
            Box("CantUBLtext", "0");
            // Loading Form22 before the report gives Back a selection list that already holds the
            // chosen shape.
            Run([&] { Form("Form22"); });  // the list its shape came from
        }
        ShowReport();
        Run([&] { Form("Form6").Hide(); });  // loaded, as after the data record and back
        // These are cleared so the checks below prove that Back sets the flag to -1. They also
        // prove that Back writes the "OK" left by the passing results.
        app.scl.back_from_report_flag = 0;
        app.selection.selection_status_text = "";
        Menu(c.item);
        EXPECT_TRUE(Showing(c.destination)) << c.group;
        EXPECT_FALSE(Loaded("Form5")) << c.group;
        EXPECT_FALSE(Loaded("Form6")) << c.group;
        EXPECT_EQ(app.scl.back_from_report_flag, -1);
        EXPECT_EQ(app.selection.selection_status_text, "OK");
        // Returns to the criteria form, so every case starts from Form1 showing.
        Run([&] { Form(c.destination).Hide(); Form1().Show(); });
    }
}

// For a wood member the criteria item keeps Form22 loaded. Once group 9 and the steel flag are
// set, it unloads Form22 as well.
TEST_F(ReportMenuTest, CriteriaShowsTheCriteriaFormAndUnloadsTheSteelSelectionForSteelOnly)
{
    ShowReport();
    Run([&] { Form("Form22"); });
    // An s of 1.0 is below the s_req of 18.0 set by PassingResults, so the refill fails bending.
    // The criteria item then keeps the status at "Fail".
    app.member_section.s = 1.0f;
    Run([&] { report::LoadForm5(app); });  // a failing member, refilled in place
    Menu("MnuCriteria");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form5"));
    EXPECT_TRUE(Loaded("Form22"));
    EXPECT_EQ(app.selection.selection_status_text, "Fail");

    Group(9);
    app.session.steel_beam_flag = -1;
    Run([&] {
        steel::ChooseAndFillFamily(app);  // the fill finds the shape's row for its bearings
        Form("Form22").Ctl("StlChoice").SetText("W 8x 18");
    });
    ShowReport();
    Menu("MnuCriteria");
    EXPECT_FALSE(Loaded("Form22"));
    EXPECT_FALSE(Loaded("Form5"));
}

// TestedMember runs a full "OK Test", so the status read here is the one that run left. The report
// stays loaded behind the data record.
TEST_F(ReportMenuTest, DataRecordKeepsTheReportLoaded)
{
    TestedMember();
    Menu("MnuDataRecord");
    EXPECT_TRUE(Showing("Form6"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_TRUE(Loaded("Form5"));
    EXPECT_EQ(Caption("SecStatus"), "OK");
}

// Help records Form5 as its caller. Dropping s below s_req while help is open shows that the
// return refills the report, turning the status to "Fail".
TEST_F(ReportMenuTest, HelpAndItsReturnRefillTheReport)
{
    ShowReport();
    Menu("MnuHelp");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_EQ(app.session.help_caller_name, "Form5");
    app.member_section.s = 1.0f;
    Click("Form12", "MnuExit");
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_EQ(Caption("SecStatus"), "Fail");
}

// Yes answers "NEED TO SAVE YOUR WORK?", so New stops there. The report, its status and the notes
// are all left as they were.
TEST_F(ReportMenuTest, NewAnsweredYesChangesNothing)
{
    ShowReport();
    app.notes.note_lines[0] = "Nail with 16d at 12 in.";
    WorkReminder(platform::MsgAnswer::Yes);
    Menu("MnuNew");
    EXPECT_EQ(LastMessage().prompt, kWorkReminder);
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_EQ(Caption("SecStatus"), "OK");
    EXPECT_EQ(app.notes.note_lines[0], "Nail with 16d at 12 in.");
}

// No restarts the criteria form. The project box is kept, the span is cleared, the report and data
// record are unloaded, and report_shown_flag goes back to 0. With no notes set, only the work
// reminder is queued.
TEST_F(ReportMenuTest, NewAnsweredNoRestartsTheCriteriaForm)
{
    Box("Proj", "Smith garage");
    ShowReport();
    Run([&] { Form("Form6").Hide(); });
    WorkReminder(platform::MsgAnswer::No);
    Menu("MnuNew");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Form1().Ctl("Proj").Text(), "Smith garage");
    EXPECT_EQ(Form1().Ctl("Span").Text(), "");
    EXPECT_FALSE(Loaded("Form5"));
    EXPECT_FALSE(Loaded("Form6"));
    EXPECT_FALSE(Showing("Form3"));
    EXPECT_EQ(app.session.report_shown_flag, 0);
}

// In the first round the notes question is answered No, so both the Form21 box and the stored note
// are cleared. In the second round it is answered Yes, so the note survives.
TEST_F(ReportMenuTest, NewAsksAboutNotesOnlyWhenThereAreSome)
{
    ShowReport();
    Run([&] { Form("Form21").Ctl("Text2").SetText("Bolted splice"); });
    app.notes.note_lines[1] = "Bolted splice";
    WorkReminder(platform::MsgAnswer::No);
    NotesReminder(platform::MsgAnswer::No);
    Menu("MnuNew");
    EXPECT_EQ(Form("Form21").Ctl("Text2").Text(), "");
    EXPECT_EQ(app.notes.note_lines[1], "");

    ShowReport();
    Run([&] { Form("Form21").Ctl("Text2").SetText("Bolted splice"); });
    app.notes.note_lines[1] = "Bolted splice";
    WorkReminder(platform::MsgAnswer::No);
    NotesReminder(platform::MsgAnswer::Yes);
    Menu("MnuNew");
    EXPECT_EQ(app.notes.note_lines[1], "Bolted splice");
}

TEST_F(ReportMenuTest, ShortcutKeys)
{
    TestedMember();
    forms::Control& focused = *Form5().ActiveControl();
    forms::user::Key(focused, forms::keys::kF4);
    EXPECT_TRUE(Showing("Form6"));
    // Going back to the report by showing Form5 and hiding Form6 keeps the report loaded for the
    // next key.
    Run([&] { Form5().Show(); Form("Form6").Hide(); });

    // F1 is the criteria form, not help.
    forms::user::Key(*Form5().ActiveControl(), forms::keys::kF1);
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Showing("Form12"));
    EXPECT_FALSE(Loaded("Form5"));

    ShowReport();
    forms::user::Key(*Form5().ActiveControl(), forms::keys::kF2);
    // F2 goes to the same form Back uses for this member.
    EXPECT_TRUE(Showing("Form3"));
    EXPECT_FALSE(Loaded("Form5"));

    ShowReport();
    WorkReminder(platform::MsgAnswer::Yes);
    // This is the New shortcut from the captions test. The queued Yes makes New stop at the
    // reminder.
    forms::user::Key(*Form5().ActiveControl(), 'N', 2);
}

// Cancel leaves the report showing. Only the prompt is given, so the title, icon and buttons are
// not checked.
TEST_F(ReportMenuTest, ExitAsksTheExitQuestion)
{
    ShowReport();
    platform.ExpectMessage({platform::MsgAnswer::Cancel, std::string("Do you wish to exit Kelvorin?"), std::nullopt,
                            std::nullopt, std::nullopt});
    Menu("MnuExit");
    EXPECT_TRUE(Showing("Form5"));
}

// The caption and shortcut text of each menu item are checked, along with the form caption, label
// and button captions, including their leading and inner spaces.
TEST_F(ReportMenuTest, MenuCaptions)
{
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {{"backmnu", "<- &Back", ""},         {"MnuFile", "&File", ""},
                          {"MnuNew", "&New", "Ctrl+N"},        {"MnuExit", "E&xit Kelvorin", ""},
                          {"MnuGoto", "&Goto", ""},            {"MnuCriteria", "Criteria Form&1", "F1"},
                          {"MnuBack", "Selection Form&2", "F2"}, {"MnuDataRecord", "&DataRecord", "F4"},
                          {"MnuHelp", "&Help", ""}};
    for (const Item& item : items) {
        EXPECT_EQ(Caption(item.name), item.caption) << item.name;
        EXPECT_EQ(forms::ShortcutText(Form5().Ctl(item.name).MenuShortcut()), item.shortcut) << item.name;
    }
    EXPECT_EQ(Form5().Caption(), " Kelvorin         Report Form 3");
    EXPECT_EQ(Caption("Label2"), " (S = in\u00b3) Bending");
    EXPECT_EQ(Caption("Label3"), " (A = in\u00b2) Shear");
    EXPECT_EQ(Caption("Label8"), " OH Live  Defl x 2");
    EXPECT_EQ(Caption("Command2"), "OK  Select Member");
    EXPECT_EQ(Caption("Command1"), " Add Notes");
    EXPECT_EQ(Caption("Frame3D1"), "Beam Test Report");
}

}  // namespace
}  // namespace kelvorin::testing
