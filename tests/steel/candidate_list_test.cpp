// The candidate list worked by hand: which sizes come first and what their
// rows show, the values a run sets for the later checks, the depth limit,
// the sixteen rows and a run whose rows fault.
//
// Wide flanges, 20 ft, 500 plf total (300 live), unbraced 8 ft: a shape
//   needs Lc or Lu of 8 ft or more, and the deflections L/360 = 0.667 in.
//   live and L/240 = 1.0 in. total: Ix >= 0.013 x 300 x 20 x 240^3 /
//   (29E6 x 0.667) = 55.8 in^4 live, 0.013 (500 + w) 20 x 240^3 / 29E6 =
//   0.124 (500 + w), 63 to 65 in^4, total. The table's first rows:
//   Lc and Lu below 8: W 6x 9 (6.7), W 8x 10 (4.7), W 10x 12 (4.3),
//     W 8x 13 (5.9), W 12x 14 (4.2), W 8x 15 (7.2), W 10x 15 (5.0),
//     W 12x 16 (4.3), W 10x 17 (6.1), W 10x 19 (7.2), W 12x 19 (5.3);
//   Lu of 8 or more but Ix too small: W 6x 12 (22.1), W 6x 15 (29.1),
//     W 5x 16 (21.4), W 6x 16 (32.1), W 8x 18 (61.9 < 64.2), W 5x 19
//     (26.3), W 6x 20 (41.4);
//   then W 8x 21 (d 8.28, tw 0.25, Ix 75.3, Sx 18.2, Lc 5.6, Lu 11.8): the
//     Lu class; M = 521 x 400 / 8 = 26,050, SReq = 312,600 / 21,600 =
//     14.472, 14.472 / 18.2 = 79.5 %; V = 5,210, fv = 5,210 / (8.28 x 0.25)
//     = 2,516.9, 2,516.9 / 14,400 = 17.5 %.
//   W 8x 31 (Sx 27.5, Lc 8.4): the Lc class; M = 26,550, SReq = 318,600 /
//     23,760 = 13.409, 48.8 %.
// Channels, 10 ft, 200 plf (100 live), braced: total deflection L/240 =
//   0.5 in. needs Ix >= 0.013 (200 + w) 10 x 120^3 / (29E6 x 0.5) = 3.15 to
//   3.19 in^4: C 3x 3.5 (1.57), C 3x 4.1 (1.66), C 3x 5 (1.85) and C 3x 6
//   (2.07) fail; C 4x 4.5 (d 4, tw 0.125, Ix 3.65, Sx 1.83, Lc 0, Lu 5.1):
//   the Lu class (Lc 0); M = 204.5 x 100 / 8 = 2,556.25, SReq = 30,675 /
//   21,600 = 1.4201, 77.6 %; V = 1,022.5, fv = 1,022.5 / 0.5 = 2,045,
//   14.2 %; total deflection 0.013 x 2,045 x 120^3 / (29E6 x 3.65) =
//   0.434 in. <= 0.5.

#include <gtest/gtest.h>

#include "steel/candidate_list.h"
#include "steel/steel_checks.h"
#include "steel/steel_fixture.h"
#include "steel/steel_message_texts.h"

namespace kelvorin::testing {
namespace {

class CandidateListTest : public SteelTest {
protected:
    void WideFlangeBeam()
    {
        SimpleBeam("20", "500", "300");
        Family("WFbutton");
        Unbraced("8");
    }
    std::vector<std::string> Row(std::int16_t entry)
    {
        std::vector<std::string> row;
        for (const char* name : {"StlPick", "StlWidLab", "StlDepLab", "StlSecPerct", "StlShearPerct", "UBLlab"}) {
            row.push_back(Caption22(name, entry));
        }
        return row;
    }
    std::int16_t EntryOf(const std::string& size)
    {
        for (std::int16_t i = 0; i < 16; ++i) {
            if (Caption22("StlPick", i) == size) return i;
        }
        return -1;
    }
    void DepthLimit(const std::string& depth)
    {
        Run([&] {
            forms::Control& combo = Form1().Ctl("DepCombo");
            const auto& items = combo.List();
            const auto at = std::find(items.begin(), items.end(), depth);
            ASSERT_NE(at, items.end());
            combo.SetListIndex(static_cast<std::int16_t>(at - items.begin()));
        });
    }
    // The list built again, as a freshly loaded form builds it.
    steel::CandidateListRun Rebuild()
    {
        steel::CandidateListRun run;
        Run([&] {
            for (std::int16_t i = 0; i < 16; ++i) Form22().Ctl("StlPick", i).SetCaption("");
            run = steel::LoadUp22(app);
        });
        return run;
    }
};

TEST_F(CandidateListTest, TheFirstWideFlangeListedIsTheFirstThatPasses)
{
    WideFlangeBeam();
    CalculateSteel();
    EXPECT_EQ(Row(0), (std::vector<std::string>{"W 8x 21", "5-1/4", "8-1/4", "80%", "17%", "Lu = 11.8"}));
    const std::int16_t w8x31 = EntryOf("W 8x 31");
    ASSERT_GE(w8x31, 0);
    EXPECT_EQ(Caption22("UBLlab", w8x31), "Lc = 8.4");
    EXPECT_EQ(Caption22("StlSecPerct", w8x31), "49%");

    // Each size before it, tested on its own: beyond its Lu, or failing.
    for (const char* size : {"W 6x 9", "W 8x 10", "W 10x 12", "W 8x 13", "W 12x 14", "W 8x 15", "W 10x 15",
                             "W 12x 16", "W 10x 17", "W 10x 19", "W 12x 19"}) {
        platform.ForgetShown();
        OkTest(size);
        EXPECT_EQ(Messages(), std::vector<std::string>{steel_texts::kUnbracedTooLong}) << size;
    }
    for (const char* size : {"W 6x 12", "W 6x 15", "W 5x 16", "W 6x 16", "W 8x 18", "W 5x 19", "W 6x 20"}) {
        OkTest(size);
        ASSERT_TRUE(Showing("Form5")) << size;
        EXPECT_EQ(Verdict().Of(wood::Check::TotalDeflection), wood::CheckStatus::Fail) << size;
        BackToSelection();
    }
}

TEST_F(CandidateListTest, TheFirstChannelListedIsTheFirstStiffEnough)
{
    Family("CFbutton");
    SimpleBeam("10", "200", "100");
    Unbraced("0");
    CalculateSteel();
    EXPECT_EQ(Row(0), (std::vector<std::string>{"C 4x 4.5", "1-5/8", "4", "78%", "14%", "Lu = 5.1"}));
    for (const char* size : {"C 3x 3.5", "C 3x 4.1", "C 3x 5", "C 3x 6"}) {
        OkTest(size);
        ASSERT_TRUE(Showing("Form5")) << size;
        EXPECT_EQ(Verdict().Of(wood::Check::TotalDeflection), wood::CheckStatus::Fail) << size;
        BackToSelection();
    }
    OkTest("C 4x 4.5");
    EXPECT_NEAR(app.analysis.deflection.defl_total, 0.434, 1e-3);
}

// Before the walk: the allowable stresses of the family and yield stress,
// the unbraced length, E' and the span and loads the later checks use.
TEST_F(CandidateListTest, ARunSetsTheValuesTheLaterChecksUse)
{
    WideFlangeBeam();
    CalculateSteel();
    const state::SteelState& st = app.steel;
    EXPECT_EQ(st.steel_fb_lc, 23760.0f);
    EXPECT_EQ(st.steel_fb_lu, 21600);
    EXPECT_EQ(st.steel_fv_allow, 14400);
    EXPECT_EQ(st.steel_unbraced_length, 8.0f);
    EXPECT_EQ(app.design_values.e_prime, 29.0f);
    EXPECT_EQ(app.geometry.span_length, 20.0f);
    EXPECT_EQ(app.geometry.overhang_length, 0.0f);
    EXPECT_EQ(app.loads.uniform_load, 500.0f);
    EXPECT_EQ(app.loads.uniform_live_load, 300.0f);

    Run([&] { Form1().Ctl("ksi50").SetValue(static_cast<std::int16_t>(1)); });
    Rebuild();
    EXPECT_EQ(st.steel_fb_lc, 33000.0f);
    EXPECT_EQ(st.steel_fb_lu, 30000);
    EXPECT_EQ(st.steel_fv_allow, 20000);
    Run([&] { Form1().Ctl("TUbutton").SetValue(true); });
    Rebuild();
    EXPECT_EQ(st.steel_fb_lc, 30000.0f);
    EXPECT_EQ(st.steel_fb_lu, 30000);
    Run([&] { Form1().Ctl("ksi50").SetValue(static_cast<std::int16_t>(0)); });
    Rebuild();
    EXPECT_EQ(st.steel_fb_lc, 27600.0f);
    EXPECT_EQ(st.steel_fb_lu, 27600);
    EXPECT_EQ(st.steel_fv_allow, 18400);
}

// An overhanging beam: the larger unbraced length governs, "Any" in the
// span's box reading 0 for the span alone; the overhang ends at its
// farthest load.
TEST_F(CandidateListTest, TheLargerUnbracedLengthOfAnOverhangGoverns)
{
    Choose("OHbutton");
    Box("Span", "16");
    Box("UNIF", "300");
    Box("LUNIF", "200");
    Box("PT", 4, "500");
    Box("DIS", 4, "4");
    Family("WFbutton");
    Unbraced("3");
    Box("CantUBLtext", "4");
    CalculateSteel();
    EXPECT_EQ(app.steel.steel_unbraced_length, 4.0f);
    EXPECT_EQ(app.geometry.overhang_length, 4.0f);
    Box("UBLtext", "Any");
    Rebuild();
    EXPECT_EQ(app.steel.steel_unbraced_length, 4.0f);
    Box("UBLtext", "6");
    Rebuild();
    EXPECT_EQ(app.steel.steel_unbraced_length, 6.0f);
}

TEST_F(CandidateListTest, EmptyUnbracedBoxesReadZeroAndTheEntryIsEmptied)
{
    WideFlangeBeam();
    Unbraced("");
    Box("CantUBLtext", "");
    CalculateSteel();
    EXPECT_EQ(Form1().Ctl("UBLtext").Text(), "0");
    EXPECT_EQ(Form1().Ctl("CantUBLtext").Text(), "0");
    EXPECT_EQ(app.steel.steel_unbraced_length, 0.0f);
    Run([&] { Form22().Ctl("StlChoice").SetText("W 12x 30"); });
    Rebuild();
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), "");
}

// A maximum depth of 12 admits 12.75 in.: W 12x 26 (12.22) stays, W 14x 30
// (13.84) and W 16x 36 (15.86) go; "All" limits nothing.
TEST_F(CandidateListTest, TheDepthLimitLeavesOutDeeperShapes)
{
    WideFlangeBeam();
    DepthLimit("12");
    CalculateSteel();
    EXPECT_EQ(app.steel.steel_depth_limit, 12.75f);
    EXPECT_GE(EntryOf("W 12x 26"), 0);
    EXPECT_EQ(EntryOf("W 14x 30"), -1);
    EXPECT_EQ(EntryOf("W 16x 36"), -1);
    for (const std::string& size : Listed()) EXPECT_EQ(size.rfind("W 14", 0), std::string::npos) << size;
    DepthLimit("All");
    app.steel.steel_depth_limit = 0.75f;
    Rebuild();
    EXPECT_GE(EntryOf("W 14x 30"), 0);
}

TEST_F(CandidateListTest, SixteenRowsAndThenTheWalkStops)
{
    WideFlangeBeam();
    CalculateSteel();
    EXPECT_EQ(Listed().size(), 16u);
    EXPECT_EQ(Caption22("StlPick", 16), "");
    // A second run finds no free row and lists nothing more.
    steel::CandidateListRun again;
    Run([&] { again = steel::LoadUp22(app); });
    EXPECT_EQ(again.listed, 0);
    EXPECT_EQ(Listed().size(), 16u);
}

// A deflection allowance of L / 0 faults every row that reaches it: the
// message once, nothing listed, and the run goes on to its end.
TEST_F(CandidateListTest, FaultingRowsAreLeftOutWithOneMessage)
{
    WideFlangeBeam();
    CalculateSteel();
    Box("MaxDefl", "0");
    Run([&] { Form22().Ctl("StlChoice").SetText("W 12x 30"); });
    platform.ForgetShown();
    const steel::CandidateListRun run = Rebuild();
    EXPECT_EQ(Messages(), std::vector<std::string>{steel_texts::kCandidateListErrorTrap});
    EXPECT_TRUE(run.row_faulted);
    EXPECT_EQ(run.listed, 0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), "");
}

}  // namespace
}  // namespace kelvorin::testing
