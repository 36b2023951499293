// The exit question: its texts, the session length, and the close rule of
// the main forms (the criteria form and the help form).

#include <chrono>
#include <optional>
#include <string>

#include "app_fixture.h"
#include "shell/exit_question.h"
#include "shell/start_program.h"

namespace kelvorin::testing {
namespace {

using numbers::CalendarTime;
using platform::MsgAnswer;

// The prompt asked when no session has started: just the question, without the leading spaces and
// session line that WithSession adds.
constexpr const char* kShortQuestion = "Do you wish to exit Kelvorin?";

// Builds the prompt expected once a session exists: two spaces, the question, two carriage
// returns, then the length given as hours:minutes, such as "01:05".
std::string WithSession(const std::string& length)
{
    return "  Do you wish to exit Kelvorin?\r\rSession length was " + length + " minutes.";
}

struct SessionCase {
    const char* what;
    std::optional<CalendarTime> start;
    CalendarTime now;
    std::string expected;
};

TEST(ExitQuestionText, ShowsTheSessionLengthOnlyAfterAStart)
{
    // Whole minutes are counted. From 9:00:30 to 10:06:29 is 65 minutes 59 seconds, which gives 65
    // minutes and so "01:05". From 23:30 to 0:45 the next day is 75 minutes, which gives "01:15"
    // across the date change.
    const SessionCase cases[] = {
        {"no session", std::nullopt, {2025, 1, 15, 10, 0, 0}, kShortQuestion},
        {"1 h 5 min", CalendarTime{2025, 1, 15, 9, 0, 0}, {2025, 1, 15, 10, 5, 0}, WithSession("01:05")},
        {"whole minutes only", CalendarTime{2025, 1, 15, 9, 0, 30}, {2025, 1, 15, 10, 6, 29}, WithSession("01:05")},
        {"across midnight", CalendarTime{2025, 1, 15, 23, 30, 0}, {2025, 1, 16, 0, 45, 0}, WithSession("01:15")},
        {"at once", CalendarTime{2025, 1, 15, 9, 0, 0}, {2025, 1, 15, 9, 0, 0}, WithSession("00:00")},
        // A start at exactly midnight is the zero time of day: no session.
        {"start at midnight", CalendarTime{2025, 1, 16, 0, 0, 0}, {2025, 1, 16, 2, 0, 0}, kShortQuestion},
    };
    for (const SessionCase& c : cases) {
        // The case name is streamed after the check, so a failing row says which case it was.
        EXPECT_EQ(shell::ExitQuestionText(c.start, c.now), c.expected) << c.what;
    }
}

TEST_F(AppTest, ExitBeforeStartAsksTheShortQuestionAndCancelKeepsTheForm)
{
    shell::StartProgram(app);
    // The answer is queued before the click because the message box raised during the click takes
    // its reply from this queue.
    platform.QueueAnswer(MsgAnswer::Cancel);
    Click("Form8", "Command3");

    // LastMessage holds the box's prompt, title, icon and buttons as the program asked for them.
    const platform::MessageRequest& question = LastMessage();
    EXPECT_EQ(question.prompt, kShortQuestion);
    EXPECT_EQ(question.title, "Kelvorin");
    EXPECT_EQ(question.icon, platform::MsgIcon::Question);
    EXPECT_EQ(question.buttons, platform::MsgButtons::OkCancel);
    // After Cancel, Form8 is still shown and the program has not ended.
    EXPECT_TRUE(Showing("Form8"));
    EXPECT_FALSE(app.forms().Ended());
}

TEST_F(AppTest, SessionLengthCountsFromStart)
{
    // The clock is set before the start and then moved 75 minutes past midnight, so the expected
    // length is "01:15".
    platform.SetNow({2025, 1, 15, 23, 30, 0});
    shell::StartProgram(app);
    Click("Form8", "Command1");
    platform.Advance(std::chrono::minutes(75));

    platform.QueueAnswer(MsgAnswer::Cancel);
    // A user close of the criteria form raises the same question, with the session length, as the
    // exit button does.
    forms::user::CloseBox(Form("Form1"));
    EXPECT_EQ(LastMessage().prompt, WithSession("01:15"));
}

TEST_F(AppTest, CancelKeepsEveryFormIncludingTheOneClosed)
{
    shell::StartProgram(app);
    Click("Form8", "Command5");  // "&About" stays open beside the session
    Click("Form8", "Command1");
    ASSERT_TRUE(Showing("Form1"));
    ASSERT_TRUE(Showing("Form15"));

    platform.QueueAnswer(MsgAnswer::Cancel);
    // The question is cancelled while two forms are open, and the form whose close box was used
    // must stay as well.
    forms::user::CloseBox(Form("Form1"));

    EXPECT_TRUE(Showing("Form1"));
    EXPECT_TRUE(Showing("Form15"));
    EXPECT_FALSE(app.forms().Ended());
}

TEST_F(AppTest, OkEndsTheProgramWithoutUnloadingAnyForm)
{
    shell::StartProgram(app);
    Click("Form8", "Command5");
    Click("Form8", "Command1");

    // With Ok the program ends, yet both forms stay loaded. Only one message is recorded, so
    // ending does not ask again for each form.
    platform.QueueAnswer(MsgAnswer::Ok);
    forms::user::CloseBox(Form("Form1"));

    EXPECT_TRUE(app.forms().Ended());
    EXPECT_TRUE(Loaded("Form1"));
    EXPECT_TRUE(Loaded("Form15"));
    EXPECT_EQ(platform.messages().size(), 1u);
}

TEST_F(AppTest, ExitButtonOkEndsAtOnce)
{
    shell::StartProgram(app);
    platform.QueueAnswer(MsgAnswer::Ok);
    Click("Form8", "Command3");
    EXPECT_TRUE(app.forms().Ended());
    // The exit button ends the program straight away, and Form8 itself stays loaded.
    EXPECT_TRUE(Loaded("Form8"));
}

TEST_F(AppTest, OnlyAUserCloseAsks)
{
    // Both main forms are tried with every unload mode that is not a user close.
    for (const char* name : {"Form1", "Form12"}) {
        for (forms::UnloadMode mode :
             {forms::UnloadMode::Code, forms::UnloadMode::WindowsEnd, forms::UnloadMode::TaskEnd}) {
            // Loads the form, so each unload starts from a loaded form.
            Form(name);
            // A true result means the unload went through with no question asked.
            Run([&] { EXPECT_TRUE(Form(name).Unload(mode)); });
            EXPECT_FALSE(Loaded(name)) << name << " mode " << static_cast<int>(mode);
        }
    }
    // None of the six unloads raised a message.
    EXPECT_TRUE(platform.messages().empty());
}

}  // namespace
}  // namespace kelvorin::testing
