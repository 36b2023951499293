// The report header form left open while the user leaves its road: a
// record's File > Print... opens it, the user goes on without closing it,
// and "E&xit Columns" or a new beam takes the record's forms away. The
// header form goes with them; nothing it could still do is asked, written
// or printed, and no record form comes back from its design.

#include <ostream>
#include <string>
#include <vector>

#include "column_road_fixture.h"

namespace kelvorin::testing {
namespace {

// What the header form's commands would have done, counted before and
// compared after.
struct Outputs {
    std::size_t file_dialogs;
    std::size_t print_dialogs;
    std::size_t documents;
    bool operator==(const Outputs&) const = default;
};

class HeaderLeftOpen : public ColumnRoadFixture {
protected:
    Outputs Now()
    {
        return {platform.fileDialogs().size(), platform.printDialogs().size(), Documents()};
    }

    // The next steps on the header form: File > "&Save Record",
    // "&Save Data Record" and "&Print Data Record".
    void TryEveryHeaderCommand()
    {
        for (const char* command : {"MnuSaveRec", "Command1", "CmdPrint"}) Click("Form7", command);
    }

    void ExpectHeaderGone(const char* recordForm, const Outputs& before)
    {
        EXPECT_TRUE(Showing("Form1"));
        EXPECT_FALSE(Showing("Form7")) << "the report header form outlived its record";
        TryEveryHeaderCommand();
        EXPECT_EQ(Now(), before) << "a header command asked, wrote or printed";
        EXPECT_FALSE(app().forms().IsLoaded(recordForm)) << "the record form came back from its design";
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }
};

class ColumnHeaderLeftOpen : public HeaderLeftOpen, public ::testing::WithParamInterface<Column> {};

TEST_P(ColumnHeaderLeftOpen, ExitColumnsClosesIt)
{
    const Column kind = GetParam();
    const ColumnForms& f = FormsOf(kind);
    OpenColumns();
    WalkColumn(kind);
    Click(f.record, f.print);
    ASSERT_TRUE(Showing("Form7")) << "Print did not reach the report header form";
    ColumnRecordToCriteria(kind);
    ASSERT_TRUE(Showing("Form18"));
    const Outputs before = Now();
    Click("Form18", "MnuExit");
    ExpectHeaderGone(f.record, before);
}

INSTANTIATE_TEST_SUITE_P(EachKind, ColumnHeaderLeftOpen, ::testing::Values(Column::Wood, Column::Steel),
                         [](const ::testing::TestParamInfo<Column>& info) { return ColumnName(info.param); });

// The beam's two ways to a new beam with the header form still open over
// the record: the record's own File > New, and the criteria form's after
// the record went back to it.
enum class BeamNew { OnTheRecord, OnTheCriteriaForm };

class BeamHeaderLeftOpen : public HeaderLeftOpen, public ::testing::WithParamInterface<BeamNew> {};

TEST_P(BeamHeaderLeftOpen, NewBeamClosesIt)
{
    WalkToRecord(Road::Sawn);
    Click("Form6", "MnuPrint");
    ASSERT_TRUE(Showing("Form7")) << "Print did not reach the report header form";
    const Outputs before = Now();
    Expect("", MsgAnswer::No);  // the save reminder
    if (GetParam() == BeamNew::OnTheRecord) {
        Click("Form6", "MnuNew");
    } else {
        RecordToCriteria();
        ASSERT_TRUE(Showing("Form7"));
        Click("Form1", "MnuNew");
    }
    ExpectHeaderGone("Form6", before);
}

INSTANTIATE_TEST_SUITE_P(EachWay, BeamHeaderLeftOpen, ::testing::Values(BeamNew::OnTheRecord, BeamNew::OnTheCriteriaForm),
                         [](const ::testing::TestParamInfo<BeamNew>& info) {
                             return std::string(info.param == BeamNew::OnTheRecord ? "OnTheRecord"
                                                                                   : "OnTheCriteriaForm");
                         });

}  // namespace
}  // namespace kelvorin::testing
