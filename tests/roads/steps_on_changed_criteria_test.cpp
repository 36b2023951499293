// A test report left open behind the data record, the record saved from
// the report header with Yes to going to the criteria form, the criteria
// changed there and the report reached again by the record's "<- &Back":
// its size steps, like "OK Test", test a member only on criteria "OK
// Calculate" accepted and nobody changed since. Otherwise they ask for "OK
// Calculate", bring the criteria form to the front and leave the report as
// it was. The custom values form's "OK Calc", a size search, follows the
// same rule. The data record left open shows the beam it was filled for
// whenever it comes to the front again.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr const char* kNoLiveLoads = "Attention:  No live loads have been entered";
constexpr const char* kCalculateFirst =
    "The criteria on Criteria Form1 have changed since they were last calculated.  Please click 'OK Calculate' "
    "on Criteria Form1, then test the member again.";

class StepsOnChangedCriteria : public RoadFixture {
protected:
    // The record on screen: "&Print", the header's "&Save Data Record",
    // Yes to going to the criteria form; the record stays open behind it.
    void SaveWithYes()
    {
        ASSERT_TRUE(Showing("Form6")) << "the data record is not showing";
        Click("Form6", "Command1");
        platform.QueueFileChoice("left.Dat");
        Expect("The Data Record has been saved as");
        Expect("Would you like to now go to Form 1 to save the Criteria for this beam?", MsgAnswer::Yes);
        Click("Form7", "Command1");
        ASSERT_TRUE(Showing("Form1"));
        ASSERT_TRUE(Showing("Form6")) << "the record did not stay open";
    }

    // Span 14, Uniform Load (LL+DL) 100, "OK Calculate"; 2x 12 HF #1
    // tested and selected; the record saved with Yes.
    void SawnRecordLeftOpen()
    {
        Enter("Form1", "Span", "14");
        Enter("Form1", "UNIF", "100");
        Expect(kNoLiveLoads);
        Click("Form1", "CmdOK");
        PickDepth("2x", "12", "HF #1");
        Click("Form3", "CmdOK");
        ASSERT_TRUE(Showing("Form5"));
        SelectMember();
        SaveWithYes();
    }

    // Every caption of the data record form, by control and index.
    std::map<std::string, std::string> RecordCaptions()
    {
        std::map<std::string, std::string> captions;
        for (const forms::Control* control : Form("Form6").Controls()) {
            captions[control->Name() + "(" + std::to_string(control->Index()) + ")"] = control->Caption();
        }
        return captions;
    }

    void BackToReport()
    {
        Click("Form6", "backmnu");
        ASSERT_TRUE(Showing("Form5")) << "\"<- &Back\" did not show the report";
    }

    // The step refused: the message, the criteria form in front, the
    // report and the member's size as they were.
    void ExpectRefused(const char* button, const std::map<std::string, std::string>& report,
                       const std::string& breadth, const std::string& depth)
    {
        ASSERT_TRUE(Ctl("Form5", button).Enabled()) << button << " is greyed";
        Expect(kCalculateFirst);
        Click("Form5", button);
        EXPECT_EQ(Differences(Captions("Form5"), report), "") << "the report changed";
        EXPECT_EQ(app().forms().ActiveForm(), &Form("Form1")) << "the criteria form is not in front";
        EXPECT_EQ(Ctl("Form3", "Text1").Text(), breadth);
        EXPECT_EQ(Ctl("Form3", "Text2").Text(), depth);
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }
};

// Span 24 typed and not calculated: "Depth +" once tested a 2x 14 with the
// 14 ft beam's reactions beside the 24 ft beam's deflection limit.
TEST_F(StepsOnChangedCriteria, SawnStepsAskForOkCalculate)
{
    for (const char* button : {"CmdNextSize", "CmdNextSizeDn", "CmdNextWidth"}) {
        SCOPED_TRACE(button);
        NewProgram();
        SawnRecordLeftOpen();
        Enter("Form1", "Span", "24");
        BackToReport();
        ASSERT_EQ(Caption("Form5", "DisplayChoice"), "2x 12  HF #1");
        ExpectRefused(button, Captions("Form5"), "2x", "12");
    }
}

// Span 24, Uniform 400, the deflection limits' "<>" seven times, a glulam
// tested and selected; then the limits' "<>" once more and 1.6 in the third
// live point load with no location: a step once ended in the
// deflection step's error trap.
TEST_F(StepsOnChangedCriteria, GlulamStepAsksForOkCalculate)
{
    Enter("Form1", "Span", "24");
    Enter("Form1", "UNIF", "400");
    for (int i = 0; i < 7; ++i) Click("Form1", "Dadj");
    Expect(kNoLiveLoads);
    Click("Form1", "CmdOK");
    ASSERT_TRUE(Showing("Form3"));
    for (std::int16_t cell = 24; cell < 34 && Ctl("Form3", "Text1").Text().empty(); ++cell) {
        if (!Caption("Form3", "ht", cell).empty()) Click("Form3", "ht", cell);
    }
    const std::string breadth = Ctl("Form3", "Text1").Text();
    const std::string depth = Ctl("Form3", "Text2").Text();
    ASSERT_NE(Ctl("Form3", "Text3").Text().find("GLB"), std::string::npos) << Ctl("Form3", "Text3").Text();
    Click("Form3", "CmdOK");
    ASSERT_TRUE(Showing("Form5"));
    SelectMember();
    SaveWithYes();
    Click("Form1", "Dadj");
    Enter("Form1", "LPT", "1.6", 2);
    BackToReport();
    ExpectRefused("CmdNextSize", Captions("Form5"), breadth, depth);
}

// An SCL member's "Depth +" on a span typed and not calculated.
TEST_F(StepsOnChangedCriteria, SclStepAsksForOkCalculate)
{
    WalkToRecord(Road::SclVersaLam);
    SaveWithYes();
    Enter("Form1", "Span", "20");
    BackToReport();
    const std::string member = Caption("Form5", "DisplayChoice");
    const std::string depth = Ctl("Form2", "Text7").Text();
    ASSERT_TRUE(Ctl("Form5", "CmdNextSize").Enabled());
    Expect(kCalculateFirst);
    Click("Form5", "CmdNextSize");
    EXPECT_EQ(Caption("Form5", "DisplayChoice"), member);
    EXPECT_EQ(Ctl("Form2", "Text7").Text(), depth);
    EXPECT_EQ(app().forms().ActiveForm(), &Form("Form1"));
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The custom values form's "OK Calc" left on screen beside criteria typed
// and not calculated: no size search, no report.
TEST_F(StepsOnChangedCriteria, CustomOkCalcAsksForOkCalculate)
{
    WalkToRecord(Road::CustomWood);
    SaveWithYes();
    Click("Form1", "CmdOK");
    ASSERT_TRUE(Showing("Form2") || Showing("Form3"));
    Click("Form6", "MnuCriteria");
    ASSERT_TRUE(Showing("Form1"));
    ASSERT_TRUE(Showing("Form2")) << "the custom values form did not stay open";
    Enter("Form1", "Span", "24");
    Click("Form2", "Roundoption");
    Enter("Form2", "Diam", "10");
    Enter("Form2", "Text5", "Custom round");
    Expect(kCalculateFirst);
    Click("Form2", "CmdEnterValues");
    EXPECT_FALSE(Showing("Form5")) << "a round timber tested on criteria \"OK Calculate\" never took";
    EXPECT_EQ(app().forms().ActiveForm(), &Form("Form1"));
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The record left open, another beam calculated ("OK Calculate" sizes the
// quick-pick cells, each a full member check) and maybe a cell picked
// without "OK Test", or an "OK Test" refused for want of a breadth: the
// report reached again by the record's "<- &Back" once named the selection
// form's member (or none) beside the last cell check's figures, or zeros.
// It shows the 2x 12 it was made for, every caption as it was: 2x 12 is
// 1.5 by 11.25 in, S = 1.5 x 11.25^2 / 6 = 31.64 in3; its self weight
// 1.5 x 11.25 x 0.243 = 4.10 plf, so R1 = R2 = (100 + 4.10) x 14 / 2 =
// 729 lb.
TEST_F(StepsOnChangedCriteria, ReportReachedAgainAfterAnotherBeamWasCalculatedShowsItsOwnMember)
{
    enum class Then { Nothing, CellPicked, TestRefused };
    for (const Then then : {Then::Nothing, Then::CellPicked, Then::TestRefused}) {
        SCOPED_TRACE(static_cast<int>(then));
        NewProgram();
        SawnRecordLeftOpen();
        const std::map<std::string, std::string> report = Captions("Form5");
        Enter("Form1", "Span", "8");
        Enter("Form1", "UNIF", "200");
        Expect(kNoLiveLoads);
        Click("Form1", "CmdOK");
        ASSERT_TRUE(Showing("Form3"));
        if (then == Then::CellPicked) PickDepth("(3) 2x", "6", "HF #1");
        if (then == Then::TestRefused) {
            Enter("Form3", "Text1", "");
            Expect("Please enter a valid numeric BREADTH in the same format as shown on the 'quick pick' button");
            Click("Form3", "CmdOK");
        }
        BackToReport();
        EXPECT_EQ(Caption("Form5", "DisplayChoice"), "2x 12  HF #1");
        EXPECT_EQ(Caption("Form5", "SectionProp"), "31.64");
        EXPECT_EQ(Caption("Form5", "Label10"), "Reactions: R1 TL = 729   R2 TL = 729");
        EXPECT_EQ(Differences(Captions("Form5"), report), "") << "the report took figures of another member";
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }
}

// The record left open behind the criteria form is given the focus again
// (a click on it, its "&Print") after the criteria changed: it shows the
// 2x 12 over 14 ft it was filled for, every caption as it was, whatever
// the criteria form now holds or a later "OK Calculate" computed.
TEST_F(StepsOnChangedCriteria, RecordLeftOpenShowsItsOwnBeamWhenActivatedAgain)
{
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"span typed, not calculated", [&] { Enter("Form1", "Span", "24"); }},
        {"incised ticked", [&] { Click("Form1", "Incised"); }},
        {"a 24 ft beam calculated",
         [&] {
             Enter("Form1", "Span", "24");
             Expect(kNoLiveLoads);
             Click("Form1", "CmdOK");
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        NewProgram();
        SawnRecordLeftOpen();
        const std::map<std::string, std::string> before = RecordCaptions();
        ASSERT_EQ(Caption("Form6", "Label61"), "14.0");
        make();
        forms::user::ActivateWindow(Form("Form6"));
        ASSERT_EQ(app().forms().ActiveForm(), &Form("Form6"));
        EXPECT_EQ(Caption("Form6", "Label61"), "14.0");
        EXPECT_EQ(RecordCaptions(), before) << "the record took figures or conditions of no beam";
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }
}

// The report left open beside the criteria form, where a beam of 24 ft is
// calculated: the selection form's search checks its sizes. Given the focus
// again, the report keeps the 2x 12 it showed over 14 ft (it once refilled
// with no member over the last size searched), and its "OK  Select Member"
// asks for the member to be tested again rather than filling a record.
TEST_F(StepsOnChangedCriteria, ReportLeftOpenKeepsItsMemberAfterANewBeamIsCalculated)
{
    SawnRecordLeftOpen();
    BackToReport();
    const std::map<std::string, std::string> report = Captions("Form5");
    ASSERT_EQ(Caption("Form5", "DisplayChoice"), "2x 12  HF #1");
    Enter("Form1", "Span", "24");
    Expect(kNoLiveLoads);
    Click("Form1", "CmdOK");
    ASSERT_TRUE(Showing("Form3")) << "the selection form did not show the new beam";

    forms::user::ActivateWindow(Form("Form5"));
    ASSERT_EQ(app().forms().ActiveForm(), &Form("Form5"));
    EXPECT_EQ(Differences(Captions("Form5"), report), "") << "the report took results of no test of its member";

    Expect("The beam was calculated again or other sizes were checked since this test report was made.");
    Click("Form5", "Command2");
    EXPECT_FALSE(Showing("Form6")) << "a record filled from results that are not the report's";
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// An edition chosen on the default settings form left open after "OK
// Calculate" is in force at once, while the criteria form still names the
// edition the grid was sized under: "OK Test" asks for "OK Calculate"
// again, and the criteria form brought back names the edition in force.
TEST_F(StepsOnChangedCriteria, AnEditionChosenAfterOkCalculateAsksForItAgain)
{
    Click("Form1", "mnudefaultSet");
    ASSERT_TRUE(Showing("Form13"));
    Enter("Form1", "Span", "14");
    Enter("Form1", "UNIF", "100");
    Expect(kNoLiveLoads);
    Click("Form1", "CmdOK");
    ASSERT_TRUE(Showing("Form3"));
    ASSERT_NE(Form("Form1").Caption().find("NDS 2018"), std::string::npos) << Form("Form1").Caption();
    Click("Form13", "OptionNDS05");
    Expect(kCalculateFirst);
    PickCell(0, 24);
    EXPECT_FALSE(Showing("Form5")) << "a member tested under an edition its beam was not calculated under";
    ASSERT_TRUE(Showing("Form1"));
    EXPECT_NE(Form("Form1").Caption().find("NDS 2005"), std::string::npos) << Form("Form1").Caption();
    Expect(kNoLiveLoads);
    Click("Form1", "CmdOK");
    PickCell(0, 24);
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

}  // namespace
}  // namespace kelvorin::testing
