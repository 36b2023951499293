// The data record prints with its own beam's load diagram or with none.
// The diagram is drawn from the criteria form, which the user can reach
// while the record stays open behind it ("Yes" to go to Form 1 after a
// save): a record loaded from its file prints without a diagram whatever
// "OK Calculate" did since, and a calculated record prints its diagram
// only while the criteria form holds the beam it was calculated for.

#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

// A 16 ft beam of 100 plf, 50 of it live.
Beam Beam16()
{
    Beam beam;
    beam.length = "16";
    beam.total = "100";
    beam.live = "50";
    return beam;
}

class RecordDiagram : public RoadFixture {
protected:
    // The record's "&Print", the header's "&Save Data Record" under a name,
    // Yes to go to Form 1: the record stays open behind the criteria form.
    void SaveAndGoToCriteria()
    {
        Click("Form6", "Command1");
        ASSERT_TRUE(Showing("Form7"));
        platform.QueueFileChoice("kept.Dat");
        Expect("The Data Record has been saved as");
        Expect("Would you like to now go to Form 1 to save the Criteria for this beam?", MsgAnswer::Yes);
        Click("Form7", "Command1");
        ASSERT_TRUE(Showing("Form1"));
        ASSERT_TRUE(Showing("Form6"));
    }

    // The record's File > "&Print...", then "&Print Data Record": what was
    // printed, and whether the header offered the diagram.
    struct Printout {
        std::string page;
        bool diagram_ticked = false;
        bool diagram_enabled = false;
    };
    Printout PrintFromRecord()
    {
        Click("Form6", "MnuPrint");
        Printout printout;
        printout.diagram_ticked = Ctl("Form7", "LoadDiagram").Value() != 0;
        printout.diagram_enabled = Ctl("Form7", "LoadDiagram").Enabled();
        const std::size_t from = platform.scriptedPrinter().PrintedTexts().size();
        platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
        Click("Form7", "CmdPrint");
        const std::vector<std::string> texts = platform.scriptedPrinter().PrintedTexts();
        for (std::size_t i = from; i < texts.size(); ++i) printout.page += texts[i] + "\n";
        return printout;
    }

    static bool Holds(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }

    void ExpectNoDiagram(const Printout& printout, const std::string& member)
    {
        EXPECT_FALSE(printout.diagram_ticked) << "the header offers a diagram";
        EXPECT_FALSE(printout.diagram_enabled) << "the diagram box can be ticked";
        EXPECT_TRUE(Holds(printout.page, member)) << printout.page;
        EXPECT_FALSE(Holds(printout.page, "SPAN =")) << printout.page;
        EXPECT_FALSE(HoldsDesignCaption(printout.page)) << printout.page;
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }

    // The 16 ft beam's record saved as beam16.Dat; a fresh program loads it
    // from the criteria form's "Load Data&Record...".
    std::string LoadSavedRecord()
    {
        NewProgram();
        const Shown shown = WalkToRecord(Road::Sawn, Beam16());
        SaveRecord("beam16.Dat");
        NewProgram();
        LoadDataRecord("beam16.Dat");
        EXPECT_TRUE(Showing("Form6"));
        EXPECT_EQ(Caption("Form6", "Label61"), "16.0");
        return shown.member;
    }
};

// The steps: the loaded 16 ft record, then on the criteria form
// Span 24 and Uniform 400 calculated, or the span left empty and refused.
TEST_F(RecordDiagram, ALoadedRecordPrintsWithoutADiagramAfterAnyCalculation)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "span left empty: refused" : "Span 24, Uniform 400: calculated");
        const std::string member = LoadSavedRecord();
        SaveAndGoToCriteria();
        Enter("Form1", "Span", refused ? "" : "24");
        Enter("Form1", "UNIF", "400");
        Expect(refused ? "Please enter a beam Span" : "No live loads have been entered");
        Click("Form1", "CmdOK");
        if (!refused) {
            ASSERT_TRUE(Showing("Form3")) << "the calculation did not reach the selection form";
        }

        const Printout printout = PrintFromRecord();
        ExpectNoDiagram(printout, member);
        EXPECT_TRUE(Holds(printout.page, "16.0")) << printout.page;
    }
}

// A record just calculated, then the criteria form's File > New (No).
TEST_F(RecordDiagram, ACalculatedRecordPrintsWithoutADiagramAfterANewBeam)
{
    const Shown shown = WalkToRecord(Road::Sawn, Beam16());
    SaveAndGoToCriteria();
    NewBeam();
    ExpectNoDiagram(PrintFromRecord(), shown.member);
}

// The record's own beam on the criteria form: its diagram, also when the
// user went there and back (which gives back the loads as typed, here
// multiplied by the 16 in. spacing for the calculation). A span typed over
// drops the diagram; typed back, it is the record's beam again.
TEST_F(RecordDiagram, ACalculatedRecordPrintsItsOwnDiagram)
{
    EnterBeam(Road::Sawn, Beam16());
    Click("Form1", "Rep");
    Click("Form1", "Ctr16");
    Calculate();
    PickAndTest(Road::Sawn);
    SelectMember();
    const std::string member = Caption("Form6", "Label5");

    Printout printout = PrintFromRecord();
    EXPECT_TRUE(printout.diagram_ticked);
    EXPECT_TRUE(Holds(printout.page, "SPAN = 16 FT")) << printout.page;

    EXPECT_NE(Ctl("Form1", "UNIF").Text(), "100") << "the calculation multiplied the loads";
    RecordToCriteria();
    EXPECT_EQ(Ctl("Form1", "UNIF").Text(), "100") << "the loads as typed";
    Expect("CAUTION:  If you have changed any load");
    Click("Form1", "MnuDataRecord");
    ASSERT_TRUE(Showing("Form6"));
    printout = PrintFromRecord();
    EXPECT_TRUE(printout.diagram_ticked) << "back from the criteria form";
    EXPECT_TRUE(Holds(printout.page, "SPAN = 16 FT")) << printout.page;

    SaveAndGoToCriteria();
    Enter("Form1", "Span", "24");
    ExpectNoDiagram(PrintFromRecord(), member);
    Enter("Form1", "Span", "16");
    printout = PrintFromRecord();
    EXPECT_TRUE(printout.diagram_ticked) << "the span typed back";
    EXPECT_TRUE(Holds(printout.page, "SPAN = 16 FT")) << printout.page;
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The header filled while the criteria form held the record's beam, its
// diagram ticked; then, with the header still open, the criteria form
// changes the beam (another span type, another span). "&Print Data Record"
// asks the criteria form as it runs: the record prints without a diagram
// of another beam, and the header's box says so.
TEST_F(RecordDiagram, TheDiagramIsDecidedWhenThePrintRuns)
{
    for (const bool hipsAndValleys : {true, false}) {
        SCOPED_TRACE(hipsAndValleys ? "hips and valleys chosen" : "span typed over");
        NewProgram();
        const Shown shown = WalkToRecord(Road::Sawn, Beam16());
        SaveAndGoToCriteria();
        Click("Form6", "Command1");
        ASSERT_TRUE(Showing("Form7"));
        ASSERT_TRUE(Ctl("Form7", "LoadDiagram").Value() != 0) << "filled while the record's beam was there";
        if (hipsAndValleys) {
            Click("Form1", "IncButton");
        } else {
            Enter("Form1", "Span", "24");
        }

        const std::size_t from = platform.scriptedPrinter().PrintedTexts().size();
        platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
        Click("Form7", "CmdPrint");
        std::string page;
        const std::vector<std::string> texts = platform.scriptedPrinter().PrintedTexts();
        for (std::size_t i = from; i < texts.size(); ++i) page += texts[i] + "\n";
        EXPECT_TRUE(Holds(page, shown.member)) << page;
        EXPECT_TRUE(Holds(page, "16.0")) << page;
        EXPECT_FALSE(Holds(page, "SPAN =")) << page;
        EXPECT_FALSE(HoldsDesignCaption(page)) << page;
        EXPECT_EQ(Ctl("Form7", "LoadDiagram").Value(), 0) << "the box still offers the diagram";
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }
}

}  // namespace
}  // namespace kelvorin::testing
