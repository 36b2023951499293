// The start-up form: its placement, "&Start", help, the licence, the new
// items and the acknowledgements.

#include "app_fixture.h"
#include "shell/help_manual.h"
#include "shell/start_program.h"

namespace kelvorin::testing {
namespace {

// The prompt is compared byte for byte, so the doubled carriage returns between paragraphs and the
// leading space before "Please Note" must stay exactly as written.
constexpr const char* kNewItems =
    "The NDS 2018 remains as the default NDS version because the AWC did not change the NDS in the 2021 code "
    "cycle. The 2021 International Code Chapter 44 references the NDS 2018 \r\r"
    " Please Note: The 2024 NDS version is available in Form 1 Options in the menu bar. You may switch over as "
    "jurisdictions adopt it through the coming year and next.\r\r"
    "The popular Weyerhauser marketed Glu-Lams with special widths and SCL depths can be found in the SCL beams "
    "(at the bottom) under its original name, the 'X-Beam' by Rosboro. We've had this product in kelvorin for "
    "several years, and they are the same product.\r\r"
    "Southern Pine Timber Columns in grades Select, #1 and #2 is also a recent addition.";

// Each test starts with the program already started on a fixed 12000 x 9000 screen, so the
// start-up form's placement can be checked against known numbers.
class StartupTest : public AppTest {
protected:
    void SetUp() override
    {
        // The screen size is set before StartProgram, because the form is placed when it is first
        // shown.
        platform.SetScreenSize({12000, 9000});
        shell::StartProgram(app);
    }

    // Where the start-up form belongs on the 12000 x 9000 screen.
    void ExpectPlaced(forms::Form& form)
    {
        // The form is centred across the screen: 6000 is half of 12000, so a form 4000 wide has
        // Left 4000.
        EXPECT_FLOAT_EQ(form.Left(), 6000.0f - form.Width() / 2);
        // The vertical centre is 3825, not half the height (4500); a form 3000 tall has Top 3825 -
        // 1500 = 2325.
        EXPECT_FLOAT_EQ(form.Top(), 3825.0f - form.Height() / 2);
    }
};

TEST_F(StartupTest, OpensPlacedInTheProgramFolderWhateverTheCentringSetting)
{
    // The centring flag is confirmed off, so the placement checked below cannot come from that
    // setting.
    ASSERT_EQ(app.session.center_forms_flag, 0);
    forms::Form& startup = Form("Form8");
    EXPECT_TRUE(Showing("Form8"));
    EXPECT_EQ(startup.Caption(), "");
    ExpectPlaced(startup);
    EXPECT_EQ(platform.CurrentFolder(), platform.ProgramFolder());
    // Focus starts on Command1, the button the next test clicks to start.
    EXPECT_EQ(app.forms().ActiveControl(), &startup.Ctl("Command1"));
}

TEST_F(StartupTest, StartRecordsTheTimeShowsTheCriteriaFormAndLeaves)
{
    // The clock is fixed so the recorded start can be checked to the second: 14:20:07 is 50400 +
    // 1200 + 7 = 51607 seconds into the day.
    platform.SetNow({2025, 3, 5, 14, 20, 7});
    Click("Form8", "Command1");

    ASSERT_TRUE(app.session.session_start.has_value());
    EXPECT_EQ(numbers::SecondsOfDay(*app.session.session_start), 14 * 3600 + 20 * 60 + 7);
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Form("Form1").Caption(), " Kelvorin Criteria Form 1  NDS 2018");
    EXPECT_FALSE(Loaded("Form8"));
    // Form8 is unloaded, but the program keeps running because Form1 is now showing.
    EXPECT_FALSE(app.forms().Ended());
}

TEST_F(StartupTest, HelpOpensTheContentsPageAndUnloadsTheStartupForm)
{
    Click("Form8", "Command2");
    EXPECT_TRUE(Showing("Form12"));
    // Text1 stays hidden on the contents page; the licence button is the case that makes it
    // visible.
    EXPECT_FALSE(Form("Form12").Ctl("Text1").Visible());
    EXPECT_FALSE(Loaded("Form8"));
    EXPECT_EQ(app.session.help_caller_name, "Form8");
    // Help records no session start; only Start sets it.
    EXPECT_FALSE(app.session.session_start.has_value());
}

TEST_F(StartupTest, LicenceButtonOpensHelpOnTheAgreement)
{
    Click("Form8", "Command7");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Loaded("Form8"));
    EXPECT_EQ(app.session.help_caller_name, "Form8");
    forms::Control& text = Form("Form12").Ctl("Text1");
    EXPECT_TRUE(text.Visible());
    // The licence shown is manual entries 45 through 54, joined in the way the last test pins
    // down.
    EXPECT_EQ(text.Text(), shell::JoinManualEntries(app.manual_text, 45, 54));
}

TEST_F(StartupTest, NewItemsShowsTheReleaseNotes)
{
    // The queued Ok answers the message box, so the click returns and Form8 is still showing
    // afterwards.
    platform.QueueAnswer(platform::MsgAnswer::Ok);
    Click("Form8", "Command6");
    const platform::MessageRequest& message = LastMessage();
    EXPECT_EQ(message.prompt, kNewItems);
    EXPECT_EQ(message.title, "Kelvorin v2025");
    EXPECT_EQ(message.icon, platform::MsgIcon::Information);
    EXPECT_EQ(message.buttons, platform::MsgButtons::Ok);
    EXPECT_TRUE(Showing("Form8"));
}

TEST_F(StartupTest, AboutOpensBesideTheStartupFormAndDoneLeavesItAsItWas)
{
    forms::Form& startup = Form("Form8");
    // The form is moved to 100, 200 so the test can show that About and Done leave that position
    // untouched.
    Run([&] { startup.Move(100, 200); });

    Click("Form8", "Command5");
    EXPECT_TRUE(Showing("Form15"));
    EXPECT_TRUE(Showing("Form8"));

    Click("Form15", "Command3D1");
    EXPECT_FALSE(Loaded("Form15"));
    EXPECT_TRUE(Showing("Form8"));
    EXPECT_EQ(startup.Left(), 100.0f);
    EXPECT_EQ(startup.Top(), 200.0f);
    // Closing the About form hands activation back to the start-up form.
    EXPECT_EQ(app.forms().ActiveForm(), &startup);
}

TEST_F(StartupTest, ClosingTheStartupFormAsksNothingAndEnds)
{
    // Closing through the close box shows no confirmation message and ends the program.
    forms::user::CloseBox(Form("Form8"));
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(app.forms().Ended());
}

TEST(ManualEntries, JoinWithNothingBetween)
{
    // Entries 44 and 55 lie just outside the 45..54 range and must not appear; entries left unset
    // add nothing.
    state::ManualText manual{};
    manual[44] = "before";
    manual[45] = "Line one\r\n";
    manual[50] = "mid-sen";
    manual[51] = "tence";
    manual[54] = "end";
    manual[55] = "after";
    // Both ends are inclusive and nothing is inserted between entries: "mid-sen" + "tence" becomes
    // "mid-sentence", and the "\r\n" in entry 45 is kept as typed.
    EXPECT_EQ(shell::JoinManualEntries(manual, 45, 54), "Line one\r\nmid-sentenceend");
}

}  // namespace
}  // namespace kelvorin::testing
