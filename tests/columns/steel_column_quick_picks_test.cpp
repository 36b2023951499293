// The quick picks for the load, D1 length and Ke of the criteria form:
// each pipe weight's first passing size and the first three passing tubes
// in table order. A row passes when Kl/r is at most 200 and its area is
// strictly greater than P / 1000 / Fa.
// - 20,000 lbs, 10 ft, K 1: every 3 in. pipe and the first tubes pass.
// - 60,000 lbs, 20 ft, K 1 (l = 240 in.): the 3 in. sizes and "3 x 3 x 1/4"
//   are too slender (240 / 1.16 = 207, 240 / 1.05 = 229, 240 / 1.1 = 218);
//   "5 x 5 x 1/2" is the first passing tube, the lighter "6 x 6 x 1/4" second.
// - D1 0: Fa = 0.6 Fy = 27.6 ksi for tubes; 71,484 lbs needs 71.484 / 27.6
//   = 2.59 in², exactly the area of "3 x 3 x 1/4", which is then not offered;
//   pipes at 21.6 ksi need 3.309 in²: "5 in. diam." (4.3), "3-1/2 in. diam."
//   (3.68), "3 in. diam." (5.47).
// - 1,000,000 lbs at 20 ft: no row passes.

#include "steel_column_fixture.h"

namespace kelvorin::testing {
namespace {

struct PickCase {
    const char* name;
    const char* load;
    const char* d1;
    const char* picks;
    bool none_label;
};

class SteelQuickPickTest : public SteelColumnTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(SteelQuickPickTest, ButtonsShowTheFirstPassingSizes)
{
    const PickCase& c = GetParam();
    ShowFor(c.load, c.d1);
    EXPECT_EQ(QuickPicks(), c.picks);
    EXPECT_EQ(Ctl("Label60").Visible(), c.none_label);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteelQuickPickTest,
    ::testing::Values(
        PickCase{"LightLoad", "20000", "10",
                 "3 in. diam. | 3 in. diam. | 3 in. diam. | 3 x 3 x 1/4 | 4 x 4 x 1/4 | 4 x 4 x 3/8", false},
        PickCase{"SlenderRowsRejected", "60000", "20",
                 "6 in. diam. | 6 in. diam. | 5 in. diam. | 5 x 5 x 1/2 | 6 x 6 x 1/4 | 6 x 6 x 3/8", false},
        PickCase{"EqualAreaNotOffered", "71484", "0",
                 "5 in. diam. | 3-1/2 in. diam. | 3 in. diam. | 4 x 4 x 1/4 | 4 x 4 x 3/8 | 4 x 4 x 1/2", false},
        PickCase{"NothingPasses", "1000000", "20", " |  |  |  |  | ", true}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

TEST_F(SteelColumnTest, TheNoneLabelReadsAsGiven)
{
    EXPECT_EQ(Ctl("Label60").Caption(), "None of the column sizes in the Kelvorin database meet the requirements.");
}

TEST_F(SteelColumnTest, AnEmptyButtonChecksNothing)
{
    ShowFor("1000000", "20");
    ClickPick("TubeCol", 0);
    ClickPick("StdRndBut");
    EXPECT_EQ(Ctl("StlColSizeText").Text(), "");
    EXPECT_EQ(Ctl("StlColGrade").Caption(), "");
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(ReportBlank());
    EXPECT_FALSE(RecordReachable());
}

TEST_F(SteelColumnTest, EveryActivationTakesTheCriteriaAfreshAndClearsThePick)
{
    ShowFor("60000", "20");
    ClickPick("TubeCol", 0);
    ASSERT_TRUE(RecordReachable());
    Run([&] {
        Form10().Hide();
        Form("Form18").Ctl("cReacText").SetText("20000");
        Form("Form18").Ctl("cD1text").SetText("10");
        Form10().Show();
    });
    EXPECT_EQ(QuickPicks(), "3 in. diam. | 3 in. diam. | 3 in. diam. | 3 x 3 x 1/4 | 4 x 4 x 1/4 | 4 x 4 x 3/8");
    EXPECT_TRUE(ReportBlank());
    EXPECT_EQ(Ctl("StlColSizeText").Text(), "");
    EXPECT_EQ(Ctl("StlColGrade").Caption(), "");
    EXPECT_FALSE(RecordReachable());
    EXPECT_EQ(app.column.inputs.column_p, 20000.0f);
    EXPECT_EQ(app.column.steel.steel_column_l, 120.0f);
    EXPECT_EQ(app.column.steel.steel_column_e, 29000.0f);
}

}  // namespace
}  // namespace kelvorin::testing
