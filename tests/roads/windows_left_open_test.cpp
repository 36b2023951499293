// Windows the roads leave on screen, acted on out of the roads' order: the
// data record left open behind the criteria form after "Yes" to the
// criteria question, the lone report header of Load and Print, the default
// settings form left open, the help over a record. Whatever the user does
// there, the program goes on with a window on screen (it ends only after
// its exit question) and shows no form emptied behind the user's back.

#include <map>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr const char* kCriteriaQuestion = "Would you like to now go to Form 1 to save the Criteria for this beam?";
constexpr const char* kNoLiveLoad = "Attention:  No live loads have been entered";

class WindowsLeftOpen : public RoadFixture {
protected:
    // A sawn beam of 14 ft under 100 plf, walked to its record.
    void WalkFourteenFootBeamToRecord()
    {
        Enter("Form1", "Span", "14");
        Enter("Form1", "UNIF", "100");
        Expect(kNoLiveLoad);
        Click("Form1", "CmdOK");
        PickCell(0, 24);
        ASSERT_TRUE(Showing("Form5")) << "the test report is not showing";
        SelectMember();
        ASSERT_TRUE(Showing("Form6")) << "the data record is not showing";
    }

    // The record saved from the report header form, then "Yes" to the
    // criteria question: the criteria form shows, the record stays open
    // behind it.
    void SaveRecordAndGoToCriteria(const std::string& name)
    {
        Click("Form6", "MnuSaveData");
        ASSERT_TRUE(Showing("Form7"));
        platform.QueueFileChoice(name);
        Expect("The Data Record has been saved as");
        Expect(kCriteriaQuestion, MsgAnswer::Yes);
        Click("Form7", "Command1");
        ASSERT_TRUE(Showing("Form1"));
        ASSERT_TRUE(Showing("Form6")) << "the record should stay open behind the criteria form";
    }

    // No design caption on a data record on screen.
    void ExpectNoEmptyRecord()
    {
        if (!Showing("Form6")) return;
        std::string design;
        for (forms::Control* control : Form("Form6").Controls()) {
            if (control->Kind() == forms::ControlKind::Label && IsDesignCaption(control->Caption())) {
                design += " " + control->Name();
            }
        }
        EXPECT_EQ(design, "") << "the data record shows its design captions";
    }

    void ExpectProgramGoesOn()
    {
        EXPECT_FALSE(app().forms().Ended()) << "the program ended without its exit question";
        EXPECT_FALSE(app().forms().VisibleForms().empty());
    }
};

// The record's "&Print" clicked after the overhang option was chosen under
// it (its fill once read the new span type and failed), and again on the
// record loaded from its file: the record keeps its own beam and prints.
TEST_F(WindowsLeftOpen, RecordPrintAfterTheSpanTypeChangedAndTheRecordWasLoadedAgain)
{
    WalkFourteenFootBeamToRecord();
    SaveRecordAndGoToCriteria("fourteen.Dat");
    const std::map<std::string, std::string> before = Captions("Form6");
    Click("Form1", "OHbutton");

    Click("Form6", "Command1");
    EXPECT_TRUE(Showing("Form7")) << "the record kept on screen goes to the report header form";
    EXPECT_TRUE(Captions("Form6") == before) << "the record took the criteria form's new span type";
    Click("Form7", "Command3");

    LoadDataRecord("fourteen.Dat");
    ASSERT_TRUE(Showing("Form6")) << "the saved record did not load";
    Click("Form6", "Command1");
    EXPECT_TRUE(Showing("Form7")) << "the loaded record's Print reaches the report header form";
    ExpectProgramGoesOn();
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// Load and Print leaves the report header form as the only window: its
// "&Close" button, its File > "&Close" and its close box each leave the
// program on the criteria form, the run ended.
class LoadAndPrintHeaderLeft : public WindowsLeftOpen, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadAndPrintHeaderLeft, LeavesTheCriteriaFormOnScreen)
{
    SaveRoadFiles(Road::Sawn, "own.CRI");
    NewProgram();
    platform.ForgetShown();
    platform.QueueFileChoice("own.CRI");
    Click("Form1", "LoadandPrint");
    ASSERT_TRUE(Showing("Form7"));
    ASSERT_EQ(app().forms().VisibleForms().size(), 1u) << "the report header form is the only window";

    const std::string way = GetParam();
    if (way == "close box") {
        forms::user::CloseBox(Form("Form7"));
    } else {
        Click("Form7", way);
    }

    ExpectProgramGoesOn();
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Showing("Form7"));
    EXPECT_EQ(app().session.load_and_print_flag, 0);
    EXPECT_EQ(app().printing.load_and_print_return_flag, 0);
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, LoadAndPrintHeaderLeft, ::testing::Values("Command3", "MnuClose", "close box"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string way = info.param;
                             return way == "close box" ? std::string("CloseBox") : way;
                         });

// The default settings form left open while "OK Calculate" of an SCL beam
// hides the criteria form behind the custom values form: the save sets the
// criteria form's group back to the default one, which closes the custom
// values form, and leaves the criteria form on screen.
TEST_F(WindowsLeftOpen, SaveDefaultsWhileTheCustomValuesFormHidesTheCriteriaForm)
{
    Click("Form1", "mnudefaultSet");
    ASSERT_TRUE(Showing("Form13"));
    forms::user::ChooseItem(Ctl("Form1", "Combo1"), 7);
    Enter("Form1", "Span", "14");
    Enter("Form1", "UNIF", "200");
    Expect(kNoLiveLoad);
    Click("Form1", "CmdOK");
    ASSERT_TRUE(Showing("Form2"));
    ASSERT_FALSE(Showing("Form1"));

    Expect("Your default settings were recorded and are ready for use.");
    Click("Form13", "CmdSave");

    ExpectProgramGoesOn();
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(app().forms().IsLoaded("Form13"));
    EXPECT_EQ(Ctl("Form1", "Combo1").ListIndex(), 0) << "the group of the defaults";
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// "Load and Print..." of criteria that "OK Calculate" refuses (a file saved
// with no span) stops on the criteria form: the run ends there, its flag
// cleared and the caption the form shows outside the run. A column record's
// header, opened afterwards, closes as a column record's: the beam's data
// record, loaded from a file before the run, does not come back over the
// column road.
TEST_F(WindowsLeftOpen, LoadAndPrintRefusedByOkCalculateEndsTheRun)
{
    SaveCriteria("empty.CRI");
    WalkFourteenFootBeamToRecord();
    Click("Form6", "Command1");
    ASSERT_TRUE(Showing("Form7"));
    platform.QueueFileChoice("fourteen.Dat");
    Expect("The Data Record has been saved as");
    Click("Form7", "MnuSaveRec");
    Click("Form6", "MnuCriteria");
    LoadDataRecord("fourteen.Dat");
    ASSERT_TRUE(Showing("Form6")) << "the saved record did not load";
    RecordToCriteria();
    ASSERT_TRUE(Showing("Form1"));
    const std::string caption = Form("Form1").Caption();

    platform.QueueFileChoice("empty.CRI");
    Expect("Please enter a valid numeric value for the beam Span");
    Expect("Please enter a beam Span");
    Click("Form1", "LoadandPrint");

    ASSERT_TRUE(Showing("Form1"));
    EXPECT_EQ(app().session.load_and_print_flag, 0) << "the run is still on";
    EXPECT_EQ(Form("Form1").Caption(), " Kelvorin Criteria Form 1  NDS 2018");
    EXPECT_EQ(Form("Form1").Caption(), caption);

    Click("Form1", "MnuColDesign");
    Click("Form18", "WoodButton");
    Enter("Form18", "cReacText", "40000");
    Enter("Form18", "cHTtext", "12");
    Enter("Form18", "cD1text", "12");
    Enter("Form18", "cD2text", "12");
    Click("Form18", "CmdOK");
    ASSERT_TRUE(Showing("Form20"));
    ASSERT_EQ(Caption("Form20", "ColDep", 3), "8");
    Click("Form20", "ColDep", 3);
    Click("Form20", "CmdColReportOK");
    ASSERT_TRUE(Showing("Form19"));
    Click("Form19", "MnuSave");
    ASSERT_TRUE(Showing("Form7"));
    Click("Form7", "Command3");

    ExpectProgramGoesOn();
    EXPECT_FALSE(Showing("Form7"));
    EXPECT_TRUE(Showing("Form19")) << "the column record the header was opened from";
    EXPECT_FALSE(Showing("Form6")) << "the beam's record came back over the column road";
    ExpectNoEmptyRecord();
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The header's Load and Print close serves the record that Load and Print
// showed, not a column record handed over while a run's flag was left
// standing: "&Close", its menu and "<- &Back" leave the column record on
// screen and show no beam record.
TEST_F(WindowsLeftOpen, ColumnHeaderClosesAsItsOwnWhateverRunWasLeftOn)
{
    for (const char* way : {"Command3", "MnuClose", "backmnu"}) {
        SCOPED_TRACE(way);
        NewProgram();
        Click("Form1", "MnuColDesign");
        Click("Form18", "WoodButton");
        Enter("Form18", "cReacText", "12000");
        Enter("Form18", "cHTtext", "10");
        Enter("Form18", "cD1text", "10");
        Enter("Form18", "cD2text", "10");
        Click("Form18", "CmdOK");
        Click("Form20", "ColDep", 2);
        Click("Form20", "CmdColReportOK");
        ASSERT_TRUE(Showing("Form19"));
        Click("Form19", "MnuPrint");
        ASSERT_TRUE(Showing("Form7"));
        app().session.load_and_print_flag = -1;  // as a run that never ended left it

        Click("Form7", way);

        ExpectProgramGoesOn();
        EXPECT_FALSE(Showing("Form7"));
        EXPECT_TRUE(Showing("Form19"));
        EXPECT_FALSE(app().forms().IsLoaded("Form6")) << "a beam record came up over the column road";
        EXPECT_FALSE(Showing("Form1"));
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }
}

// The report header left open over a beam record loaded from its file,
// while the criteria form calculates another beam into the record form:
// "&Print Data Record" prints the record that stands then, with its own
// identification, not the loaded record's (nor does it write that back
// into the criteria form).
TEST_F(WindowsLeftOpen, HeaderLeftOpenPrintsTheRecordThatStandsWithItsOwnId)
{
    WalkFourteenFootBeamToRecord();
    Click("Form6", "MnuSaveData");
    Enter("Form7", "Text3", "BEAM A");
    platform.QueueFileChoice("a.Dat");
    Expect("The Data Record has been saved as");
    Expect(kCriteriaQuestion, MsgAnswer::Yes);
    Click("Form7", "Command1");
    Click("Form6", "MnuCriteria");
    LoadDataRecord("a.Dat");
    ASSERT_TRUE(Showing("Form6")) << "the saved record did not load";
    Click("Form6", "MnuPrint");
    ASSERT_EQ(Ctl("Form7", "Text3").Text(), "BEAM A");
    RecordToCriteria();
    ASSERT_TRUE(Showing("Form7")) << "the header is left open";

    Enter("Form1", "ID", "BEAM B");
    Enter("Form1", "Span", "10");
    Enter("Form1", "UNIF", "100");
    Expect(kNoLiveLoad);
    Click("Form1", "CmdOK");
    PickCell(0, 24);
    SelectMember();
    ASSERT_TRUE(Showing("Form6"));
    ASSERT_EQ(Caption("Form6", "Label61"), "10.0");

    const std::size_t from = platform.scriptedPrinter().PrintedTexts().size();
    platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
    Click("Form7", "CmdPrint");
    std::string page;
    const std::vector<std::string> texts = platform.scriptedPrinter().PrintedTexts();
    for (std::size_t i = from; i < texts.size(); ++i) page += texts[i] + "\n";
    EXPECT_NE(page.find("10.0"), std::string::npos) << page;
    EXPECT_NE(page.find("BEAM B"), std::string::npos) << page;
    EXPECT_EQ(page.find("BEAM A"), std::string::npos) << page;
    EXPECT_EQ(Ctl("Form1", "ID").Text(), "BEAM B");
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The default settings form left open while a steel column record's report
// header is open: the save sets the criteria form's group back to the
// default one, which unloads the steel column record. The header goes with
// its record, and the criteria form is left on screen, not a lone header
// whose "&Close" would end the program.
TEST_F(WindowsLeftOpen, SaveDefaultsThatUnloadsTheColumnRecordOfAnOpenHeader)
{
    Click("Form1", "mnudefaultSet");
    ASSERT_TRUE(Showing("Form13"));
    forms::user::ChooseItem(Ctl("Form1", "Combo1"), 7);
    Click("Form1", "MnuColDesign");
    Click("Form18", "SteelButton");
    Enter("Form18", "cReacText", "4000");
    Enter("Form18", "cHTtext", "8");
    Enter("Form18", "cD1text", "8");
    Click("Form18", "CmdOK");
    ASSERT_TRUE(Showing("Form10"));
    ASSERT_EQ(Caption("Form10", "TubeCol", 1), "4 x 4 x 1/4");
    Click("Form10", "TubeCol", 1);
    Click("Form10", "PrintPreviewbutton");
    ASSERT_TRUE(Showing("Form23"));
    Click("Form23", "MnuSaveStlCol");
    ASSERT_TRUE(Showing("Form7"));

    Expect("Your default settings were recorded and are ready for use.");
    Click("Form13", "CmdSave");

    ExpectProgramGoesOn();
    EXPECT_FALSE(app().forms().IsLoaded("Form23")) << "the group of the defaults unloads the record";
    EXPECT_FALSE(Showing("Form7")) << "the report header outlived its record";
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// Likewise a beam record's header, when the defaults name the steel group,
// which unloads the beam's record forms.
TEST_F(WindowsLeftOpen, SaveDefaultsOfTheSteelGroupUnderABeamRecordsHeader)
{
    Click("Form1", "mnudefaultSet");
    ASSERT_TRUE(Showing("Form13"));
    forms::user::ChooseItem(Ctl("Form13", "DefCombo"), 9);
    WalkFourteenFootBeamToRecord();
    Click("Form6", "MnuPrint");
    ASSERT_TRUE(Showing("Form7"));

    Expect("Your default settings were recorded and are ready for use.");
    Click("Form13", "CmdSave");

    ExpectProgramGoesOn();
    EXPECT_FALSE(app().forms().IsLoaded("Form6")) << "the steel group unloads the record";
    EXPECT_FALSE(Showing("Form7")) << "the report header outlived its record";
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// Help opened from the record (calculated, or loaded from its file), whose
// group is changed on the criteria form meanwhile (which unloads the
// record): "E&xit Help" goes to the criteria form, not to a record loaded
// afresh, refilled from whatever the criteria form holds now or showing its
// design captions.
class HelpOverARecord : public WindowsLeftOpen, public ::testing::WithParamInterface<bool> {};

TEST_P(HelpOverARecord, ExitAfterTheRecordWasUnloadedBehindItShowsTheCriteriaForm)
{
    WalkFourteenFootBeamToRecord();
    SaveRecordAndGoToCriteria("fourteen.Dat");
    if (GetParam()) {
        NewProgram();
        LoadDataRecord("fourteen.Dat");
        ASSERT_TRUE(Showing("Form6")) << "the saved record did not load";
        SaveRecordAndGoToCriteria("again.Dat");
    }
    Click("Form6", "MnuHelp");
    ASSERT_TRUE(Showing("Form12"));
    ASSERT_FALSE(Showing("Form6"));
    forms::user::ChooseItem(Ctl("Form1", "Combo1"), 9);
    ASSERT_FALSE(app().forms().IsLoaded("Form6")) << "the steel group unloads the record";

    Click("Form12", "mnuHelpexit");

    ExpectProgramGoesOn();
    ExpectNoEmptyRecord();
    EXPECT_FALSE(app().forms().IsLoaded("Form6")) << "the record came back, loaded afresh";
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(app().forms().IsLoaded("Form12"));
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

INSTANTIATE_TEST_SUITE_P(CalculatedOrLoaded, HelpOverARecord, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "LoadedFromItsFile" : "Calculated");
                         });

}  // namespace
}  // namespace kelvorin::testing
