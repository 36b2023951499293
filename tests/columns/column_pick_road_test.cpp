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

// Beam and stringer values belong to sizes more than 2 inches out of square:
// the 6x6 (5.5 x 5.5) just reported under post and timber values is refused
// once beam and stringer values are chosen, and its report does not stand
// for the refused pick (a Red Oak #2 6x6 would take the beam and stringer
// Fc 450 psi in place of its post and timber 350 psi). The 6x10 is checked.
TEST_F(ColumnPickRoadTest, BeamAndStringerValuesRefuseASquareTimber)
{
    forms::user::Click(Pick("ColDep", 2));
    ASSERT_EQ(Shown("Label55"), "694");
    Option("StringerButton");
    platform.ExpectMessage({platform::MsgAnswer::Ok,
                            std::string("D2 thickness is incorrect for a 6x column.  Please check your entry. It "
                                        "must be typed exactly like one of the following: 6, 8, or 10.  Note that "
                                        "when using Post and Timber Values, D1 and D2 must be the same or within 2 "
                                        "inches. Beam and Stringer values require D1 and D2 to be greater than 2 "
                                        "inches different."),
                            "Kelvorin"});
    UpdateReport();
    ExpectNoReport();
    EXPECT_EQ(app.column.results.column_pick_rejected, -1);
    EXPECT_TRUE(Pick("D2selected").HasFocus());
    Type("D2selected", "10");
    UpdateReport();
    EXPECT_TRUE(RecordReachable());
    EXPECT_EQ(Shown("Label47"), "52.25");
}

// Whatever is pasted into the pick boxes is cut to their lengths and refused
// by the check, never computed.
TEST_F(ColumnPickRoadTest, HostilePicksAreRefused)
{
    struct Hostile {
        const char* box;
        std::string text;
        const char* message;
    };
    const Hostile cases[] = {
        {"D1selected", "\x01\x02", "D1 thickness is incorrect"},
        {"D1selected", "\xe9x", "D1 thickness is incorrect"},
        {"D1selected", "6x" + std::string(200, 'x'), "D1 thickness is incorrect"},
        {"D1selected", "-6x", "D1 thickness is incorrect"},
        {"D2selected", "1e400", "D2 thickness is incorrect for a 6x column."},
        {"D2selected", "6,000", "D2 thickness is incorrect for a 6x column."},
    };
    for (const Hostile& c : cases) {
        TypePick("6x", "6", "DF-L #1");
        Run([&] { Pick(c.box).SetText(""); });
        forms::user::Paste(Pick(c.box), c.text);
        EXPECT_LE(Pick(c.box).Text().size(), static_cast<std::size_t>(Pick(c.box).MaxLength())) << c.text;
        platform.ExpectMessage({platform::MsgAnswer::Ok, std::string(c.message)});
        UpdateReport();
        ExpectNoReport();
    }
}

// A check that fails on the way (Fc 0: no allowable stress) leaves no figure
// of this pick or an earlier one.
TEST_F(ColumnPickRoadTest, AFailedCheckLeavesNoReport)
{
    forms::user::Click(Pick("ColDep", 2));
    Run([&] { Form("Form18").Ctl("cFcText").SetText(""); });
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string("Column Pick Calc error"), "Kelvorin"});
    UpdateReport();
    ExpectNoReport();
    EXPECT_EQ(LastMessage().prompt, "Column Pick Calc error");
}

}  // namespace
}  // namespace kelvorin::testing
