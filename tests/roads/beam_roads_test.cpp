// Every beam road after every start a user takes: each row is a fresh
// program, driven through the forms' own buttons and menus, ending in the
// data record, which must show the member and deflections the test report
// showed just before, with none of its design captions, "<- Back" open;
// then Copy to Clipboard, Save Data Record and Print, each holding that
// record, with their success message and no other.

#include <ostream>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

// What came before the road, in the same program.
enum class Start {
    Fresh,
    OwnCriteriaFile,     // Load Criteria of a file of the road's own group
    OtherCriteriaFile,   // Load Criteria of another group's file, then the road's group chosen
    LoadedRecord,        // a data record loaded from its file, then Goto Criteria
    OtherRoadFirst,      // another road walked to its record, then Goto Criteria
    FileNew,             // another road walked, then the criteria form's File > New
    SizeStep,            // the report's size step taken before "OK  Select Member"
    LoadAndPrint,        // "Load and Print..." of its own file, printed, then Goto DataRecord
};

const char* StartName(Start start)
{
    switch (start) {
        case Start::Fresh: return "Fresh";
        case Start::OwnCriteriaFile: return "AfterItsOwnCriteriaFile";
        case Start::OtherCriteriaFile: return "AfterAnotherGroupsCriteriaFile";
        case Start::LoadedRecord: return "AfterALoadedDataRecord";
        case Start::OtherRoadFirst: return "AfterAnotherRoad";
        case Start::FileNew: return "AfterFileNew";
        case Start::SizeStep: return "WithTheReportsSizeStep";
        case Start::LoadAndPrint: return "ByLoadAndPrint";
    }
    return "";
}

struct BeamRoadRow {
    Road road;
    Start start;
    Road other;  // the road of the other file, record or first walk
};

// A failing row names itself rather than dumping its bytes.
void PrintTo(const BeamRoadRow& row, std::ostream* os) { *os << RoadName(row.road) << " " << StartName(row.start); }

// Each road's "other": a road of another group, so that a file or a walk
// before it leaves another group's state behind.
Road OtherOf(Road road)
{
    switch (road) {
        case Road::Sawn: return Road::SteelW;
        case Road::Glulam: return Road::CustomWood;
        case Road::CustomWood: return Road::Sawn;
        case Road::SclVersaLam: return Road::Sawn;
        case Road::SclParallam: return Road::CustomWood;
        case Road::CustomScl: return Road::SteelW;
        case Road::SteelW: return Road::CustomWood;
        case Road::Flitch: return Road::SclVersaLam;
    }
    return Road::Sawn;
}

std::vector<BeamRoadRow> EveryRoadAfterEveryStart()
{
    std::vector<BeamRoadRow> rows;
    for (Road road : {Road::Sawn, Road::Glulam, Road::CustomWood, Road::SclVersaLam, Road::SclParallam,
                      Road::CustomScl, Road::SteelW, Road::Flitch}) {
        for (Start start : {Start::Fresh, Start::OwnCriteriaFile, Start::OtherCriteriaFile, Start::LoadedRecord,
                            Start::OtherRoadFirst, Start::FileNew, Start::SizeStep, Start::LoadAndPrint}) {
            rows.push_back({road, start, OtherOf(road)});
        }
    }
    return rows;
}

class BeamRoads : public RoadFixture, public ::testing::WithParamInterface<BeamRoadRow> {
protected:
    // The start's steps, in the row's program, up to the criteria form on
    // screen with the road still to walk (Load and Print walks it itself).
    void TakeStart(const BeamRoadRow& row)
    {
        switch (row.start) {
            case Start::Fresh:
            case Start::SizeStep: return;
            case Start::OwnCriteriaFile:
                SaveRoadFiles(row.road, "own.CRI");
                NewProgram();
                return LoadCriteria("own.CRI", NamesEdition(row.road));
            case Start::OtherCriteriaFile:
                SaveRoadFiles(row.other, "other.CRI");
                NewProgram();
                return LoadCriteria("other.CRI", NamesEdition(row.other));
            case Start::LoadedRecord:
                SaveRoadFiles(row.other, "other.CRI", "other.Dat");
                NewProgram();
                LoadDataRecord("other.Dat");
                ASSERT_TRUE(Showing("Form6")) << "the saved record did not load";
                return RecordToCriteria();
            case Start::OtherRoadFirst:
                WalkToRecord(row.other);
                return RecordToCriteria();
            case Start::FileNew:
                WalkToRecord(row.other);
                RecordToCriteria();
                return NewBeam();
            case Start::LoadAndPrint:
                SaveRoadFiles(row.road, "own.CRI");
                NewProgram();
                return;
        }
    }

    // The road, up to the record; what the report showed just before.
    Shown WalkRoad(const BeamRoadRow& row)
    {
        if (row.start == Start::LoadAndPrint) return LoadAndPrintThenRecord(row.road);
        Shown shown = WalkToReport(row.road);
        if (row.start == Start::SizeStep) shown = TakeSizeStep(row.road);
        SelectMember();
        return shown;
    }

    // "Next" on a steel report; on a wood report the first size step the
    // report leaves enabled.
    Shown TakeSizeStep(Road road)
    {
        const Shown before = Report();
        const char* step = "StlForward";
        if (!IsSteel(road)) {
            for (const char* button : {"CmdNextSize", "CmdNextSizeDn", "CmdNextWidth", "CmdNextWidthDn"}) {
                if (!Ctl("Form5", button).Enabled()) continue;
                step = button;
                break;
            }
        }
        Click("Form5", step);
        const Shown after = Report();
        EXPECT_NE(after.member, before.member) << step << " changed no member";
        return after;
    }

    // The file's own member tested by itself up to the report header form,
    // printed there; then the criteria form's Goto DataRecord, past its
    // caution, shows that record.
    Shown LoadAndPrintThenRecord(Road road)
    {
        platform.QueueFileChoice("own.CRI");
        // "OK Calc" runs before the restore fills the name box.
        if (road == Road::CustomScl) Expect("Please document the member manufacturer and description");
        Click("Form1", "LoadandPrint");
        const Shown shown = Report();
        if (!Showing("Form7")) {
            ADD_FAILURE() << "Load and Print did not reach the report header form";
            return shown;
        }
        platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
        Click("Form7", "CmdPrint");
        EXPECT_EQ(Documents(), 1u) << "Load and Print printed no record";
        ExpectPrinted(shown);
        EXPECT_TRUE(Showing("Form1"));
        Expect("CAUTION:  If you have changed any load");
        Click("Form1", "MnuDataRecord");
        return shown;
    }
};

TEST_P(BeamRoads, EndInTheRecordTheReportShowed)
{
    const BeamRoadRow& row = GetParam();
    TakeStart(row);
    ASSERT_TRUE(Showing("Form1")) << "the start did not end on the criteria form";
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected during the start";
    // From here on only this road's messages count.
    platform.ForgetShown();
    const Shown shown = WalkRoad(row);
    ExpectEveryEnd(shown);
}

INSTANTIATE_TEST_SUITE_P(EveryRoadAfterEveryStart, BeamRoads, ::testing::ValuesIn(EveryRoadAfterEveryStart()),
                         [](const ::testing::TestParamInfo<BeamRoadRow>& info) {
                             return std::string(RoadName(info.param.road)) + "_" + StartName(info.param.start);
                         });

}  // namespace
}  // namespace kelvorin::testing
