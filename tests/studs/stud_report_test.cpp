// "Report" on the stud panel: it checks the stud again and shows the record
// (hiding the column criteria form) only when that check completed; a
// refused check keeps its message and the panel, and shows no record of
// earlier results beside the current inputs.
//
// The hand-worked stud (hand_worked_stud.h) through the panel's own check:
// the record shows le/d "27", fc "76", Fc' and P allowed / A "572", fb
// "836", FbE "4697", the index "0.40", ratios "55 %", "13 %", "18 %",
// "40 %" and "Status: Adequate".

#include "stud_record_fixture.h"

#include "studs/stud_panel.h"

namespace kelvorin::testing {
namespace {

class StudReport : public StudRecordTest {
protected:
    void SetUp() override
    {
        StudRecordTest::SetUp();
        app.stud.results = {};
        Run([&] {
            Panel().Show();
            studs::ShowStudPanel(app);
            TypeHandWorkedPanel(Panel());
            Panel().Ctl("RepWindStud").SetValue(std::int16_t{1});
            Panel().Ctl("RepIBCCheck").SetValue(std::int16_t{0});
        });
        Click("Form18", "StudOKCalcbutton");
        ASSERT_TRUE(Panel().Ctl("StudReportbutton").Enabled());
    }
};

TEST_F(StudReport, CompletedCheckShowsTheRecord)
{
    Click("Form18", "StudReportbutton");
    ASSERT_TRUE(Showing("Form28"));
    EXPECT_FALSE(Showing("Form18"));
    const std::pair<const char*, const char*> expected[] = {
        {"Label92", "27"},     {"Label93", "76"},     {"Label97", "572"},    {"Label120", "572"},
        {"Label94", "836"},    {"Label98", "4697"},   {"Label95", "0.40"},   {"Label104", "55 %"},
        {"Label105", "13 %"},  {"Label106", "18 %"},  {"Label107", "40 %"},  {"Label49", "Status: Adequate"},
        {"Label145", "400"},   {"Label83", "213"},    {"Label119", "2484"},  {"Label133", "1.15"},
    };
    for (const auto& [label, text] : expected) EXPECT_EQ(Caption(label), text) << label;
    EXPECT_EQ(Panel().Ctl("StudStatusLabel").Caption(), "Adequate");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(StudReport, RefusedCheckKeepsThePanel)
{
    Type("WindStudHt", "");
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Please enter a stud height in decimal feet."});
    Click("Form18", "StudReportbutton");
    EXPECT_FALSE(Loaded("Form28"));
    EXPECT_TRUE(Showing("Form18"));
}

}  // namespace
}  // namespace kelvorin::testing
