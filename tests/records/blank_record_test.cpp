// Print, save and copy of the beam data record: a form that no fill and no
// load has written holds no record, and each command says so and does
// nothing else; a filled record and a record loaded from its file go out
// as before.

#include <vector>

#include "record_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kNoData = "There is no data on the data record.";
constexpr const char* kEarlierClipboard = "text another program copied";

// A command as the user gives it: a menu item or button of the record
// form, then, for print and save, one of the report header form.
struct RecordCommand {
    const char* name;
    const char* on_record;
    const char* on_header;  // nullptr: the record form's command alone
};

const RecordCommand kCommands[] = {
    {"Print menu", "MnuPrint", "CmdPrint"},
    {"Print button", "Command1", "CmdPrint"},
    {"Save Data Record button", "MnuSaveData", "Command1"},
    {"Save Record menu", "MnuSaveData", "MnuSaveRec"},
    {"Copy to Clipboard", "MnuCopyClip", nullptr},
};

class BlankRecordTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        Box("Span", "12");  // the load diagram printed with the record
        Box("UNIF", "200");
        platform.scriptedPrinter().SetPrinters({"Office"}, "Office");
        ASSERT_TRUE(platform.SetClipboardText(kEarlierClipboard));
    }

    void Give(const RecordCommand& command)
    {
        Click("Form6", command.on_record);
        if (command.on_header != nullptr) Click("Form7", command.on_header);
    }

    // The record form as "&DataRecord" shows it before any beam: keep mode
    // on a form just loaded.
    void ShowBlankRecord()
    {
        app.session.report_shown_flag = 0;
        Run([&] { Record().Show(); });
    }
};

TEST_F(BlankRecordTest, EveryCommandOnABlankRecordSaysSoAndDoesNothingElse)
{
    Box("Proj", "Smith Residence");
    for (const RecordCommand& command : kCommands) {
        SCOPED_TRACE(command.name);
        ShowBlankRecord();
        ASSERT_EQ(Label("Label61"), "Label61");
        const std::size_t shownBefore = platform.messages().size();
        const std::size_t copiesBefore = platform.clipboardHistory().size();
        platform.ExpectMessage({MsgAnswer::Ok, kNoData, "Kelvorin", MsgIcon::None, MsgButtons::Ok});
        Give(command);
        ASSERT_EQ(platform.messages().size(), shownBefore + 1);
        EXPECT_EQ(LastMessage().prompt, kNoData);
        // Nothing asked, printed, written or copied; the form keeps its
        // design captions and the criteria form its boxes.
        EXPECT_TRUE(platform.printDialogs().empty());
        EXPECT_TRUE(platform.scriptedPrinter().log().empty());
        EXPECT_TRUE(platform.fileDialogs().empty());
        EXPECT_EQ(platform.ClipboardText(), kEarlierClipboard);
        EXPECT_EQ(platform.clipboardHistory().size(), copiesBefore);
        EXPECT_EQ(Label("Label61"), "Label61");
        EXPECT_EQ(Label("Label4"), "");
        EXPECT_EQ(Label("Label1"), "");
        EXPECT_EQ(Criteria().Ctl("Proj").Text(), "Smith Residence");
        Run([&] {
            Criteria().Show();
            if (Showing("Form7")) Form("Form7").Hide();
            Record().Unload();
        });
    }
}

// The same commands on the fixture's 12 ft beam once filled, and on that
// record saved and loaded back into a new record form, each carry it out.
TEST_F(BlankRecordTest, AFilledAndALoadedRecordStillGoOut)
{
    ShowRecord();
    ASSERT_EQ(Label("Label61"), "12.0");
    const auto carryOut = [&](const RecordCommand& command, const std::string& file) {
        SCOPED_TRACE(command.name);
        const std::string on_header = command.on_header == nullptr ? "" : command.on_header;
        if (on_header == "CmdPrint") {
            platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
        } else if (on_header == "Command1" || on_header == "MnuSaveRec") {
            platform.QueueFileChoice(file);
            platform.ExpectMessage({MsgAnswer::Ok, "The Data Record has been saved as"});
            if (on_header == "Command1") platform.QueueAnswer(MsgAnswer::No);  // go to Form 1 to save the criteria?
        } else {
            platform.ExpectMessage({MsgAnswer::Ok, "Your Beam Data Record has been saved to the Windows Clipboard."});
        }
        platform.scriptedPrinter().ClearLog();
        Give(command);
        if (on_header == "CmdPrint") {
            EXPECT_FALSE(platform.scriptedPrinter().log().empty());
            EXPECT_EQ(platform.scriptedPrinter().log().back().kind, platform::PrintedKind::EndDoc);
        } else if (!on_header.empty()) {
            EXPECT_EQ(platform.FileSize(platform.PathOf(file)), std::optional<std::uintmax_t>(4811));
        } else {
            // Line 14 of the copy: "Data", the span caption and the span.
            EXPECT_NE(platform.ClipboardText().find("Data\tBeam Span\t12.0\t"), std::string::npos);
        }
        Run([&] {
            if (Showing("Form7")) Form("Form7").Hide();
            Record().Show();
        });
    };
    for (const RecordCommand& command : kCommands) carryOut(command, "filled.Dat");

    // "&New" unloads the record form; its "&Load Data Record..." reads the
    // saved record into the new one.
    Run([&] {
        Criteria().Show();
        Record().Unload();
    });
    ShowBlankRecord();
    platform.QueueFileChoice("filled.Dat");
    Click("Form6", "MnuOpenData");
    ASSERT_EQ(Label("Label61"), "12.0");
    for (const RecordCommand& command : kCommands) carryOut(command, "loaded.Dat");
}

}  // namespace
}  // namespace kelvorin::testing
