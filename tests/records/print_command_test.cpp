// "&Print Data Record": the notes question, the printer dialog, copies,
// an unfilled record, the load-and-print end and failures.

#include "record_fixture.h"
#include "records/record_printing.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::PrintedKind;
using records::PrintOutcome;

class PrintCommandTest : public RecordTest {
protected:
    // Each test starts from a 12 ft beam with uniform load 200, handed over by the record's
    // Command1, with the header form Form7 showing.
    void SetUp() override
    {
        RecordTest::SetUp();
        platform.scriptedPrinter().SetPrinters({"Office", "Print to File (PDF)"}, "Office");
        Box("Span", "12");
        Box("UNIF", "200");
        ShowRecord();
        Click("Form6", "Command1");  // hands the beam record over
        ASSERT_TRUE(Showing("Form7"));
    }
    platform::ScriptedPrinter& printer() { return platform.scriptedPrinter(); }
    // Stays Failed if the Run lambda never assigns it.
    PrintOutcome Print()
    {
        PrintOutcome outcome = PrintOutcome::Failed;
        Run([&] { outcome = records::PrintCurrentRecord(app); });
        return outcome;
    }
    // An empty file picks the Office printer; a path picks the PDF printer with that file. Either
    // way it is portrait, queued for the next print dialog.
    void ChoosePrinter(int copies, const std::string& file = "")
    {
        platform.QueuePrintChoice(
            platform::PrintSetup{file.empty() ? "Office" : "Print to File (PDF)", copies,
                                 platform::Orientation::Portrait, file});
    }
    std::size_t Count(PrintedKind kind)
    {
        std::size_t n = 0;
        for (const auto& item : printer().log()) n += item.kind == kind ? 1 : 0;
        return n;
    }
    // Counts items of any kind with that exact text.
    std::size_t CountText(const std::string& text)
    {
        std::size_t n = 0;
        for (const auto& item : printer().log()) n += item.text == text ? 1 : 0;
        return n;
    }
};

TEST_F(PrintCommandTest, ThreeCopiesToAPrinterAreThreeDocumentsWithTheDiagram)
{
    ChoosePrinter(3);
    EXPECT_EQ(Print(), PrintOutcome::Printed);
    // Each copy to a printer is its own document, so there are three EndDocs and no NewPage.
    // Afterwards the header form, diagram form and print panel are all gone.
    EXPECT_EQ(Count(PrintedKind::EndDoc), 3u);
    EXPECT_EQ(Count(PrintedKind::NewPage), 0u);
    EXPECT_EQ(CountText("R1 = 1250"), 3u);  // the diagram's reaction, once a page
    EXPECT_FALSE(Showing("Form7"));
    EXPECT_FALSE(Loaded("Form11"));
    EXPECT_FALSE(Visible("Label133Missing"));
    EXPECT_FALSE(Form("Form7").Ctl("PrintPanel").Visible());
}

TEST_F(PrintCommandTest, CopiesToAFileArePagesOfThatFile)
{
    ChoosePrinter(3, "/tmp/record.pdf");
    EXPECT_EQ(Print(), PrintOutcome::Printed);
    // Three copies to a file are one document of three pages, so two NewPages.
    EXPECT_EQ(Count(PrintedKind::NewPage), 2u);
    EXPECT_EQ(Count(PrintedKind::EndDoc), 1u);
}

TEST_F(PrintCommandTest, HeaderBoxesGoIntoTheRecordLabels)
{
    Run([&] {
        forms::Form& header = Form("Form7");
        header.Ctl("Heading1").SetText("ACME");
        header.Ctl("Text1").SetText("Smith");
        header.Ctl("Text2").SetText("Garage header");
        header.Ctl("Text3").SetText("");
        header.Ctl("Initialbox").SetText("");
        header.Ctl("Datebox").SetText("3/05/25");
    });
    ChoosePrinter(1);
    EXPECT_EQ(Print(), PrintOutcome::Printed);
    // Printed as the boxes stand; the ID and initials print nothing.
    for (const char* text : {"ACME", "Smith", "Garage header", "Date: 3/05/25"}) {
        EXPECT_EQ(CountText(text), 1u) << text;
    }
    EXPECT_EQ(CountText("Prepared by: "), 0u);
    // Text2 is also copied into the criteria form's Descrip.
    EXPECT_EQ(Criteria().Ctl("Descrip").Text(), "Garage header");
}

TEST_F(PrintCommandTest, TheNotesQuestion)
{
    // No note anywhere: no question, the flag as it was.
    app.notes.print_notes_flag = -1;
    ChoosePrinter(1);
    EXPECT_EQ(Print(), PrintOutcome::Printed);
    EXPECT_EQ(app.notes.print_notes_flag, -1);

    app.notes.note_lines[2] = "Use 3 rows of 16d nails";
    struct Case {
        MsgAnswer answer;
        std::int16_t flag;
        PrintOutcome outcome;
    };
    const Case cases[] = {{MsgAnswer::Yes, -1, PrintOutcome::Printed},
                          {MsgAnswer::No, 0, PrintOutcome::Printed},
                          {MsgAnswer::Cancel, 0, PrintOutcome::Cancelled}};
    // Form7 is shown again each round because a finished print hides it. Cancel queues no printer
    // choice and leaves the flag 0.
    for (const Case& c : cases) {
        Run([&] { Form("Form7").Show(); });
        platform.ExpectMessage({c.answer, "There are currently notes on the Note Clipboard.", "Kelvorin",
                                platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel});
        if (c.outcome == PrintOutcome::Printed) ChoosePrinter(1);
        printer().ClearLog();
        EXPECT_EQ(Print(), c.outcome);
        EXPECT_EQ(app.notes.print_notes_flag, c.flag);
    }
    // The log was cleared before the Cancel round, so only its output would remain.
    EXPECT_TRUE(printer().log().empty());  // Cancel printed nothing
}

TEST_F(PrintCommandTest, NotesOnACalculatedBeamWithoutTheDiagramPrintBelowTheRecord)
{
    app.notes.note_lines[0] = "Bolted connection";
    Run([&] { Form("Form7").Ctl("LoadDiagram").SetValue(std::int16_t{0}); });
    // Answers the notes question with Yes.
    platform.QueueAnswer(MsgAnswer::Yes);
    ChoosePrinter(1);
    EXPECT_EQ(Print(), PrintOutcome::Printed);
    EXPECT_EQ(CountText("Notes"), 1u);
    EXPECT_EQ(CountText("Bolted connection"), 1u);
}

// A record form that still shows its design span caption holds no record:
// it is refused before the notes question and the printer dialog.
TEST_F(PrintCommandTest, AnUnfilledRecordPrintsNothing)
{
    // Setting Label61's caption back to its own name makes the form look as it does from its
    // design.
    Run([&] { Record().Ctl("Label61").SetCaption("Label61"); });
    app.notes.note_lines[0] = "Bolted connection";
    platform.ExpectMessage({MsgAnswer::Ok, "There is no data on the data record.", "Kelvorin", platform::MsgIcon::None,
                            platform::MsgButtons::Ok});
    EXPECT_EQ(Print(), PrintOutcome::Failed);
    EXPECT_EQ(LastMessage().prompt, "There is no data on the data record.");
    EXPECT_TRUE(platform.printDialogs().empty());
    EXPECT_TRUE(printer().log().empty());
    EXPECT_TRUE(Showing("Form7"));
}

TEST_F(PrintCommandTest, ACancelledDialogIsTheFailureMessage)
{
    // std::nullopt stands for a dismissed print dialog.
    platform.QueuePrintChoice(std::nullopt);
    platform.ExpectMessage({MsgAnswer::Ok, "The data record printing was cancelled", {}, {}, {}});
    EXPECT_EQ(Print(), PrintOutcome::Failed);
    EXPECT_TRUE(Showing("Form7"));
}

TEST_F(PrintCommandTest, AFailureAbandonsThePageAndPrintsNoFurtherCopy)
{
    struct Case {
        platform::PrinterStep step;
        int nth;
        const char* message;
    };
    // Each failure is hit during the first of two copies. Only a label failure adds the second
    // message.
    const Case cases[] = {
        {platform::PrinterStep::Print, 10, "Error printing Draw-Lable Procedure."},
        {platform::PrinterStep::Line, 3, "Error at the Print Form 2 procedure."},  // a diagram support
        {platform::PrinterStep::EndDoc, 1, "The data record printing was cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Run([&] { Form("Form7").Show(); });
        printer().ClearLog();
        ChoosePrinter(2);
        printer().FailStep(c.step, c.nth);
        platform.ExpectMessage({MsgAnswer::Ok, c.message, {}, {}, {}});
        if (c.step == platform::PrinterStep::Print) {
            platform.ExpectMessage({MsgAnswer::Ok, "Unable to print the DataRecord.", {}, {}, {}});
        }
        EXPECT_EQ(Print(), PrintOutcome::Failed);
        // The failed document is killed once and none is ended, so the second copy never starts.
        EXPECT_EQ(Count(PrintedKind::KillDoc), 1u);
        EXPECT_EQ(Count(PrintedKind::EndDoc), 0u);
        EXPECT_TRUE(Showing("Form7"));
        EXPECT_FALSE(Form("Form7").Ctl("PrintPanel").Visible());
    }
}

TEST_F(PrintCommandTest, LoadAndPrintEndsOnTheCriteriaForm)
{
    // Load and Print's record hands itself over again, hidden, in that mode.
    app.session.load_and_print_flag = -1;
    Click("Form6", "Command1");
    ASSERT_FALSE(Showing("Form6"));
    ChoosePrinter(1);
    EXPECT_EQ(Print(), PrintOutcome::Printed);
    EXPECT_FALSE(Showing("Form7"));
    EXPECT_TRUE(Showing("Form1"));
}

TEST_F(PrintCommandTest, LandscapePrintsPortraitAfterItsMessage)
{
    platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Landscape, ""});
    platform.ExpectMessage({MsgAnswer::Ok, "If you'd like to reset your default printer orientation to Landscape",
                            "Kelvorin", platform::MsgIcon::None, platform::MsgButtons::Ok});
    EXPECT_EQ(Print(), PrintOutcome::Printed);
    // The landscape choice only draws the message; printing happens in portrait.
    EXPECT_EQ(printer().orientation(), platform::Orientation::Portrait);
}

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

TEST_F(PrintCommandTest, TheDiagramIsLaidOutAtPrintTimeWithTheNotes)
{
    // Loads Form11 while there are still no notes.
    Run([&] { Form("Form11"); });  // laid out earlier, without notes
    app.notes.note_lines[0] = "Bolted connection";
    platform.QueueAnswer(MsgAnswer::Yes);
    ChoosePrinter(1);
    EXPECT_EQ(Print(), PrintOutcome::Printed);
    // The notes appear once, on the diagram with its reaction, so the diagram was laid out again
    // at print time.
    EXPECT_EQ(CountText("Notes"), 1u);  // on the diagram, not below the record
    EXPECT_EQ(CountText("Bolted connection"), 1u);
    EXPECT_EQ(CountText("R1 = 1250"), 1u);
}

}  // namespace
}  // namespace kelvorin::testing
