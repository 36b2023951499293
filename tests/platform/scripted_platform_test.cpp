/*
 * Tests the scripted platform that the tests use in place of the desktop. Message boxes and file
 * and print dialogs are answered first from queues and then from an optional responder, and each
 * request is recorded. Any box or dialog that is unexpected or does not match what was queued is
 * reported to a failure handler; with no handler the report is also thrown as std::logic_error.
 * Files and folders are real and sit under a temporary root that is removed with the platform, and
 * the clock, the clipboard, the file manager, the beep and the screen are all scripted and
 * recorded. Each test queues its answers, makes its calls and then inspects the records and the
 * complaints.
 */
#include "platform/scripted_platform.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

namespace kelvorin::platform {
namespace {

namespace fs = std::filesystem;

// Shows a Yes/No question box, the kind most of these tests answer.
MsgAnswer Ask(Platform& platform, const std::string& prompt)
{
    return platform.ShowMessage(prompt, MsgIcon::Question, MsgButtons::YesNo);
}

// Collects the scripted platform's complaints instead of throwing.
struct QuietPlatform : ::testing::Test {
    // The handler is installed in the constructor, so it is in force before any test body runs;
    // complaints pile up until a test clears them.
    QuietPlatform()
    {
        platform.SetFailureHandler([this](const std::string& problem) { complaints.push_back(problem); });
    }
    ScriptedPlatform platform;
    std::vector<std::string> complaints;
};

// With no handler the unexpected box is reported, naming its prompt, and also thrown, yet it still
// appears in messages().
TEST(ScriptedMessages, AnUnexpectedBoxFailsTheTest)
{
    ScriptedPlatform platform;
    EXPECT_THROW(Ask(platform, "Save first?"), std::logic_error);
    ASSERT_EQ(platform.failures().size(), 1u);
    EXPECT_NE(platform.failures()[0].find("Save first?"), std::string::npos);
    EXPECT_EQ(platform.messages().size(), 1u) << "the box is still recorded";
}

// With nothing queued, a box gets the answer that dismisses it (No for Yes/No, Cancel for
// Yes/No/Cancel), and each such box adds one complaint.
TEST_F(QuietPlatform, UnexpectedBoxGetsItsDismissAnswer)
{
    EXPECT_EQ(Ask(platform, "Exit?"), MsgAnswer::No);
    EXPECT_EQ(platform.ShowMessage("Gone", MsgIcon::None, MsgButtons::YesNoCancel),
              MsgAnswer::Cancel);
    EXPECT_EQ(complaints.size(), 2u);
}

// The expected text "Save" passes for "Save your work?", so it need not be the whole prompt. A
// mismatch brings one complaint for each field that differs, four here. A queued Ok given to a
// Yes/No box is refused: it costs one complaint and returns the dismiss answer No, and the queue
// is still emptied.
TEST_F(QuietPlatform, QueuedAnswersAreCheckedAgainstTheBoxShown)
{
    platform.ExpectMessage({MsgAnswer::Yes, "Save", "Kelvorin", MsgIcon::Question, MsgButtons::YesNo});
    EXPECT_EQ(Ask(platform, "Save your work?"), MsgAnswer::Yes);
    EXPECT_TRUE(complaints.empty());

    platform.ExpectMessage({MsgAnswer::Yes, "Save", "Other", MsgIcon::Exclamation, MsgButtons::OkCancel});
    Ask(platform, "Print?");
    EXPECT_EQ(complaints.size(), 4u) << "text, title, icon and buttons differ";

    complaints.clear();
    platform.QueueAnswer(MsgAnswer::Ok);
    EXPECT_EQ(Ask(platform, "Keep notes?"), MsgAnswer::No)
        << "an answer the box does not offer is refused";
    EXPECT_EQ(complaints.size(), 1u);
    EXPECT_EQ(platform.PendingAnswers(), 0u);
}

// The handler stores the beep count each time an unexpected box arrives. A value of 1 after the
// second box shows that its beep was counted before the box was reported.
TEST(ShowMessage, TitledKelvorinWithOkAndNoIconUnlessToldAndBeepsFirstWhenAsked)
{
    ScriptedPlatform platform;
    int beepsWhenShown = -1;
    platform.SetFailureHandler([&](const std::string&) { beepsWhenShown = platform.beeps(); });

    EXPECT_EQ(platform.ShowMessage("Plain."), MsgAnswer::Ok);
    platform.ShowMessage("Refused.", MsgIcon::Exclamation, MsgButtons::Ok, {.beep = true});
    EXPECT_EQ(beepsWhenShown, 1) << "the beep comes before the box";
    platform.ShowMessage("Reminder.", MsgIcon::None, MsgButtons::YesNo, {.title = "SAVE YOUR WORK REMINDER"});

    ASSERT_EQ(platform.messages().size(), 3u);
    const MessageRequest& plain = platform.messages()[0];
    EXPECT_EQ(plain.title, "Kelvorin");
    EXPECT_EQ(plain.icon, MsgIcon::None);
    EXPECT_EQ(plain.buttons, MsgButtons::Ok);
    EXPECT_EQ(platform.messages()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(platform.messages()[1].title, "Kelvorin");
    EXPECT_EQ(platform.messages()[2].title, "SAVE YOUR WORK REMINDER");
    EXPECT_EQ(platform.messages()[2].buttons, MsgButtons::YesNo);
    EXPECT_EQ(platform.beeps(), 1);
}

// The first dialog starts in the current folder. A chosen file's folder becomes the start folder
// and the current folder, a cancel leaves them as they were, and the bare answer "second" lands in
// that folder and gains the default extension CRI.
TEST_F(QuietPlatform, DialogsOpenWhereTheLastFileWasChosen)
{
    const std::string home = platform.CurrentFolder();
    const std::string jobs = (fs::path(home) / "jobs").string();
    fs::create_directory(jobs);
    const FileDialogRequest save{"Save Beam Criteria As", "*.CRI",
                                 "All Files (*.*)|*.*|Kelvorin Files (*.CRI)|*.CRI|", 2, "CRI", true};

    platform.QueueFileChoice(jobs + "/first.CRI");
    EXPECT_EQ(platform.SaveFileDialog(save), jobs + "/first.CRI");
    platform.QueueFileCancel();
    EXPECT_EQ(platform.OpenFileDialog(save), std::nullopt);
    platform.QueueFileChoice("second");
    EXPECT_EQ(platform.SaveFileDialog(save), jobs + "/second.CRI");

    ASSERT_EQ(platform.fileDialogs().size(), 3u);
    EXPECT_EQ(platform.fileDialogs()[0].startFolder, home);
    EXPECT_EQ(platform.fileDialogs()[1].startFolder, jobs);
    EXPECT_EQ(platform.fileDialogs()[1].kind, FileDialogKind::Open);
    EXPECT_EQ(platform.fileDialogs()[2].startFolder, jobs);
    EXPECT_EQ(platform.CurrentFolder(), jobs) << "the chosen folder becomes current";
    EXPECT_TRUE(complaints.empty());
}

// The start-up form makes the program folder current; the user's files
// still start in the user's own folder.
TEST_F(QuietPlatform, FirstDialogOpensInTheHomeFolderWhateverFolderIsCurrent)
{
    // Even after the program folder is made current, the first dialog starts in HomeFolder().
    const std::string home = platform.HomeFolder();
    ASSERT_TRUE(platform.SetCurrentFolder(platform.ProgramFolder()));
    platform.QueueFileCancel();
    EXPECT_EQ(platform.OpenFileDialog({"Open Data Record", "*.Dat", "", 2, "", false}), std::nullopt);
    ASSERT_EQ(platform.fileDialogs().size(), 1u);
    EXPECT_EQ(platform.fileDialogs()[0].startFolder, home);
    EXPECT_TRUE(complaints.empty());
}

// An Open dialog with nothing queued is cancelled with one complaint; the Open that meets a queued
// Save expectation brings the count to three, and an unqueued print dialog adds a fourth.
TEST_F(QuietPlatform, UnexpectedOrMismatchedDialogsAreReported)
{
    EXPECT_EQ(platform.OpenFileDialog({"Open Data Record", "*.Dat", "", 2, "", false}), std::nullopt);
    platform.ExpectFileDialog({"a.Dat", FileDialogKind::Save, "Save Data Record As"});
    platform.OpenFileDialog({"Open Data Record", "*.Dat", "", 2, "", false});
    EXPECT_EQ(complaints.size(), 3u);
    EXPECT_EQ(platform.PrintDialog({}), std::nullopt);
    EXPECT_EQ(complaints.size(), 4u);
}

// A queued choice is returned and is also applied to the scripted printer, changing its device and
// orientation; a queued nullopt is a cancel and draws no complaint.
TEST_F(QuietPlatform, PrintDialogChoiceIsAppliedToThePrinter)
{
    platform.scriptedPrinter().SetPrinters({"Office", "Plotter"}, "Office");
    platform.QueuePrintChoice(PrintSetup{"Plotter", 3, Orientation::Landscape, ""});
    platform.QueuePrintChoice(std::nullopt);

    const std::optional<PrintSetup> choice = platform.PrintDialog({false, 1, Orientation::Portrait});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->copies, 3);
    EXPECT_EQ(platform.printer().DeviceName(), "Plotter");
    EXPECT_EQ(platform.printer().orientation(), Orientation::Landscape);
    EXPECT_EQ(platform.PrintDialog({}), std::nullopt);
    EXPECT_TRUE(complaints.empty());
}

// A responder answers what nothing queued answers, each box and dialog as it
// comes; the queued answers still go first; its print choice reaches the
// printer as a queued one does.
TEST_F(QuietPlatform, ResponderAnswersWhatNothingQueued)
{
    // The three callbacks answer boxes, file dialogs and the print dialog, in that order.
    // "Queued?" is answered from the queue and never reaches the responder. Retry is not offered
    // by a Yes/No box, so that box gets No with no complaint, and the relative "b.Dat" is resolved
    // against DialogFolder().
    std::vector<std::string> asked;
    platform.scriptedPrinter().SetPrinters({"Office", "Plotter"}, "Office");
    platform.SetResponder({
        [&](const MessageRequest& request) {
            asked.push_back(request.prompt);
            return request.prompt == "Save first?" ? MsgAnswer::Yes : MsgAnswer::Retry;
        },
        [&](FileDialogKind kind, const FileDialogRequest& request, const std::string&) {
            asked.push_back(request.title);
            return kind == FileDialogKind::Save ? std::optional<std::string>("b.Dat") : std::nullopt;
        },
        [&](const PrintDialogRequest&) {
            asked.push_back("print");
            return std::optional<PrintSetup>(PrintSetup{"Plotter", 1, Orientation::Landscape, ""});
        },
    });
    platform.QueueAnswer(MsgAnswer::No);
    EXPECT_EQ(Ask(platform, "Queued?"), MsgAnswer::No);
    EXPECT_EQ(Ask(platform, "Save first?"), MsgAnswer::Yes);
    EXPECT_EQ(Ask(platform, "Retry?"), MsgAnswer::No) << "an answer the box does not offer is its dismiss answer";
    const std::optional<std::string> saved = platform.SaveFileDialog({"Save Data Record As", "", "", 1, "", false});
    EXPECT_EQ(saved, platform.DialogFolder() + "/b.Dat");
    EXPECT_EQ(platform.OpenFileDialog({"Open Data Record", "", "", 1, "", false}), std::nullopt);
    ASSERT_TRUE(platform.PrintDialog({}));
    EXPECT_EQ(platform.printer().DeviceName(), "Plotter");
    EXPECT_EQ(platform.printer().orientation(), Orientation::Landscape);
    EXPECT_EQ(asked, (std::vector<std::string>{"Save first?", "Retry?", "Save Data Record As", "Open Data Record",
                                               "print"}));
    EXPECT_TRUE(complaints.empty());
}

// The second write fails after writing 2 of its 4 bytes. A rename failure set with no count fails
// only the next rename, since the following rename succeeds and replaces c.bin. After that, a
// failed read does not stop FileSize from reporting c.bin's 4 bytes.
TEST(ScriptedFiles, StepsFailWhenToldAndOnlyThen)
{
    ScriptedPlatform platform;
    const Bytes data{1, 2, 3, 4};
    platform.FailFileStep(FileStep::Write, 2);
    EXPECT_TRUE(platform.WriteFile("a.bin", data));
    EXPECT_FALSE(platform.WriteFile("b.bin", data));
    EXPECT_EQ(platform.ReadFile("b.bin"), (Bytes{1, 2})) << "a failed write leaves a part behind";
    EXPECT_TRUE(platform.WriteFile("c.bin", data));

    platform.FailFileStep(FileStep::Rename);
    EXPECT_FALSE(platform.RenameFile("a.bin", "d.bin"));
    EXPECT_TRUE(platform.FileExists("a.bin"));
    EXPECT_TRUE(platform.RenameFile("a.bin", "c.bin")) << "rename replaces the target";
    EXPECT_FALSE(platform.FileExists("a.bin"));

    platform.FailReadsOf(platform.PathOf("c.bin"));
    EXPECT_EQ(platform.ReadFile("c.bin"), std::nullopt);
    EXPECT_EQ(platform.FileSize("c.bin"), 4u);
    EXPECT_TRUE(fs::exists(fs::path(platform.CurrentFolder()) / "c.bin")) << "files are real";
}

// The root is the program folder's parent, and it is gone once the platform leaves the block. A
// missing folder is refused, and a trailing slash is dropped from the folder that is stored.
TEST(ScriptedFolders, ProgramAndCurrentFoldersAreRealAndDistinct)
{
    std::string root;
    {
        ScriptedPlatform platform;
        root = fs::path(platform.ProgramFolder()).parent_path().string();
        EXPECT_TRUE(fs::is_directory(platform.ProgramFolder()));
        EXPECT_NE(platform.CurrentFolder(), platform.ProgramFolder());
        EXPECT_FALSE(platform.SetCurrentFolder("/no/such/folder"));
        EXPECT_TRUE(platform.SetCurrentFolder(platform.ProgramFolder() + "/"));
        EXPECT_EQ(platform.CurrentFolder(), platform.ProgramFolder());
    }
    EXPECT_FALSE(fs::exists(root)) << "the temporary folder goes with the platform";
}

// 23:30 plus 75 minutes is 00:45, and 2024 is a leap year, so 28 February rolls to the 29th; one
// second after 23:59:59 on 31 December starts the next year.
TEST(ScriptedClock, AdvancesAcrossMidnightAndMonthEnd)
{
    ScriptedPlatform platform;
    platform.SetNow({2024, 2, 28, 23, 30, 0});
    platform.Advance(std::chrono::minutes(75));
    const numbers::CalendarTime now = platform.Now();
    EXPECT_EQ(now.year, 2024);
    EXPECT_EQ(now.month, 2);
    EXPECT_EQ(now.day, 29);
    EXPECT_EQ(now.hour, 0);
    EXPECT_EQ(now.minute, 45);

    platform.SetNow({2024, 12, 31, 23, 59, 59});
    platform.Advance(std::chrono::seconds(1));
    EXPECT_EQ(platform.Now().year, 2025);
    EXPECT_EQ(platform.Now().month, 1);
    EXPECT_EQ(platform.Now().day, 1);
    EXPECT_EQ(platform.Now().second, 0);
}

// A failed clipboard write keeps the earlier text, and a failed file-manager launch is not added
// to launchedFolders().
TEST(ScriptedOutside, ClipboardFileManagerBeepAndScreenAreRecorded)
{
    ScriptedPlatform platform;
    EXPECT_EQ(platform.ScreenSizeTwips().width, 28800);
    EXPECT_EQ(platform.ScreenSizeTwips().height, 16200);
    EXPECT_TRUE(platform.SetClipboardText("a\tb\n"));
    EXPECT_EQ(platform.ClipboardText(), "a\tb\n");
    platform.SetClipboardFails(true);
    EXPECT_FALSE(platform.SetClipboardText("lost"));
    EXPECT_EQ(platform.ClipboardText(), "a\tb\n");

    EXPECT_TRUE(platform.LaunchFileManager("/jobs"));
    platform.SetFileManagerFails(true);
    EXPECT_FALSE(platform.LaunchFileManager("/jobs"));
    EXPECT_EQ(platform.launchedFolders(), std::vector<std::string>{"/jobs"});
    platform.Beep();
    EXPECT_EQ(platform.beeps(), 1);
}

}  // namespace
}  // namespace kelvorin::platform
