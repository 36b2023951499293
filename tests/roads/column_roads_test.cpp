// Wood and steel columns after what a user does before them: a beam's
// criteria file loaded, a column of the other kind, a column record loaded
// from its file and its "&New", the same kind twice. Each ends in the
// record the selection form's report showed, its ways back open, then
// Copy to Clipboard, Save and Print.

#include <ostream>
#include <string>
#include <vector>

#include "column_road_fixture.h"

namespace kelvorin::testing {
namespace {

// What a user did in the same program before the column under test.
enum class ColumnStart { AfterALoadedBeamFile, AfterTheOtherKind, AfterALoadedRecordAndNew, SecondInARow };

// The names appear in the test names and in PrintTo; the final return covers a value outside the
// enum.
const char* StartName(ColumnStart start)
{
    switch (start) {
        case ColumnStart::AfterALoadedBeamFile: return "AfterALoadedBeamFile";
        case ColumnStart::AfterTheOtherKind: return "AfterTheOtherKind";
        case ColumnStart::AfterALoadedRecordAndNew: return "AfterALoadedRecordAndNew";
        case ColumnStart::SecondInARow: return "SecondInARow";
    }
    return "";
}

// One parameter row: the column kind walked and the start taken before it.
struct ColumnRoadRow {
    Column kind;
    ColumnStart start;
};

// gtest prints a failing row by this name instead of its bytes.
void PrintTo(const ColumnRoadRow& row, std::ostream* os) { *os << ColumnName(row.kind) << " " << StartName(row.start); }

class ColumnRoads : public ColumnRoadFixture, public ::testing::WithParamInterface<ColumnRoadRow> {
protected:
    // The start's steps, up to the column criteria form with the column
    // still to enter.
    void TakeStart(const ColumnRoadRow& row)
    {
        // The kind opposite the row's, walked first by AfterTheOtherKind.
        const Column other = row.kind == Column::Wood ? Column::Steel : Column::Wood;
        switch (row.start) {
            case ColumnStart::AfterALoadedBeamFile:
                // A beam road's criteria file is saved, then loaded into a fresh program before
                // the column form opens.
                SaveRoadFiles(Road::Sawn, "beam.CRI");
                NewProgram();
                LoadCriteria("beam.CRI");
                return OpenColumns();
            case ColumnStart::AfterTheOtherKind:
                OpenColumns();
                // The other kind is walked to its record, then its record form returns to the
                // column criteria form.
                WalkColumn(other);
                return ColumnRecordToCriteria(other);
            case ColumnStart::AfterALoadedRecordAndNew: {
                // The record is saved in one program and loaded into a fresh one, so the load does
                // not see the saving program's state; its load of 7500 differs from the default
                // 12000 the test's own walk enters.
                const std::string file = row.kind == Column::Wood ? "old.Col" : "old.SCo";
                NewProgram();
                OpenColumns();
                WalkColumn(row.kind, {.load = "7500"});
                SaveColumnRecord(row.kind, file);
                NewProgram();
                OpenColumns();
                LoadColumnRecord(row.kind, file);
                // An ASSERT here returns from TakeStart before &New is clicked.
                ASSERT_TRUE(Showing(FormsOf(row.kind).record)) << "the saved record did not load";
                return Click(FormsOf(row.kind).record, FormsOf(row.kind).new_column);
            }
            case ColumnStart::SecondInARow:
                OpenColumns();
                // The same kind walked once already, with a different load, then back to its
                // criteria form.
                WalkColumn(row.kind, {.load = "7500"});
                return ColumnRecordToCriteria(row.kind);
        }
    }
};

TEST_P(ColumnRoads, EndInTheRecordTheReportShowed)
{
    const ColumnRoadRow& row = GetParam();
    TakeStart(row);
    ASSERT_TRUE(Showing("Form18")) << "the start did not end on the column criteria form";
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected during the start";
    // Messages of the start are dropped after being checked, so the ends below count only the
    // walk's own.
    platform.ForgetShown();
    const ColumnShown shown = WalkColumn(row.kind);
    ExpectEveryColumnEnd(row.kind, shown);
}

// Every kind with every start, eight rows written out.
INSTANTIATE_TEST_SUITE_P(
    EachKindAfterEachStart, ColumnRoads,
    ::testing::Values(ColumnRoadRow{Column::Wood, ColumnStart::AfterALoadedBeamFile},
                      ColumnRoadRow{Column::Wood, ColumnStart::AfterTheOtherKind},
                      ColumnRoadRow{Column::Wood, ColumnStart::AfterALoadedRecordAndNew},
                      ColumnRoadRow{Column::Wood, ColumnStart::SecondInARow},
                      ColumnRoadRow{Column::Steel, ColumnStart::AfterALoadedBeamFile},
                      ColumnRoadRow{Column::Steel, ColumnStart::AfterTheOtherKind},
                      ColumnRoadRow{Column::Steel, ColumnStart::AfterALoadedRecordAndNew},
                      ColumnRoadRow{Column::Steel, ColumnStart::SecondInARow}),
    [](const ::testing::TestParamInfo<ColumnRoadRow>& info) {
        // For instance "Wood_SecondInARow".
        return std::string(ColumnName(info.param.kind)) + "_" + StartName(info.param.start);
    });

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

// name is the test name suffix and the printed row.
struct ColumnTrip {
    const char* name;
    Column kind;
    ColumnEntry entry;
};

void PrintTo(const ColumnTrip& trip, std::ostream* os) { *os << trip.name; }

class ColumnRecordRoundTrip : public ColumnRoadFixture, public ::testing::WithParamInterface<ColumnTrip> {};

// The record as saved; then, in a fresh program, the column criteria form's
// load menu shows it again (its fixed-width texts without trailing spaces).
TEST_P(ColumnRecordRoundTrip, ShowsTheSavedTexts)
{
    const ColumnTrip& trip = GetParam();
    // The extension follows the kind, as the record's save and load use.
    const std::string file = trip.kind == Column::Wood ? "trip.Col" : "trip.SCo";
    OpenColumns();
    WalkColumn(trip.kind, trip.entry);
    SaveColumnRecord(trip.kind, file);
    ASSERT_TRUE(Showing(FormsOf(trip.kind).record));
    // Trailing spaces are stripped, since the loaded texts come back without the fixed-width
    // padding.
    const auto saved = WithoutTrailingSpaces(Captions(FormsOf(trip.kind).record));
    ASSERT_EQ(Failures(), std::vector<std::string>{}) << "while the record was saved";

    // A fresh program, so the captions can only come from the file.
    NewProgram();
    OpenColumns();
    LoadColumnRecord(trip.kind, file);
    ASSERT_TRUE(Showing(FormsOf(trip.kind).record));
    const auto loaded = WithoutTrailingSpaces(Captions(FormsOf(trip.kind).record));
    // On failure the differences themselves are printed.
    EXPECT_TRUE(Differences(loaded, saved).empty()) << Differences(loaded, saved);
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The incised row checks that the incised choice survives the file too.
INSTANTIATE_TEST_SUITE_P(EachKind, ColumnRecordRoundTrip,
                         ::testing::Values(ColumnTrip{"Wood", Column::Wood, {}},
                                           ColumnTrip{"WoodIncised", Column::Wood, {.incised = true}},
                                           ColumnTrip{"Steel", Column::Steel, {}}),
                         [](const ::testing::TestParamInfo<ColumnTrip>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing
