// "Update Report" against hand calculations (E 29000 ksi, π = 3.1416):
// - 60,000 lbs, 20 ft, K 1, "5 x 5 x 1/2" (A 8.36, r 1.8, Fy 46, Cc 111.5):
//   Kl/r = 240 / 1.8 = 133.33 > Cc, Fa = 12 π² (29000) / (23 × 133.33²) = 8.40 ksi;
//   fa = 60 / 8.36 = 7.18; required area 60 / 8.40 = 7.14; 7.14 / 8.36 = 85 %;
//   Kl/r ratio 133.33 / 200 = 67 %.
// - 20,000 lbs, 10 ft, "4 in. diam." standard (A 3.17, r 1.51, Fy 36, Cc 126.1):
//   Kl/r = 120 / 1.51 = 79.47, Fa 15.41 ksi (inelastic); fa = 20 / 3.17 = 6.31;
//   required area 20 / 15.41 = 1.30; 1.30 / 3.17 = 41 %; Kl/r ratio 39.7 = 40 %.
// - D1 0: Kl/r 0, Fa = 0.6 Fy = 21.6 (pipe) and 27.6 (tube) ksi.
// - 30 ft on "5 x 5 x 1/2": Kl/r = 360 / 1.8 = 200: "OK", 100 %; 30.0015 ft:
//   360.018 / 1.8 = 200.01: "Fail" in italic dark red, every value written.
// - 10,000 lbs, 17.5 ft, K 1, "3 in. diam." double extra strong (row 10: A 5.47,
//   r 1.05, weight 18.58, O.D. 3.5): l = 210 in., Kl/r = 210 / 1.05 = 200 exactly,
//   "OK" and 100 %. Elastic (200 > 126.1): Fa = 3,434,638.4 / (23 × 40,000)
//   = 3.7333 ksi; fa = 10 / 5.47 = 1.83; required area 10 / 3.7333 = 2.68 < 5.47,
//   so the quick pick offers it; 2.68 / 5.47 = 49 %. As a Single r is
//   1.04999995, and 210 / 1.04999995 = 200.0000091 would round to the Single
//   above 200 (200.0000153): the limit is judged on r as tabled, in both.

#include "steel_column_fixture.h"

namespace kelvorin::testing {
namespace {

using Captions = std::map<std::string, std::string>;

TEST_F(SteelColumnTest, ATubeFromTheFirstTubeButtonIsRatedElastic)
{
    ShowFor("60000", "20");
    ClickPick("TubeCol", 0);
    EXPECT_EQ(Ctl("StlColSizeText").Text(), "5 x 5 x 1/2");
    EXPECT_EQ(Ctl("StlColGrade").Caption(), "Structural Tube ASTM A500 Grade B");
    EXPECT_EQ(Report(), (Captions{{"Label19", "60,000"}, {"Label36", "46"},   {"Label37", "29"},
                                  {"Label38", "111.5"},  {"Label39", "28.43"}, {"Label32", "1.00"},
                                  {"Label33", "20"},     {"Label51", "240"},  {"Label34", "1.8"},
                                  {"Label35", "8.4"},    {"Label22", "133"},  {"Label23", "200"},
                                  {"Label24", "OK"},     {"Label25", "67%"},  {"Label26", "7.2"},
                                  {"Label27", "8.4"},    {"Label28", "8.4"},  {"Label29", "7.1"},
                                  {"Label31", "85%"},    {"Label30", "OK"},   {"Label21", "5 x 5"}}));
    EXPECT_NEAR(app.column.steel.steel_column_fa, 8.40, 0.005);
    EXPECT_NEAR(app.column.steel.steel_column_slenderness, 133.33, 0.005);
    EXPECT_TRUE(RecordReachable());
}

TEST_F(SteelColumnTest, AStandardPipeTypedIsRatedInelastic)
{
    ShowFor("20000", "10");
    ClickPick("StdRndBut");  // "3 in. diam.": the grade panel now shows the standard weight
    TypeSize("4 in. diam.");
    EXPECT_FALSE(RecordReachable());
    UpdateReport();
    EXPECT_EQ(Report(), (Captions{{"Label19", "20,000"}, {"Label36", "36"},   {"Label37", "29"},
                                  {"Label38", "126.1"},  {"Label39", "10.79"}, {"Label32", "1.00"},
                                  {"Label33", "10"},     {"Label51", "120"},  {"Label34", "1.51"},
                                  {"Label35", "15.4"},   {"Label22", "79"},   {"Label23", "200"},
                                  {"Label24", "OK"},     {"Label25", "40%"},  {"Label26", "6.3"},
                                  {"Label27", "15.4"},   {"Label28", "3.2"},  {"Label29", "1.3"},
                                  {"Label31", "41%"},    {"Label30", "OK"},   {"Label21", "4.5"}}));
    EXPECT_NEAR(app.column.steel.steel_column_fa, 15.41, 0.005);
    EXPECT_TRUE(RecordReachable());
}

TEST_F(SteelColumnTest, ABracedColumnTakesSixTenthsOfFy)
{
    ShowFor("20000", "0");
    ClickPick("StdRndBut");
    EXPECT_EQ(Ctl("Label51").Caption(), "0");
    EXPECT_EQ(Ctl("Label22").Caption(), "0");
    EXPECT_EQ(Ctl("Label25").Caption(), "0%");
    EXPECT_EQ(Ctl("Label35").Caption(), "21.6");
    ClickPick("TubeCol", 0);
    EXPECT_EQ(Ctl("Label35").Caption(), "27.6");
    EXPECT_EQ(app.column.steel.steel_column_fa, 27.6f);
}

TEST_F(SteelColumnTest, TheGradePanelChoosesThePipeWeight)
{
    ShowFor("20000", "10");
    ClickPick("ExtraRndbut");
    EXPECT_EQ(Ctl("StlColGrade").Caption(), "Extra Strong Pipe A501 or A53 Grade B");
    EXPECT_EQ(Ctl("Label39").Caption(), "10.25");  // row 5, not the standard 7.58
}

TEST_F(SteelColumnTest, SlendernessOfTwoHundredPassesAndAboveFailsInDarkRedItalic)
{
    ShowFor("60000", "30");
    ClickPick("TubeCol", 0);  // "8 x 8 x 1/4" at 30 ft
    TypeSize("5 x 5 x 1/2");
    UpdateReport();
    forms::Control& status = Ctl("Label24");
    EXPECT_EQ(status.Caption(), "OK");
    EXPECT_EQ(Ctl("Label25").Caption(), "100%");
    EXPECT_FALSE(status.GetFont().italic);
    EXPECT_EQ(status.ForeColor(), forms::OptionalColor(forms::kBlack));

    ShowFor("60000", "30.0015");
    ClickPick("TubeCol", 0);
    TypeSize("5 x 5 x 1/2");
    UpdateReport();
    EXPECT_EQ(status.Caption(), "Fail");
    EXPECT_TRUE(status.GetFont().italic);
    EXPECT_EQ(status.ForeColor(), forms::OptionalColor(forms::kDarkRed));
    EXPECT_EQ(Ctl("Label22").Caption(), "200");
    EXPECT_FALSE(Ctl("Label30").Caption().empty());
    EXPECT_TRUE(RecordReachable());  // a failing size can still be carried to the record
}

TEST_F(SteelColumnTest, ASizeOfferedOnTheLimitIsASizeTheCheckPasses)
{
    ShowFor("10000", "17.5");
    EXPECT_EQ(Ctl("DblRndBut").Caption(), "3 in. diam.");
    ClickPick("DblRndBut");
    EXPECT_EQ(Ctl("StlColGrade").Caption(), "Dbl Extra Strong Pipe A501 or A53 Grade B");
    EXPECT_EQ(Report(), (Captions{{"Label19", "10,000"}, {"Label36", "36"},   {"Label37", "29"},
                                  {"Label38", "126.1"},  {"Label39", "18.58"}, {"Label32", "1.00"},
                                  {"Label33", "17.5"},   {"Label51", "210"},  {"Label34", "1.05"},
                                  {"Label35", "3.7"},    {"Label22", "200"},  {"Label23", "200"},
                                  {"Label24", "OK"},     {"Label25", "100%"}, {"Label26", "1.8"},
                                  {"Label27", "3.7"},    {"Label28", "5.5"},  {"Label29", "2.7"},
                                  {"Label31", "49%"},    {"Label30", "OK"},   {"Label21", "3.5"}}));
    EXPECT_EQ(app.column.steel.steel_column_slenderness, 200.0f);
    EXPECT_FALSE(Ctl("Label24").GetFont().italic);
}

TEST_F(SteelColumnTest, AnOverloadedSizeFailsItsLoadStatus)
{
    ShowFor("60000", "20");
    ClickPick("TubeCol", 0);
    TypeSize("4 x 4 x 1/4");
    UpdateReport();
    EXPECT_EQ(Ctl("Label30").Caption(), "Fail");
    EXPECT_TRUE(Ctl("Label30").GetFont().italic);
    EXPECT_EQ(Ctl("Label30").ForeColor(), forms::OptionalColor(forms::kDarkRed));
}

}  // namespace
}  // namespace kelvorin::testing
