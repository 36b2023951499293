// Files saved and loaded back into a fresh program: a beam's criteria give
// the same test report and data record when the same member is tested
// again; a data record loaded from its file shows the texts it was saved
// with, but for what the file holds no field for.

#include <map>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

using CaptionMap = std::map<std::string, std::string>;

struct CriteriaTrip {
    const char* name;
    Road road;
    Beam beam;
    const char* reactions = nullptr;  // the report's total load reactions, worked by hand
    const char* steel_fb = nullptr;   // the record's allowable bending stress, worked by hand
};

// A failing case names itself rather than dumping its bytes.
void PrintTo(const CriteriaTrip& trip, std::ostream* os) { *os << trip.name; }

Beam Overhanging()
{
    Beam beam;
    beam.span = SpanType::Overhang;
    return beam;
}
Beam TwoSpans()
{
    Beam beam;
    beam.span = SpanType::TwoSpans;
    return beam;
}
// Two spans of 10.71 ft under 467 plf, 61 plf of it live, on a roof of
// pitch 6: the dead load 406 plf is multiplied by the slope factor
// sqrt(12^2 + 6^2) / 12 = 1.1180. Two equal spans: R1 = 3/8 w L, R2 =
// 10/8 w L; with the 9 plf of the W 6x9 the list offers first,
// w = 406 x 1.1180 + 61 + 9 = 523.9 plf: R1 = 0.375 x 523.9 x 10.71 =
// 2,104 lb, R2 = 1.25 x 523.9 x 10.71 = 7,014 lb. (Without the slope
// factor w = 476 plf: 1,912 and 6,372 lb.)
constexpr const char* kRoofSpanReactions = "Reactions: R1 TL = 2104   R2 TL = 7014";
Beam TwoRoofSpans()
{
    Beam beam = TwoSpans();
    beam.length = "10.71";
    beam.total = "467";
    beam.live = "61";
    beam.pitch = "6";
    beam.caution = "Attention:  Your Dead Load is large relative to the total load.";
    return beam;
}
Beam ChannelTwoRoofSpans()
{
    Beam beam = TwoRoofSpans();
    beam.steel_family = "CFbutton";
    return beam;
}
// A load duration of 0.90, which the file keeps as the number 0.9.
Beam LongTermLoad()
{
    Beam beam;
    beam.duration = "0.90";
    return beam;
}
// "Any" in the span's unbraced-length box; the 5 ft overhang unbraced over
// 4.5 ft, which governs the beam's bracing. The file keeps "Any" as 0.
// The W 6x9 the list offers first (bf = 3.94 in.) has Lc = 76 bf / sqrt(Fy)
// = 76 x 3.94 / 6 = 49.9 in. = 4.2 ft: 4.5 ft is beyond it, so Fb =
// 0.60 Fy = 0.60 x 36,000 = 21,600 psi (fully braced it would be 0.66 Fy,
// 23,760 psi).
constexpr const char* kOverhangBracedFb = "21600";
Beam OverhangBracedAnywhere()
{
    Beam beam = Overhanging();
    beam.overhang = "5";
    beam.unbraced = "Any";
    beam.overhang_unbraced = "4.5";
    return beam;
}

class CriteriaRoundTrip : public RoadFixture, public ::testing::WithParamInterface<CriteriaTrip> {};

// The report and the record of the saved beam; then, in a fresh program,
// Load Criteria, "OK Calculate" and the same member tested again.
TEST_P(CriteriaRoundTrip, GivesTheSameReportAndRecord)
{
    const CriteriaTrip& trip = GetParam();
    WalkToReport(trip.road, trip.beam);
    if (trip.reactions != nullptr) {
        EXPECT_EQ(Caption("Form5", "Label15"), trip.reactions) << "as saved";
    }
    const CaptionMap report = Captions("Form5");
    SelectMember();
    ASSERT_TRUE(Showing("Form6"));
    if (trip.steel_fb != nullptr) {
        EXPECT_EQ(Caption("Form6", "Label24"), trip.steel_fb) << "as saved";
    }
    const CaptionMap record = Captions("Form6");
    RecordToCriteria();
    SaveCriteria("trip.CRI");
    ASSERT_EQ(Failures(), std::vector<std::string>{}) << "while the beam was saved";

    NewProgram();
    LoadCriteria("trip.CRI", NamesEdition(trip.road));
    Calculate(trip.beam);
    PickAndTest(trip.road);
    ASSERT_TRUE(Showing("Form5"));
    if (trip.reactions != nullptr) {
        EXPECT_EQ(Caption("Form5", "Label15"), trip.reactions) << "as loaded";
    }
    EXPECT_TRUE(Differences(Captions("Form5"), report).empty())
        << "the report after the load:\n" << Differences(Captions("Form5"), report);
    SelectMember();
    ASSERT_TRUE(Showing("Form6"));
    if (trip.steel_fb != nullptr) {
        EXPECT_EQ(Caption("Form6", "Label24"), trip.steel_fb) << "as loaded";
    }
    EXPECT_TRUE(Differences(Captions("Form6"), record).empty())
        << "the record after the load:\n" << Differences(Captions("Form6"), record);
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

INSTANTIATE_TEST_SUITE_P(
    EachGroupAndSpanType, CriteriaRoundTrip,
    ::testing::Values(CriteriaTrip{"SawnSimpleSpan", Road::Sawn, {}},
                      CriteriaTrip{"SawnLongTermLoad", Road::Sawn, LongTermLoad()},
                      CriteriaTrip{"SawnOverhang", Road::Sawn, Overhanging()},
                      CriteriaTrip{"GlulamTwoSpans", Road::Glulam, TwoSpans()},
                      CriteriaTrip{"CustomWoodSimpleSpan", Road::CustomWood, {}},
                      CriteriaTrip{"SclOverhang", Road::SclVersaLam, Overhanging()},
                      CriteriaTrip{"CustomSclSimpleSpan", Road::CustomScl, {}},
                      CriteriaTrip{"SteelSimpleSpan", Road::SteelW, {}},
                      CriteriaTrip{"SteelTwoSpansWithRafterPitch", Road::SteelW, TwoRoofSpans(), kRoofSpanReactions},
                      CriteriaTrip{"ChannelTwoSpansWithRafterPitch", Road::SteelW, ChannelTwoRoofSpans()},
                      CriteriaTrip{"SteelOverhangBracedAnywhere", Road::SteelW, OverhangBracedAnywhere(), nullptr,
                                   kOverhangBracedFb},
                      CriteriaTrip{"FlitchPlateOverhang", Road::Flitch, Overhanging()}),
    [](const ::testing::TestParamInfo<CriteriaTrip>& info) { return info.param.name; });

struct RecordTrip {
    const char* name;
    Road road;
    Beam beam;
    // Loaded with the record form's own File > Load over a steel beam's
    // record, not from the criteria form.
    bool over_a_steel_record = false;
};

void PrintTo(const RecordTrip& trip, std::ostream* os) { *os << trip.name; }

class DataRecordRoundTrip : public RoadFixture, public ::testing::WithParamInterface<RecordTrip> {};

// What a loaded record can show of a saved one: the file's fixed-width
// texts without their trailing spaces, and not the heading "Cr Repetitive"
// (Label33), which the file holds no field for and which shows as the form
// was designed.
CaptionMap AsTheFileKeepsIt(CaptionMap captions)
{
    captions.erase("Label33");
    return WithoutTrailingSpaces(std::move(captions));
}

// The record as saved; then, in a fresh program, "Load Data&Record..." (or
// the record form's own load over another record).
TEST_P(DataRecordRoundTrip, ShowsTheSavedTexts)
{
    const RecordTrip& trip = GetParam();
    WalkToRecord(trip.road, trip.beam);
    SaveRecord("trip.Dat");
    ASSERT_TRUE(Showing("Form6"));
    const CaptionMap saved = AsTheFileKeepsIt(Captions("Form6"));
    ASSERT_EQ(Failures(), std::vector<std::string>{}) << "while the record was saved";

    NewProgram();
    if (trip.over_a_steel_record) {
        WalkToRecord(Road::SteelW);
        platform.QueueFileChoice("trip.Dat");
        Click("Form6", "MnuOpenData");
    } else {
        LoadDataRecord("trip.Dat");
    }
    ASSERT_TRUE(Showing("Form6"));
    const CaptionMap loaded = AsTheFileKeepsIt(Captions("Form6"));
    EXPECT_TRUE(Differences(loaded, saved).empty()) << Differences(loaded, saved);
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

INSTANTIATE_TEST_SUITE_P(EachKindOfBeam, DataRecordRoundTrip,
                         ::testing::Values(RecordTrip{"Sawn", Road::Sawn, {}},
                                           RecordTrip{"GlulamOverhang", Road::Glulam, Overhanging()},
                                           RecordTrip{"CustomWood", Road::CustomWood, {}},
                                           RecordTrip{"Scl", Road::SclParallam, {}},
                                           RecordTrip{"Steel", Road::SteelW, {}},
                                           RecordTrip{"FlitchPlate", Road::Flitch, {}},
                                           RecordTrip{"SawnOverASteelRecord", Road::Sawn, {}, true}),
                         [](const ::testing::TestParamInfo<RecordTrip>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing
