// Walks that once broke the program, replayed step by step with the
// walker's checks after every action: each leaves a window on screen where
// the roads never do, and acts on it. A row passes when every check holds
// and the row's own look at the end finds what the user should see.

#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "walks/walker.h"

namespace kelvorin::testing {
namespace {

struct Row {
    const char* name;
    std::string script;
    // What the row looks at once the script ran, beyond the walker's checks.
    std::function<void(Walker&)> look = {};
    // Off only where the row's own road meets a fault its figures show
    // that another row waits for.
    bool figure_check = true;
};

// A data record form that would show holding nothing is not shown: the
// user reads that there is no data and stays where he was.
void ExpectsNoRecordToShow(Walker& walker)
{
    const std::vector<std::string> messages = walker.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "There is no data on the data record.");
    EXPECT_FALSE(walker.Showing("Form6"));
}

// The report header form went with the record it was opened for: nothing
// was left on screen to save a record that is gone.
void ExpectsHeaderGone(Walker& walker)
{
    EXPECT_FALSE(walker.Showing("Form7")) << "the report header form outlived its record";
    EXPECT_TRUE(walker.platform().fileDialogs().empty()) << "a save asked for a file name";
}

// The program started, a beam of the span and uniform load on the criteria
// form, "OK Calculate", the first cell of the selection form that proposes
// a depth, "OK Test", "OK  Select Member": the data record on screen.
std::string RecordOf(const char* span, const char* uniform, const char* cell)
{
    return std::string("Form8 Command1 -1 click \"\"\n") +  //
           "Form1 Span -1 paste \"" + span + "\"\n" +       //
           "Form1 UNIF -1 paste \"" + uniform + "\"\n" +     //
           "Form1 CmdOK -1 click \"\"\n"
           "Form3 ht " + cell + " click \"\"\n"
           "Form3 CmdOK -1 click \"\"\n"
           "Form5 Command2 -1 click \"\"\n";
}

// Every text printed so far, a line each.
std::string Printed(Walker& walker)
{
    std::string page;
    for (const auto& item : walker.platform().scriptedPrinter().log())
        if (item.kind == platform::PrintedKind::Text) page += item.text + "\n";
    return page;
}

const std::string kReloadedRecordPrint = RecordOf("14", "100", "0") + R"(
    Form6 MnuSaveData -1 menu ""
    Form7 Command1 -1 click ""
    file - -1 save "beam14"
    box - -1 answer "Ok"    # The Data Record has been saved as ...
    box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
    Form1 OHbutton -1 click ""
    Form6 Command1 -1 click ""
    Form7 Command3 -1 click ""
    Form1 MnuLoadDR -1 menu ""
    box - -1 answer "No"    # the save reminder
    file - -1 open "beam14.Dat"
    Form6 Command1 -1 click ""
)";

// A record made on its road and saved from the header form, "Yes" to
// going to the criteria form: the record stays open behind it.
const std::string kRecordLeftOpen = R"(
    Form6 Command1 -1 click ""
    Form7 Command1 -1 click ""
    file - -1 save "left"
    box - -1 answer "Ok"    # The Data Record has been saved as ...
    box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
)";

// A record of a beam of 16 ft, 100 plf saved as "beam16.Dat", its
// criteria form on screen again.
const std::string kBeam16Saved = RecordOf("16", "100", "1") + R"(
    Form6 MnuSaveData -1 menu ""
    Form7 Command1 -1 click ""
    file - -1 save "beam16"
    box - -1 answer "Ok"    # The Data Record has been saved as ...
    box - -1 answer "No"    # Would you like to now go to Form 1 to save the Criteria for this beam?
    Form7 Command3 -1 click ""
    Form6 MnuCriteria -1 menu ""
)";

// A steel column record made on its road, its report header opened from
// it, the column forms left with "E&xit Columns": the header stays open.
const std::string kSteelColumnHeaderLeftOpen = R"(
    Form8 Command1 -1 click ""
    Form1 MnuColDesign -1 menu ""
    Form18 SteelButton -1 click ""
    Form18 cReacText -1 paste "40000"
    Form18 cHTtext -1 paste "12"
    Form18 cD1text -1 paste "1.25"
    Form18 CmdOK -1 click ""
    Form10 TubeCol 1 click ""
    Form10 PrintPreviewbutton -1 click ""
    Form23 MnuPrintColumn -1 menu ""
    Form23 MnuCriteria -1 menu ""
    Form18 MnuExit -1 menu ""
)";

// That record loaded again with the criteria form's "Load Data&Record...".
const std::string kBeam16Loaded = kBeam16Saved + R"(
    Form1 MnuLoadDR -1 menu ""
    box - -1 answer "No"    # the save reminder
    file - -1 open "beam16.Dat"
)";

// The loaded record's "&Print", the header's "&Save Data Record" cancelled,
// "Yes" to going to the criteria form: the record stays open behind it.
const std::string kLoadedRecordLeftOpen = kBeam16Loaded + R"(
    Form6 Command1 -1 click ""
    Form7 Command1 -1 click ""
    file - -1 cancel ""
    box - -1 answer "Ok"    # The Data Record was Not saved to a file.
    box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
)";

// A record of 8 ft saved, "Yes" to the criteria form, where a beam of
// 20 ft is calculated and a glulam tested, the record still open behind.
const std::string kRecordLeftOpenBehindTheNextTest = RecordOf("8", "200", "0") + R"(
    Form6 MnuSaveData -1 menu ""
    Form7 Command1 -1 click ""
    file - -1 save "beam8"
    box - -1 answer "Ok"    # The Data Record has been saved as ...
    box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
    Form1 Span -1 paste "20"
    Form1 UNIF -1 paste "400"
    Form1 CmdOK -1 click ""
    Form3 ht 33 click ""
    Form3 CmdOK -1 click ""
)";

// A beam's criteria saved with its member; a fresh program's "Load and
// Print..." of that file: the report header is the only window.
const std::string kLoadAndPrintHeaderAlone = RecordOf("14", "100", "0") + R"(
    Form6 MnuCriteria -1 menu ""
    Form1 MnuSaveBeam -1 menu ""
    file - -1 save "beam14"
    Form1 MnuexitKV -1 menu ""
    box - -1 answer "Ok"    # Do you wish to exit Kelvorin?
    Form8 Command1 -1 click ""
    Form1 LoadandPrint -1 menu ""
    file - -1 open "beam14.CRI"
)";

const Row kRows[] = {
    // The record left open keeps its beam when the overhang option is chosen
    // under it (its fill once failed there and unloaded it); printed, then
    // loaded from its file and printed again.
    {"PrintOfARecordReloadedBehindTheCriteriaForm", kReloadedRecordPrint},
    // The record's File > New when the restart fails keeps the record on
    // screen.
    {"RecordNewWhoseRestartFails", kBeam16Saved + R"(
        Form1 MaxDefl -1 paste ""
        Form1 MnuLoadDR -1 menu ""
        box - -1 answer "No"    # the save reminder
        file - -1 open "beam16.Dat"
        box - -1 answer "Ok"    # Error at New Default procedure
        Form6 MnuNew -1 menu ""
        box - -1 answer "No"    # the save reminder
    )"},
    // Load and Print's lone report header closed by its menu or its close
    // box leaves a window on screen.
    {"LoadAndPrintHeaderClosedByItsMenu", kLoadAndPrintHeaderAlone + R"(
        Form7 MnuClose -1 menu ""
    )"},
    {"LoadAndPrintHeaderClosedByItsCloseBox", kLoadAndPrintHeaderAlone + R"(
        Form7 - -1 closebox ""
    )"},
    // A steel record left open keeps its member when the report shows again.
    {"SteelRecordLeftOpenKeepsItsMember", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "9"
        Form1 UNIF -1 paste "300"
        Form1 Span -1 paste "20"
        Form1 CmdOK -1 click ""
        Form22 StlPick 6 click ""
        Form22 CmdOK -1 click ""
        Form5 MnuDataRecord -1 menu ""
        Form6 MnuPrint -1 menu ""
        Form7 Command1 -1 click ""
        file - -1 cancel ""
        box - -1 answer "Ok"    # The Data Record was Not saved to a file.
        box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
        Form6 MnuBack -1 menu ""
        Form5 Command2 -1 click ""
    )", [](Walker& walker) {
         for (const std::string& message : walker.Messages())
             EXPECT_EQ(message.find("Error at web calc"), std::string::npos);
         EXPECT_NE(walker.app().form("Form6").Ctl("Label5").Caption().find("W 10x 17"), std::string::npos)
             << walker.app().form("Form6").Ctl("Label5").Caption();
     }},
    // A loaded record left open prints with its own beam's diagram, or
    // with none, after the criteria form calculated another beam.
    {"LoadedRecordLeftOpenPrintsItsOwnDiagram", kLoadedRecordLeftOpen + R"(
        Form1 Span -1 paste "24"
        Form1 UNIF -1 paste "400"
        Form1 CmdOK -1 click ""
        Form6 MnuPrint -1 menu ""
        Form7 CmdPrint -1 click ""
    )", [](Walker& walker) {
         EXPECT_EQ(Printed(walker).find("SPAN = 24"), std::string::npos) << "the 16 ft record with the 24 ft diagram";
     }},
    {"LoadedRecordLeftOpenPrintsNoDiagramOfAnEmptySpan", kLoadedRecordLeftOpen + R"(
        Form1 Span -1 paste ""
        Form1 CmdOK -1 click ""
        Form6 MnuPrint -1 menu ""
        Form7 CmdPrint -1 click ""
    )"},
    // "OK Test" on criteria that "OK Calculate" never accepted, whose
    // deflection step would fail, asks for "OK Calculate" instead.
    {"TestOnCriteriaNeverCalculated", R"(
        Form8 Command1 -1 click ""
        Form1 Dadj -1 click ""
        Form1 Dadj -1 click ""
        Form1 Dadj -1 click ""
        Form1 Span -1 paste "14"
        Form1 UNIF -1 paste "150"
        Form1 CmdOK -1 click ""
        Form3 ht 3 click ""
        Form3 CmdOK -1 click ""
        Form5 Command2 -1 click ""
        Form6 Command1 -1 click ""
        Form7 Command1 -1 click ""
        file - -1 save "beam14"
        box - -1 answer "Ok"    # The Data Record has been saved as ...
        box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
        Form1 Span -1 paste "24"
        Form1 CmdOK -1 click ""
        Form6 MnuCriteria -1 menu ""
        Form1 LPT 0 paste "5.5"
        Form3 ht 27 click ""
        Form3 CmdOK -1 click ""
    )", [](Walker& walker) {
         const std::vector<std::string> messages = walker.Messages();
         for (const std::string& message : messages)
             EXPECT_EQ(message.find("Error in deflection calc"), std::string::npos) << "the check ran";
         ASSERT_FALSE(messages.empty());
         EXPECT_TRUE(messages.back().starts_with(
             "The criteria on Criteria Form1 have changed since they were last calculated."))
             << messages.back();
         EXPECT_TRUE(walker.Showing("Form1"));
     }},
    // Saving the defaults while the criteria form is hidden leaves a window.
    {"DefaultsSavedWithTheCriteriaFormHidden", R"(
        Form8 Command1 -1 click ""
        Form1 mnudefaultSet -1 menu ""
        Form1 Span -1 paste "14"
        Form1 Combo1 -1 choose "7"
        Form1 UNIF -1 paste "200"
        Form1 CmdOK -1 click ""
        Form13 CmdSave -1 click ""
    )"},
    // Help goes back to the form it came from only while it is there.
    {"HelpLeftFromARecordThatWentAway", kBeam16Loaded + kRecordLeftOpen + R"(
        Form6 MnuHelp -1 menu ""
        Form1 Combo1 -1 choose "9"
        Form12 mnuHelpexit -1 menu ""
    )"},
    // Help opened from a record; behind it the criteria form's "Load
    // Data&Record..." of a file that is no record: the help's exit finds
    // no record form holding nothing to go back to.
    {"HelpLeftFromARecordWhoseLoadFailed", kBeam16Loaded + kRecordLeftOpen + R"(
        Form6 MnuHelp -1 menu ""
        Form1 MnuLoadDR -1 menu ""
        box - -1 answer "No"    # the save reminder
        file - -1 open "none.Dat"
        Form12 mnuHelpexit -1 menu ""
    )", [](Walker& walker) {
         EXPECT_TRUE(walker.Showing("Form1"));
         EXPECT_FALSE(walker.Showing("Form6"));
     }},
    // A test report left open beside the criteria form: "&New" answered
    // Yes clears the report's mark, and its "OK  Select Member" shows a data
    // record form that "Criteria Form&1" had unloaded, filled with nothing.
    {"ReportLeftOpenSelectsIntoAnEmptyRecord", kRecordLeftOpenBehindTheNextTest + R"(
        Form6 MnuCriteria -1 menu ""
        Form5 CmdNextSizeDn -1 click ""
        Form1 MnuLoadDR -1 menu ""
        box - -1 answer "Yes"   # the save reminder: Yes keeps the beam
        Form5 Command2 -1 click ""
    )", ExpectsNoRecordToShow},
    // The selection form's "OK Test" of another member with a data record
    // left open behind it: the record must not take the new member's
    // figures under the old member's name.
    {"RecordLeftOpenBehindTheNextTest", kRecordLeftOpenBehindTheNextTest},
    // A record of 8 ft saved, "Yes" to the criteria form, where the span is
    // changed and then a beam of 20 ft calculated; the record left open is
    // brought to the front after each and printed: it keeps its own beam.
    {"RecordLeftOpenActivatedAfterTheCriteriaChanged", RecordOf("8", "200", "0") + R"(
        Form6 MnuSaveData -1 menu ""
        Form7 Command1 -1 click ""
        file - -1 save "beam8"
        box - -1 answer "Ok"    # The Data Record has been saved as ...
        box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
        Form1 Span -1 paste "1.6"
        Form6 - -1 activate ""
        Form1 Span -1 paste "20"
        Form1 UNIF -1 paste "400"
        Form1 CmdOK -1 click ""
        Form6 - -1 activate ""
        Form6 Command1 -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form7")); }},
    // A record left open while another beam is calculated, a cell picked
    // on it without "OK Test": the record's "Report Form&3" shows the
    // report of the record's member as it was, not the cell's member
    // beside the figures of the last cell the search checked.
    {"ReportReachedAgainAfterAnotherBeamWasCalculated", RecordOf("14", "100", "0") + kRecordLeftOpen + R"(
        Form1 Span -1 paste "8"
        Form1 UNIF -1 paste "200"
        Form1 CmdOK -1 click ""
        Form3 ht 6 click ""
        Form6 MnuBack -1 menu ""
    )", [](Walker& walker) {
         ASSERT_TRUE(walker.Showing("Form5"));
         forms::Form& form3 = walker.app().form("Form3");
         const std::string picked =
             form3.Ctl("Text1").Text() + " " + form3.Ctl("Text2").Text() + "  " + form3.Ctl("Text3").Text();
         EXPECT_NE(walker.app().form("Form5").Ctl("DisplayChoice").Caption(), picked);
     }},
    // The record's "&Load Data Record..." of a file that is not there, then
    // "Criteria Form&1" and the criteria form's Goto "&DataRecord": the
    // record form comes back unloaded, filled with nothing.
    {"RecordReopenedAfterALoadThatFailed", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "9"
        Form1 Span -1 paste "24"
        Form1 UNIF -1 paste "100"
        Form1 CmdOK -1 click ""
        Form22 StlPick 2 click ""
        Form22 CmdOK -1 click ""
        Form5 Command2 -1 click ""
        Form6 MnuOpenData -1 menu ""
        file - -1 open "none.Dat"
        Form6 MnuCriteria -1 menu ""
        Form1 MnuDataRecord -1 menu ""
        box - -1 answer "Ok"    # CAUTION:  If you have changed any load, criteria, or beam selection ...
    )", ExpectsNoRecordToShow},
    // A report header left open after its record's road was left saves or
    // prints nothing of a record that is gone (or has closed with it).
    {"SteelColumnHeaderLeftOpenAfterExitColumns", kSteelColumnHeaderLeftOpen + R"(
        Form7 MnuSaveRec -1 menu? ""
        file - -1 save "column"
    )"},
    {"SteelColumnHeaderLeftOpenPrintsNothing", kSteelColumnHeaderLeftOpen + R"(
        Form7 CmdPrint -1 click? ""
    )"},
    {"WoodColumnHeaderLeftOpenAfterExitColumns", R"(
        Form8 Command1 -1 click ""
        Form1 MnuColDesign -1 menu ""
        Form18 WoodButton -1 click ""
        Form18 cReacText -1 paste "12000"
        Form18 cHTtext -1 paste "10"
        Form18 cD1text -1 paste "10"
        Form18 cD2text -1 paste "10"
        Form18 CmdOK -1 click ""
        Form20 ColDep 2 click ""
        Form20 CmdColReportOK -1 click ""
        Form19 MnuPrint -1 menu ""
        Form19 MnuBack -1 menu ""
        Form18 MnuExit -1 menu ""
        Form7 MnuSaveRec -1 menu? ""
        file - -1 save "column"
    )", ExpectsHeaderGone},
    // A record left open behind the criteria form, the span typed anew with
    // no "OK Calculate", and the report reached again from the record: its
    // size step tests the next depth, and the figure check holds its
    // figures against that member on the beam "OK Calculate" accepted.
    {"ReportSizeStepAfterTheSpanChanged", RecordOf("14", "100", "4") + kRecordLeftOpen + R"(
        Form1 Span -1 type "24"
        Form6 MnuBack -1 menu ""
        Form5 CmdNextSize -1 click ""
        Form5 Command2 -1 click? ""
    )"},
    {"BeamHeaderLeftOpenAfterNew", RecordOf("14", "100", "0") + R"(
        Form6 MnuPrint -1 menu ""
        Form6 MnuCriteria -1 menu ""
        Form1 MnuNew -1 menu ""
        box - -1 answer "No"    # the save reminder
        Form7 MnuSaveRec -1 menu? ""
        file - -1 save "beam"
    )", ExpectsHeaderGone},
    // A report reached again by its record's "<- &Back" after a span was
    // typed and not calculated: "Depth -" asks for "OK Calculate" and the
    // report stays with the 2x 14 it was made for.
    {"ReportSizeStepOnCriteriaChangedSince", RecordOf("14", "100", "0") + kRecordLeftOpen + R"(
        Form1 Span -1 paste "24"
        Form6 backmnu -1 menu ""
        Form5 CmdNextSizeDn -1 click ""
    )", [](Walker& walker) {
         const std::vector<std::string> messages = walker.Messages();
         ASSERT_FALSE(messages.empty());
         EXPECT_EQ(messages.back().rfind("The criteria on Criteria Form1 have changed since they were last calculated.", 0),
                   0u)
             << messages.back();
         EXPECT_EQ(walker.app().form("Form5").Ctl("DisplayChoice").Caption(), "2x 14  HF #2");
         EXPECT_TRUE(walker.Showing("Form1"));
     }},
    // A steel report reached again after the group changed, which unloads
    // the steel list: it keeps its shape, and no web calculation runs on a
    // shape that is gone.
    {"SteelReportAfterTheGroupChanged", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "9"
        Form1 UNIF -1 paste "2000"
        Form1 Span -1 paste "10"
        Form1 CmdOK -1 click ""
        Form22 StlChoice -1 paste "W 6x 20"
        Form22 CmdOK -1 click ""
        Form5 Command2 -1 click ""
        Form6 MnuPrint -1 menu ""
        Form7 Command1 -1 click ""
        file - -1 save "steel10"
        box - -1 answer "Ok"    # The Data Record has been saved as ...
        box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
        Form1 Combo1 -1 choose "5"
        Form6 MnuBack -1 menu ""
        Form5 Command2 -1 click ""
    )", [](Walker& walker) {
         for (const std::string& message : walker.Messages())
             EXPECT_EQ(message.find("Error at web calc"), std::string::npos);
         EXPECT_EQ(walker.app().form("Form5").Ctl("DisplayChoice").Caption().find("W 6x 20"), 0u)
             << walker.app().form("Form5").Ctl("DisplayChoice").Caption();
         EXPECT_FALSE(walker.Showing("Form6")) << "a record filled on criteria \"OK Calculate\" never took";
     }},
    // The header filled with the record's diagram ticked; the criteria form
    // then takes hips and valleys: the print asks the criteria form as it
    // runs and prints no diagram of another beam.
    {"HeaderPrintAfterTheCriteriaFormChangedTheBeam", RecordOf("10", "100", "0") + R"(
        Form6 MnuPrint -1 menu ""
        Form7 Command1 -1 click ""
        file - -1 save "beam10"
        box - -1 answer "Ok"    # The Data Record has been saved as ...
        box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
        Form6 Command1 -1 click ""
        Form1 IncButton -1 click ""
        Form7 CmdPrint -1 click ""
    )", [](Walker& walker) {
         for (const std::string& message : walker.Messages()) EXPECT_NE(message, "Type mismatch");
         EXPECT_NE(Printed(walker).find("10.0"), std::string::npos) << "the record did not print";
         EXPECT_EQ(Printed(walker).find("SPAN ="), std::string::npos) << "a diagram of another beam";
     }},
    // Save as Defaults while a steel column record's header is open: the
    // default group unloads the record, and the header goes with it.
    {"DefaultsSavedUnderASteelColumnHeader", R"(
        Form8 Command1 -1 click ""
        Form1 mnudefaultSet -1 menu ""
        Form1 Combo1 -1 choose "7"
        Form1 MnuColDesign -1 menu ""
        Form18 SteelButton -1 click ""
        Form18 cReacText -1 paste "4000"
        Form18 cHTtext -1 paste "8"
        Form18 cD1text -1 paste "8"
        Form18 CmdOK -1 click ""
        Form10 TubeCol 1 click ""
        Form10 PrintPreviewbutton -1 click ""
        Form23 MnuSaveStlCol -1 menu ""
        Form13 CmdSave -1 click ""
        box - -1 answer "Ok"    # Your default settings were recorded and are ready for use.
        Form7 Command3 -1 click? ""
    )", [](Walker& walker) {
         EXPECT_TRUE(walker.Showing("Form1"));
         EXPECT_FALSE(walker.Showing("Form7"));
     }},
    // A Load and Print that "OK Calculate" refuses ends there; a wood column
    // record's header opened afterwards closes as a column record's.
    {"LoadAndPrintRefusedThenAColumnHeaderClosed", R"(
        Form8 Command1 -1 click ""
        Form1 MnuSaveBeam -1 menu ""
        file - -1 save "empty"
        box - -1 answer "Ok"    # Beam Criteria saved to disk as ...
        Form1 Span -1 paste "14"
        Form1 UNIF -1 paste "100"
        Form1 CmdOK -1 click ""
        Form3 ht 0 click ""
        Form3 CmdOK -1 click ""
        Form5 Command2 -1 click ""
        Form6 Command1 -1 click ""
        Form7 MnuSaveRec -1 menu ""
        file - -1 save "beam14"
        box - -1 answer "Ok"    # The Data Record has been saved as ...
        Form6 MnuCriteria -1 menu ""
        Form1 MnuLoadDR -1 menu ""
        box - -1 answer "No"    # the save reminder
        file - -1 open "beam14.Dat"
        Form6 MnuCriteria -1 menu ""
        box - -1 answer "Ok"    # The current information on the Data Record was loaded from a disk file ...
        Form1 LoadandPrint -1 menu ""
        file - -1 open "empty.CRI"
        box - -1 answer "Ok"    # Please enter a valid numeric value for the beam Span ...
        box - -1 answer "Ok"    # Please enter a beam Span
        Form1 MnuColDesign -1 menu ""
        Form18 WoodButton -1 click ""
        Form18 cReacText -1 paste "40000"
        Form18 cHTtext -1 paste "12"
        Form18 cD1text -1 paste "12"
        Form18 cD2text -1 paste "12"
        Form18 CmdOK -1 click ""
        Form20 ColDep 3 click ""
        Form20 CmdColReportOK -1 click ""
        Form19 MnuSave -1 menu ""
        Form7 Command3 -1 click ""
    )", [](Walker& walker) {
         int asked = 0;
         for (const std::string& message : walker.Messages())
             if (message.find("loaded from a disk file") != std::string::npos) ++asked;
         EXPECT_EQ(asked, 1) << "the column header's close asked about the beam's record";
         EXPECT_TRUE(walker.Showing("Form19"));
         EXPECT_FALSE(walker.Showing("Form6"));
         EXPECT_EQ(walker.app().session.load_and_print_flag, 0);
     }},
    // A header left open over a record loaded from its file, while another
    // beam is calculated into the record form: the print names the record
    // that stands, not the loaded one.
    {"HeaderLeftOpenWhileAnotherBeamFillsTheRecord", RecordOf("14", "100", "0") + R"(
        Form6 MnuSaveData -1 menu ""
        Form7 Text3 -1 paste "BEAM A"
        Form7 Command1 -1 click ""
        file - -1 save "a"
        box - -1 answer "Ok"    # The Data Record has been saved as ...
        box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
        Form6 MnuCriteria -1 menu ""
        Form1 MnuLoadDR -1 menu ""
        box - -1 answer "No"    # the save reminder
        file - -1 open "a.Dat"
        Form6 MnuPrint -1 menu ""
        Form6 MnuCriteria -1 menu ""
        box - -1 answer "Ok"    # The current information on the Data Record was loaded from a disk file ...
        Form1 ID -1 paste "BEAM B"
        Form1 Span -1 paste "10"
        Form1 UNIF -1 paste "100"
        Form1 CmdOK -1 click ""
        Form3 ht 0 click ""
        Form3 CmdOK -1 click ""
        Form5 Command2 -1 click ""
        Form7 CmdPrint -1 click ""
    )", [](Walker& walker) {
         const std::string page = Printed(walker);
         EXPECT_NE(page.find("BEAM B"), std::string::npos) << page;
         EXPECT_EQ(page.find("BEAM A"), std::string::npos) << page;
     }},
    // MEL lumber ticked on the custom values form, then a beam of a species
    // group: its member's stability is that of visually graded lumber.
    {"MelTickedForCustomValuesThenASpeciesMember", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "8"
        Form1 Span -1 paste "20"
        Form1 UNIF -1 paste "200"
        Form1 CmdOK -1 click ""
        Form2 Wid4x -1 click ""
        Form2 MELCheckbox -1 click ""
        Form2 backmnu -1 menu ""
        Form1 Combo1 -1 choose "2"
        Form1 UBLtext -1 paste "20"
        Form1 CmdOK -1 click ""
        Form3 Text1 -1 paste "4x"
        Form3 Text2 -1 paste "14"
        Form3 Text3 -1 paste "Eastern Spruce #1"
        Form3 CmdOK -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form5")); }},
    // A hip's span typed over the diagonal that the panel's "OK" wrote:
    // "OK Calculate" waits for the "OK" again, whose equivalent uniform
    // load then belongs to the span typed.
    {"HipSpanTypedAfterThePanelsOk", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "5"
        Form1 IncButton -1 click ""
        Form1 Trib1 -1 paste "8"
        Form1 Trib2 -1 paste "4"
        Form1 IncTL -1 paste "55"
        Form1 IncLL -1 paste "20"
        Form1 UBLtext -1 paste "6"
        Form1 IncCalcButton -1 click ""
        Form1 Span -1 paste "9"
        Form1 CalctheSpan -1 click ""
        Form1 CmdOK -1 click ""
        Form1 IncCalcButton -1 click? ""
        Form1 CmdOK -1 click? ""
        Form3 Text1 -1 paste "(4) 2x"
        Form3 Text2 -1 paste "8"
        Form3 Text3 -1 paste "Mixed So. Pine #2"
        Form3 CmdOK -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form5")); }},
    // Defaults saved under NDS 2001, the program started again and "&New":
    // no edition is in force, and a glulam's stability takes the KbE rule
    // with its warning, here and in the figure check's fresh program.
    {"GlulamTestedWithNoEditionInForce", R"(
        Form8 Command1 -1 click ""
        Form1 mnudefaultSet -1 menu ""
        Form13 OptionNDS91 -1 click ""
        Form13 CmdSave -1 click ""
        box - -1 answer "Ok"    # Your default settings were recorded and are ready for use.
        Form1 MnuExit -1 menu ""
        box - -1 answer "Ok"    # Do you wish to exit Kelvorin?
        Form8 Command1 -1 click ""
        Form1 MnuNew -1 menu ""
        box - -1 answer "No"    # the save reminder
        Form1 Combo1 -1 choose "4"
        Form1 Span -1 paste "20"
        Form1 UNIF -1 paste "150"
        Form1 UBLtext -1 paste "20"
        Form1 CmdOK -1 click ""
        box - -1 answer "Ok"    # No live loads have been entered ...
        box - -1 answer "Ok"    # NDS Version not found for stability calc
        Form3 Text1 -1 paste "5-1/8x"
        Form3 Text2 -1 paste "12"
        Form3 Text3 -1 paste "GLB 16F-V2 HF/HF"
        Form3 CmdOK -1 click ""
        box - -1 answer "Ok"    # NDS Version not found for stability calc
    )", [](Walker& walker) {
         EXPECT_FALSE(walker.app().nds.Current().has_value());
         EXPECT_TRUE(walker.Showing("Form5"));
     }},
    // "&New" answered Yes on a hips-and-valleys beam whose live load was
    // typed after the panel's "OK": "OK Calculate" waits for the "OK",
    // which sizes the live load typed.
    {"HipLiveLoadTypedThenNewAnsweredYes", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "5"
        Form1 IncButton -1 click ""
        Form1 Trib1 -1 paste "4"
        Form1 Trib2 -1 paste "8"
        Form1 IncTL -1 paste "40"
        Form1 UBLtext -1 paste "0"
        Form1 IncCalcButton -1 click ""
        Form1 IncLL -1 type "24"
        Form1 MnuNew -1 menu ""
        box - -1 answer "Yes"   # the save reminder
        Form1 CmdOK -1 click? ""
        Form1 IncCalcButton -1 click? ""
        Form1 CmdOK -1 click? ""
        Form3 Text1 -1 paste "(2) 2x"
        Form3 Text2 -1 paste "8"
        Form3 Text3 -1 paste "Mixed So. Pine #2"
        Form3 CmdOK -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form5")); }},
    // A steel list left loaded behind the column form while the criteria
    // form calculates another beam: the list searches again, and the shape
    // typed there is checked on the new beam's span and loads.
    {"SteelListLeftLoadedAcrossANewCalculation", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "9"
        Form1 Span -1 paste "10"
        Form1 UNIF -1 paste "300"
        Form1 LUNIF -1 paste "50"
        Form1 UBLtext -1 paste "0"
        Form1 CmdOK -1 click ""
        Form22 StlChoice -1 paste "W 8x 15"
        Form22 CmdOK -1 click ""
        Form5 Command2 -1 click ""
        Form6 MnuSaveData -1 menu ""
        Form7 Command1 -1 click ""
        file - -1 save "steel10"
        box - -1 answer "Ok"    # The Data Record has been saved as ...
        box - -1 answer "Yes"   # Would you like to now go to Form 1 to save the Criteria for this beam?
        Form1 MnuColDesign -1 menu ""
        Form6 MnuCriteria -1 menu ""
        Form1 CmdOK -1 click ""
        Form22 StlChoice -1 paste "W 8x 15"
        Form22 CmdOK -1 click ""
        Form18 MnuExit -1 menu ""
        Form1 Multibutton -1 click ""
        Form1 Span -1 paste "24"
        Form1 UNIF -1 paste "6"
        Form1 CmdOK -1 click ""
        box - -1 answer "Ok"    # No live loads have been entered ...
        Form22 StlChoice -1 paste "W 8x 15"
        Form22 CmdOK -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form5")); }},
    // The hips panel's "OK" with the span's auto-calc on sizes the load on
    // the plan's diagonal, 11.3137 ft, which the Span box shows as 11.31;
    // the auto-calc turned off afterwards. The fresh program of the figure
    // check runs the panel the same way.
    {"HipSpanAutoCalculatedThenTurnedOff", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "2"
        Form1 IncButton -1 click ""
        Form1 Trib1 -1 paste "8"
        Form1 Trib2 -1 paste "8"
        Form1 Areas 1 click ""
        Form1 IncTL -1 paste "20"
        Form1 IncCalcButton -1 click ""
        Form1 CalctheSpan -1 click ""
        Form1 CmdOK -1 click ""
        box - -1 answer "Ok"    # No live loads have been entered ...
        Form3 Text1 -1 paste "(3) 2x"
        Form3 Text2 -1 paste "6"
        Form3 Text3 -1 paste "Eastern Hem/Tam #2"
        Form3 CmdOK -1 click ""
        Form5 Command2 -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form6")); }},
    // An edition chosen on the default settings form left open after "OK
    // Calculate": "OK Test" asks for "OK Calculate" again, and the member is
    // then tested on the beam calculated under the edition in force.
    {"EditionChosenOnTheSettingsFormAfterOkCalculate", R"(
        Form8 Command1 -1 click ""
        Form1 mnudefaultSet -1 menu ""
        Form1 Combo1 -1 choose "5"
        Form1 Span -1 paste "14"
        Form1 UNIF -1 paste "100"
        Form1 UBLtext -1 paste "6"
        Form1 CmdOK -1 click ""
        box - -1 answer "Ok"    # No live loads have been entered ...
        Form3 Text1 -1 paste "(3) 2x"
        Form3 Text2 -1 paste "8"
        Form3 Text3 -1 paste "So. Pine #1"
        Form13 OptionNDS05 -1 click ""
        Form3 CmdOK -1 click ""
        box - -1 answer "Ok"    # The criteria on Criteria Form1 have changed since they were last calculated.
        Form1 CmdOK -1 click ""
        box - -1 answer "Ok"    # No live loads have been entered ...
        Form3 Text1 -1 paste "(3) 2x"
        Form3 Text2 -1 paste "8"
        Form3 Text3 -1 paste "So. Pine #1"
        Form3 CmdOK -1 click ""
        Form5 Command2 -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form6")); }},
    // A record, its criteria form, "OK Calculate" again and an "OK Test"
    // that stops for want of a breadth: "&DataRecord" cautions, and finds
    // no record to show, where it once took the user to a blank record
    // form's design.
    {"DataRecordAfterAStoppedMemberCheck", RecordOf("16", "200", "20") + R"(
        Form6 MnuCriteria -1 menu ""
        Form1 CmdOK -1 click ""
        box - -1 answer "Ok"    # No live loads have been entered ...
        Form3 CmdOK -1 click ""
        box - -1 answer "Ok"    # Please enter a valid numeric BREADTH ...
        Form3 MnuCriteria -1 menu ""
        Form1 MnuDataRecord -1 menu ""
        box - -1 answer "Ok"    # CAUTION: ...
        box - -1 answer "Ok"    # There is no data on the data record. ...
    )", ExpectsNoRecordToShow},
    // A column record loaded from its file and closed, help opened from it,
    // and a load from the column form that does not take: the help's exit
    // finds no record form to go back to.
    {"ColumnLoadThatFailsBehindTheHelp", R"(
        Form8 Command1 -1 click ""
        Form1 MnuColDesign -1 menu ""
        Form18 cReacText -1 paste "40000"
        Form18 cHTtext -1 paste "10"
        Form18 cD1text -1 paste "10"
        Form18 cD2text -1 paste "10"
        Form18 CmdOK -1 click ""
        Form20 ColDep 4 click ""
        Form20 CmdColReportOK -1 click ""
        Form19 Command3D1 -1 click ""
        Form7 Command1 -1 click ""
        file - -1 save "col"
        box - -1 answer "Ok"    # The Column Record has been saved as ...
        Form19 MnuLoad -1 menu ""
        file - -1 open "col.Col"
        box - -1 answer "Ok"    # The column data you have loaded is text ...
        Form19 MnuHelp -1 menu ""
        Form7 Command3 -1 click ""
        Form18 MnuLoadWdCol -1 menu ""
        box - -1 answer "No"    # Starting a new column calculation ...
        file - -1 cancel ""
        box - -1 answer "Ok"    # The column could not be loaded.
        Form12 mnuHelpexit -1 menu ""
    )", [](Walker& walker) { EXPECT_FALSE(walker.Showing("Form19")); }},
    // The steel list back on screen behind the criteria form, a tip clicked
    // there and "&New" answered No: the list, shown again by the restart,
    // searched on the blank form; the next beam searches again.
    {"SteelListBehindANewBeam", R"(
        Form8 Command1 -1 click ""
        Form1 Combo1 -1 choose "9"
        Form1 Span -1 paste "12"
        Form1 UNIF -1 paste "200"
        Form1 CmdOK -1 click ""
        box - -1 answer "Ok"    # No live loads have been entered ...
        Form22 StlPick 3 click ""
        Form22 CmdOK -1 click ""
        Form5 MnuDataRecord -1 menu ""
        Form6 MnuPrint -1 menu ""
        Form7 Command1 -1 click ""
        file - -1 cancel ""
        box - -1 answer "Ok"    # The Data Record was Not saved to a file.
        box - -1 answer "Yes"   # Would you like to now go to Form 1 ...
        Form6 MnuBack -1 menu ""
        Form5 backmnu -1 menu ""
        Form1 Command3D18 -1 click ""
        box - -1 answer "Ok"    # AUTOMATIC SHEAR REDUCTION
        Form1 MnuNew -1 menu ""
        box - -1 answer "No"    # Starting a new beam calculation ...
        Form1 Span -1 paste "16"
        Form1 UNIF -1 paste "150"
        Form1 CmdOK -1 click ""
        box - -1 answer "Ok"    # No live loads have been entered ...
        Form22 StlPick 2 click ""
        Form22 CmdOK -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form5")); }},
    // A glulam beam under NDS 1997, whose criteria form names no edition:
    // the member is checked afresh under NDS 1997 all the same.
    {"GlulamUnderNds1997", R"(
        Form8 Command1 -1 click ""
        Form1 mnudefaultSet -1 menu ""
        Form13 OptionNDS97 -1 click ""
        Form1 Combo1 -1 choose "5"
        Form1 Span -1 paste "14"
        Form1 UNIF -1 paste "200"
        Form1 UBLtext -1 paste "6"
        Form1 CmdOK -1 click ""
        Form3 ht 29 click ""
        Form3 CmdOK -1 click ""
    )", [](Walker& walker) { EXPECT_TRUE(walker.Showing("Form5")); }},
};

// Rows whose mend has not reached this branch yet, with the fault each
// waits for; KELVORIN_WALK_AWAITING runs them all the same.
const std::map<std::string, std::string> kAwaitingMends = {
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class ReplayedWalks : public ::testing::TestWithParam<Row> {};

TEST_P(ReplayedWalks, EveryCheckHolds)
{
    const auto awaiting = kAwaitingMends.find(GetParam().name);
    if (awaiting != kAwaitingMends.end() && std::getenv("KELVORIN_WALK_AWAITING") == nullptr)
        GTEST_SKIP() << "awaits the mend of: " << awaiting->second;
    Walker walker;
    walker.SetFigureCheck(GetParam().figure_check);
    EXPECT_TRUE(walker.Replay(ParseScript(GetParam().script))) << walker.failure();
    if (GetParam().look) GetParam().look(walker);
}

INSTANTIATE_TEST_SUITE_P(WindowsLeftOnScreen, ReplayedWalks, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing
