// A wood column picked on the selection form and checked: the depth button
// copies its size and the species and brings up the report at once; a
// refused or failed check leaves no report and no way to the record.
//
// The column: DF-L #1 post and timber, Fc 1000 psi, E 1.6, P 10,000 lb,
// 10 ft unbraced in both planes, Ke 1, Cd 1, dry, NDS 2018. For the 6x6
// (5.5 x 5.5 in.), by hand (see column_pick_report_test.cpp):
// le/d = 120 / 5.5 = 21.82 shown "22", FcE = 1009 psi, Cp = 0.694,
// Fc' = 694 psi, fc = 10,000 / 30.25 = 331 psi, 47.6 % shown "48%",
// A req = 10,000 / 694.2 = 14.41 sq. in.

#include "column_pick_fixture.h"

namespace kelvorin::testing {
namespace {

class ColumnPickRoadTest : public ColumnPickTest {
protected:
    void SetUp() override
    {
        app.nds.SetFlag(state::Nds::E2018, -1);
        Option("TimberButton");
        Option("CSolidButton");
        Run([&] {
            forms::Form& form18 = Form("Form18");
            const std::pair<const char*, const char*> boxes[] = {
                {"cReacText", "10000"}, {"cHTtext", "10"}, {"cD1text", "10"},    {"cD2text", "10"},
                {"cFcText", "1000"},    {"cEtext", "1.6"}, {"cDurText", "1.00"}, {"cModeText", "1.00"}};
            for (const auto& [box, text] : boxes) form18.Ctl(box).SetText(text);
        });
        app.column.inputs.column_species_text = "DF-L #1";
        ShowPick();
        Run([&] { Pick("ColDep", 2).SetCaption("6"); });
    }
    std::string Shown(const char* label) { return Pick(label).Caption(); }
    void ExpectNoReport()
    {
        EXPECT_TRUE(ReportBlank());
        EXPECT_FALSE(RecordReachable());
        EXPECT_TRUE(UpdateBold());
    }
};

TEST_F(ColumnPickRoadTest, ADepthButtonPicksItsSizeAndReportsIt)
{
    Run([&] { Pick("NoneWorkLabel").SetCaption("No columns from the database meet the requirements."); });
    forms::user::Click(Pick("ColDep", 2));
    EXPECT_EQ(Pick("D1selected").Text(), "6x");
    EXPECT_EQ(Pick("D2selected").Text(), "6");
    EXPECT_EQ(Pick("SelectColumnText").Text(), "DF-L #1");
    EXPECT_EQ(Shown("NoneWorkLabel"), "");
    const std::pair<const char*, const char*> expected[] = {
        {"Label21", "5.5"},  {"Label19", "120"},  {"Label25", "22"},   {"Label3", "OK"},   {"Label4", "44%"},
        {"Label29", "1009"}, {"Label45", "0.69"}, {"Label41", "1000"}, {"Label43", "1.6"}, {"Label47", "30.25"},
        {"Label49", "331"},  {"Label55", "694"},  {"Label56", "OK"},   {"Label57", "48%"}, {"Label58", "14.41"},
    };
    for (const auto& [label, text] : expected) EXPECT_EQ(Shown(label), text) << label;
    EXPECT_TRUE(RecordReachable());
    EXPECT_FALSE(UpdateBold());
    EXPECT_TRUE(Pick("CmdColReportOK").HasFocus());
}

// A row without a passing depth gives an empty D2, which the report asks for.
TEST_F(ColumnPickRoadTest, ADepthButtonWithoutACaptionAsksForD2)
{
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string("Please enter a column size for D2")});
    forms::user::Click(Pick("ColDep", 3));
    EXPECT_EQ(Pick("D1selected").Text(), "8x");
    EXPECT_TRUE(Pick("D2selected").HasFocus());
    EXPECT_FALSE(RecordReachable());
}

// A typed size the column type does not offer is refused by the check: no
// report, no record, "Update Report" bold, until a pick passes.
TEST_F(ColumnPickRoadTest, ARefusedSizeLeavesNoReport)
{
    forms::user::Click(Pick("ColDep", 2));
    ASSERT_TRUE(RecordReachable());
    for (const char* typed : {"6X", " 6x"}) {
        Type("D1selected", typed);
        platform.ExpectMessage(
            {platform::MsgAnswer::Ok, std::string("D1 thickness is incorrect for a solid 6x+ column.")});
        UpdateReport();
        ExpectNoReport();
        EXPECT_EQ(app.column.results.column_pick_rejected, -1) << typed;
        EXPECT_TRUE(Pick("D1selected").HasFocus()) << typed;
    }
    Type("D1selected", "6x");
    UpdateReport();
    EXPECT_TRUE(RecordReachable());
    EXPECT_FALSE(UpdateBold());
    EXPECT_EQ(Shown("Label55"), "694");
}

// A check that fails on the way (Fc 0: no allowable stress) leaves no figure
// of this pick or an earlier one.
TEST_F(ColumnPickRoadTest, AFailedCheckLeavesNoReport)
{
    forms::user::Click(Pick("ColDep", 2));
    Run([&] { Form("Form18").Ctl("cFcText").SetText("0"); });
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string("Column Pick Calc error"), "Kelvorin"});
    UpdateReport();
    ExpectNoReport();
    EXPECT_EQ(LastMessage().prompt, "Column Pick Calc error");
}

}  // namespace
}  // namespace kelvorin::testing
