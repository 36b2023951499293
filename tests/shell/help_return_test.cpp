// The help return: back to the form that opened help, the start-up form
// loaded anew and placed again; the help form's own state and close rule.

#include <string>

#include "app_fixture.h"
#include "shell/help_form.h"
#include "shell/start_program.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

// Label2's caption on the contents page; the reopened help form must show exactly this text.
constexpr const char* kContentsNote =
    "Please Note:  You will also find help diagrams and code information accessible in Kelvorin forms.     "
    "Click on the small, gray, raised squares next to the pertinent item to access the on line information.";

// Both "E&xit Help" commands: the one in the "&File" menu and the one on
// the menu bar.
class HelpReturnTest : public AppTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The screen size is set before StartProgram so that every placement uses a 12000 by 9000
    // screen. home_ is the folder current before start-up, so a test can go back to it and see
    // that exiting help moves the current folder.
    void SetUp() override
    {
        platform.SetScreenSize({12000, 9000});
        home_ = platform.CurrentFolder();
        shell::StartProgram(app);
    }
    // Clicks whichever exit command the parameter names, so each test below runs once per exit.
    void ExitHelp() { Click("Form12", GetParam()); }

    std::string home_;
};

// On exit the start-up form is reloaded and centred across the screen: a form 4000 wide comes back
// at Left 6000 - 2000 = 4000. Its Top centres it about 3825.
TEST_P(HelpReturnTest, ReturnsToANewStartupFormPlacedAgain)
{
    forms::Form& startup = Form("Form8");
    // The form starts at 0,0, so only a fresh placement can bring it back to those coordinates.
    Run([&] { startup.Move(0, 0); });
    Click("Form8", "Command2");
    // Going back to home_ proves that the exit itself restores the program folder, and not the
    // earlier start-up.
    ASSERT_TRUE(platform.SetCurrentFolder(home_));

    ExitHelp();

    EXPECT_FALSE(Loaded("Form12"));
    ASSERT_TRUE(Showing("Form8"));
    EXPECT_FLOAT_EQ(startup.Left(), 6000.0f - startup.Width() / 2);
    EXPECT_FLOAT_EQ(startup.Top(), 3825.0f - startup.Height() / 2);
    EXPECT_EQ(platform.CurrentFolder(), platform.ProgramFolder());
    // The caller's name stays recorded after the return; the exit does not clear it.
    EXPECT_EQ(app.session.help_caller_name, "Form8");
    EXPECT_FALSE(app.forms().Ended());
}

// The caller is shown again, not reloaded, so text typed into it before help opened is still
// there.
TEST_P(HelpReturnTest, ShowsAHiddenCallerAsItLeftIt)
{
    Click("Form8", "Command1");
    forms::Form& criteria = Form("Form1");
    Run([&] {
        criteria.Ctl("Proj").SetText("as the user left it");
        // Opening help hides the calling form, as the next asserts require.
        shell::OpenHelp(app, criteria);
    });
    ASSERT_TRUE(Loaded("Form1"));
    ASSERT_FALSE(criteria.Visible());
    EXPECT_EQ(app.session.help_caller_name, "Form1");

    ExitHelp();

    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(criteria.Ctl("Proj").Text(), "as the user left it");
    EXPECT_FALSE(Loaded("Form12"));
}

// A caller unloaded while the help was open would come back as its design
// shows it: the return goes to the criteria form instead.
TEST_P(HelpReturnTest, CallerUnloadedMeanwhileGivesWayToTheCriteriaForm)
{
    // The second OpenHelp records Form5 as the caller. Unloading Form5 then leaves a name whose
    // form is gone, so the return falls back to Form1 and does not load Form5 again.
    Click("Form8", "Command1");
    Run([&] {
        shell::OpenHelp(app, Form("Form1"));
        shell::OpenHelp(app, Form("Form5"));
        Form("Form5").Unload();
    });
    ASSERT_TRUE(Showing("Form12"));

    ExitHelp();

    EXPECT_FALSE(Loaded("Form5"));
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form12"));
    EXPECT_EQ(app.session.help_caller_name, "Form5");
}

TEST_P(HelpReturnTest, UnknownCallerStillUnloadsHelp)
{
    Click("Form8", "Command1");
    Run([&] {
        Form("Form15").Show();  // keeps the program running
        shell::OpenHelp(app, Form("Form1"));
    });
    // No form has this name, so the exit only unloads help. Form1 stays hidden and the name is
    // left as it was set.
    app.session.help_caller_name = "form1";  // the comparison is case-sensitive

    ExitHelp();

    EXPECT_FALSE(Loaded("Form12"));
    EXPECT_FALSE(Form("Form1").Visible());
    EXPECT_TRUE(Showing("Form15"));
    EXPECT_EQ(app.session.help_caller_name, "form1");
}

// Each instantiation is named after its exit command, so a failure shows which exit broke.
INSTANTIATE_TEST_SUITE_P(BothExits, HelpReturnTest, ::testing::Values("MnuExit", "mnuHelpexit"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Command7 opens help on a topic with Text1 visible. After an exit, Command2 must open it on the
// contents page with the default caption, not on the old topic.
TEST_F(AppTest, ReopenedHelpShowsTheContentsPage)
{
    shell::StartProgram(app);
    Click("Form8", "Command7");
    ASSERT_TRUE(Form("Form12").Ctl("Text1").Visible());
    Click("Form12", "MnuExit");
    Click("Form8", "Command2");

    forms::Form& help = Form("Form12");
    EXPECT_FALSE(help.Ctl("Text1").Visible());
    EXPECT_EQ(help.Ctl("Label2").Caption(), kContentsNote);
    EXPECT_EQ(help.Caption(), "Kelvorin Manual and Help File");
}

// The help form's close box asks whether to leave the program. Cancel leaves help showing on its
// topic, and Ok ends the program without returning to Form8.
TEST_F(AppTest, HelpCloseBoxCancelKeepsTheTopicAndOkEndsWithoutReturning)
{
    shell::StartProgram(app);
    Click("Form8", "Command7");
    forms::Control& text = Form("Form12").Ctl("Text1");
    Run([&] { text.SetText("the agreement"); });

    // The answer is queued before the close box, so the exit question receives it.
    platform.QueueAnswer(MsgAnswer::Cancel);
    forms::user::CloseBox(Form("Form12"));
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_TRUE(text.Visible());
    EXPECT_EQ(text.Text(), "the agreement");
    EXPECT_EQ(LastMessage().prompt, "Do you wish to exit Kelvorin?");

    platform.QueueAnswer(MsgAnswer::Ok);
    forms::user::CloseBox(Form("Form12"));
    EXPECT_TRUE(app.forms().Ended());
    EXPECT_FALSE(Loaded("Form8"));
}

}  // namespace
}  // namespace kelvorin::testing
