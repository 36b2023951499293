// Starting the file manager: the explanation, Cancel, and a failed start.

#include <string>
#include <vector>

#include "app_fixture.h"
#include "shell/file_manager.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

// The expected explanation, with lines separated by single carriage returns.
constexpr const char* kExplanation =
    "Kelvorin will now launch...\rWINDOWS EXPLORER\r\r"
    "To create a new directory for your Kelvorin file, select FILE, select NEW, select FOLDER...\r\r"
    "If you need further instructions, select the HELP button on the Explorer Menu bar.";

TEST_F(AppTest, FileManagerExplainsThenOpensTheHomeFolder)
{
    // An Ok is queued so that the program goes on past the explanation to the launch.
    platform.SetHomeFolder("/home/someone");
    platform.QueueAnswer(MsgAnswer::Ok);
    Run([&] { shell::LaunchFileManager(app); });

    ASSERT_EQ(platform.messages().size(), 1u);
    const platform::MessageRequest& message = LastMessage();
    EXPECT_EQ(message.prompt, kExplanation);
    EXPECT_EQ(message.icon, platform::MsgIcon::Information);
    EXPECT_EQ(message.buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(message.title, "Kelvorin");
    // launchedFolders records each launch. There is exactly one, and it is the home folder.
    EXPECT_EQ(platform.launchedFolders(), std::vector<std::string>{"/home/someone"});
}

TEST_F(AppTest, FileManagerWithoutAHomeOpensTheProgramFolder)
{
    // An empty home folder falls back to the folder given by ProgramFolder.
    platform.SetHomeFolder("");
    platform.QueueAnswer(MsgAnswer::Ok);
    Run([&] { shell::LaunchFileManager(app); });
    EXPECT_EQ(platform.launchedFolders(), std::vector<std::string>{platform.ProgramFolder()});
}

TEST_F(AppTest, FileManagerCancelStartsNothing)
{
    // Cancel on the explanation launches nothing and shows no second message.
    platform.QueueAnswer(MsgAnswer::Cancel);
    Run([&] { shell::LaunchFileManager(app); });
    EXPECT_TRUE(platform.launchedFolders().empty());
    EXPECT_EQ(platform.messages().size(), 1u);
}

TEST_F(AppTest, FileManagerThatCannotStartIsReported)
{
    // The launch is made to fail. Two Ok answers are queued: one for the explanation and one for
    // the report of the failure.
    platform.SetFileManagerFails(true);
    platform.QueueAnswer(MsgAnswer::Ok);
    platform.QueueAnswer(MsgAnswer::Ok);
    Run([&] { shell::LaunchFileManager(app); });

    // Two messages are expected: the explanation first and the report last, so LastMessage is the
    // report.
    ASSERT_EQ(platform.messages().size(), 2u);
    const platform::MessageRequest& report = LastMessage();
    EXPECT_EQ(report.prompt,
              "Sorry, Kelvorin can't locate Windows Explorer (EXPLORER.EXE).\r\r"
              "You will have to open Explorer manually from your start menu.");
    EXPECT_EQ(report.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(report.buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(report.title, "Kelvorin");
}

}  // namespace
}  // namespace kelvorin::testing
