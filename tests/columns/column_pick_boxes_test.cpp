// The pick boxes of the wood column selection form: what a change does to
// the report and the record, the three empty-box refusals of "Update
// Report", and the two blanking procedures of a new search.

#include "column_pick_fixture.h"

namespace kelvorin::testing {
namespace {

TEST_F(ColumnPickTest, LoadingLeavesTheRecordUnreachable)
{
    ShowPick();
    EXPECT_EQ(Form20().Caption(), " Kelvorin   Wood Column Selection Form 2");
    EXPECT_EQ(Pick("CmdColReportOK").Caption(), "OK  Select Member");
    EXPECT_EQ(Pick("MnuColData").Caption(), "Column Data Record Form&3");
    EXPECT_FALSE(RecordReachable());
}

struct BoxChange {
    const char* box;
    bool boldAfter;  // the caption of "Update Report"
    bool boldBefore;
};

void PrintTo(const BoxChange& change, std::ostream* out) { *out << change.box; }

class PickBoxChange : public ColumnPickTest, public ::testing::WithParamInterface<BoxChange> {};

// A change blanks the report and closes the record; D1 makes "Update Report"
// plain, D2 bold, the species text leaves it as it was.
TEST_P(PickBoxChange, BlanksTheReportAndClosesTheRecord)
{
    const BoxChange& change = GetParam();
    ShowPick();
    Run([&] { columns::MarkReportStale(Form20(), change.boldBefore); });
    MakeRecordReachable();
    FillReportWith("x");
    Pick("Dcontrollabel").SetCaption("D2 controls, d is the actual column width for D2.");
    forms::user::Type(Pick(change.box), "6");
    EXPECT_TRUE(ReportBlank());
    EXPECT_FALSE(RecordReachable());
    EXPECT_EQ(UpdateBold(), change.boldAfter);
    EXPECT_EQ(Pick("Dcontrollabel").Caption(), "D2 controls, d is the actual column width for D2.");
}

INSTANTIATE_TEST_SUITE_P(EachBox, PickBoxChange,
                         ::testing::Values(BoxChange{"D1selected", false, true}, BoxChange{"D2selected", true, false},
                                           BoxChange{"SelectColumnText", true, true},
                                           BoxChange{"SelectColumnText", false, false}),
                         [](const auto& info) {
                             return std::string(info.param.box) + (info.param.boldBefore ? "_Bold" : "_Plain");
                         });

struct EmptyBox {
    const char* d1;
    const char* d2;
    const char* species;
    const char* message;
    const char* focus;
};

void PrintTo(const EmptyBox& c, std::ostream* out) { *out << c.focus; }

class EmptyPickBox : public ColumnPickTest, public ::testing::WithParamInterface<EmptyBox> {};

// The first empty box wins: a beep, its message, the focus in it, and the
// record out of reach, before anything is checked or computed.
TEST_P(EmptyPickBox, IsRefusedBeforeAnyCheck)
{
    const EmptyBox& c = GetParam();
    ShowPick();
    TypePick(c.d1, c.d2, c.species);
    MakeRecordReachable();
    Run([&] { Pick("NoneWorkLabel").SetCaption("No columns from the database meet the requirements."); });
    const int beeps = platform.beeps();
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string(c.message), "Kelvorin", platform::MsgIcon::None,
                            platform::MsgButtons::Ok});
    UpdateReport();
    EXPECT_EQ(LastMessage().prompt, c.message);
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_TRUE(Pick(c.focus).HasFocus());
    EXPECT_FALSE(RecordReachable());
    EXPECT_TRUE(ReportBlank());
    EXPECT_EQ(Pick("NoneWorkLabel").Caption(), "");
}

INSTANTIATE_TEST_SUITE_P(
    FirstEmptyBoxWins, EmptyPickBox,
    ::testing::Values(EmptyBox{"", "", "", "Please enter a column size for D1", "D1selected"},
                      EmptyBox{"", "6", "DF-L #1", "Please enter a column size for D1", "D1selected"},
                      EmptyBox{"6x", "", "", "Please enter a column size for D2", "D2selected"},
                      EmptyBox{"6x", "6", "", "Please enter a column species and grade for your documentation.",
                               "SelectColumnText"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.focus; });

TEST_F(ColumnPickTest, ClearColumnResultsBlanksTheTwentyTwoReportLabelsOnly)
{
    ShowPick();
    FillReportWith("x");
    Run([&] {
        Pick("Dcontrollabel").SetCaption("D1 controls, d is the actual column width for D1.");
        Pick("NoneWorkLabel").SetCaption("No columns from the database meet the requirements.");
        columns::ClearColumnResults(app);
    });
    EXPECT_EQ(ReportCaptions().size(), 22u);
    EXPECT_TRUE(ReportBlank());
    EXPECT_EQ(Pick("Dcontrollabel").Caption(), "D1 controls, d is the actual column width for D1.");
    EXPECT_EQ(Pick("NoneWorkLabel").Caption(), "No columns from the database meet the requirements.");
}

TEST_F(ColumnPickTest, ResetColumnPickBlanksTheButtonsAndThePick)
{
    ShowPick();
    Run([&] {
        for (std::int16_t i = 0; i < 5; ++i) Pick("ColDep", i).SetCaption("8");
        Pick("ColWid", 2).SetCaption("6x");
    });
    TypePick("6x", "8", "DF-L #1");
    MakeRecordReachable();
    Run([&] { columns::ResetColumnPick(app); });
    for (std::int16_t i = 0; i < 5; ++i) EXPECT_EQ(Pick("ColDep", i).Caption(), "") << i;
    EXPECT_EQ(Pick("ColWid", 2).Caption(), "6x");
    EXPECT_EQ(Pick("D1selected").Text(), "");
    EXPECT_EQ(Pick("D2selected").Text(), "");
    EXPECT_EQ(Pick("SelectColumnText").Text(), "");
    EXPECT_FALSE(RecordReachable());
}

// The reset leaves the record closed even when the boxes were empty
// already, so that no change handler ran.
TEST_F(ColumnPickTest, ResetColumnPickClosesTheRecordWithEmptyBoxes)
{
    ShowPick();
    MakeRecordReachable();
    Run([&] { columns::ResetColumnPick(app); });
    EXPECT_FALSE(RecordReachable());
}

TEST_F(ColumnPickTest, PickBoxesTakeTheirLengthsAndSelectOnFocus)
{
    ShowPick();
    forms::user::Type(Pick("D1selected"), "(5) 2x and more");
    forms::user::Type(Pick("D2selected"), "1234567");
    EXPECT_EQ(Pick("D1selected").Text(), "(5) 2x ");
    EXPECT_EQ(Pick("D2selected").Text(), "123456");
    forms::user::Focus(Pick("D1selected"));
    EXPECT_EQ(Pick("D1selected").SelStart(), 0);
    EXPECT_EQ(Pick("D1selected").SelLength(), 7);
}

}  // namespace
}  // namespace kelvorin::testing
