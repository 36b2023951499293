// The grid after a real "OK Calculate": every size it proposes passes the
// full check, and chosen cells hold the depth worked out by hand from the
// NDS equations, with the next smaller standard depth failing.
//
// Hand values (NDS 2018, dry, CD = CM = Cr = 1, fully braced, self weight
// 0.243 plf per in^2): fb = 12 M / S, S = b d^2 / 6, M with self weight.

#include <gtest/gtest.h>

#include <vector>

#include "selection_fixture.h"
#include "wood/grid_searches.h"

namespace kelvorin::testing {
namespace {

class SelectionBeamsTest : public SelectionTest {
protected:
    void Beam(int which)
    {
        if (which == 0) FloorBeam();
        if (which == 1) RoofBeam();
        if (which == 2) OverhangBeam();
        if (which == 3) ShortHeavyBeam();
        if (which == 4) {
            // Braced at the ends only: slender members reach RB > 50.
            FloorBeam();
            Box("UBLtext", "10");
        }
    }
    // 5 ft, 3,000 plf (2,000 live): shear governs the timbers.
    void ShortHeavyBeam()
    {
        Choose("SimpleSpanbutton");
        Box("Span", "5");
        Box("UNIF", "3000");
        Box("LUNIF", "2000");
    }

    // Every captioned cell passes; the count of captioned cells.
    int ExpectEveryProposalPasses(const char* what)
    {
        int captioned = 0;
        for (int k = 0; k < 42; ++k) {
            if (Cell(k).empty()) continue;
            ++captioned;
            const wood::MemberVerdict verdict = CheckCell(k);
            EXPECT_TRUE(verdict.Passes()) << what << " cell " << k << " " << Form3().Ctl("Text1").Text() << " "
                                          << Cell(k) << " " << Form3().Ctl("Text3").Text();
        }
        return captioned;
    }

    // The cell holds the hand depth, which passes; the next smaller depth
    // of the same breadth and grade fails bending.
    void ExpectHandDepth(int cell, const char* depth, const char* smaller)
    {
        EXPECT_EQ(Cell(cell), depth) << "cell " << cell;
        EXPECT_TRUE(CheckCell(cell).Passes()) << "cell " << cell;
        const std::string breadth = Form3().Ctl("Text1").Text();
        const std::string grade = Form3().Ctl("Text3").Text();
        const wood::MemberVerdict below = CheckMember(breadth, smaller, grade);
        EXPECT_TRUE(below.completed) << "cell " << cell << " at " << smaller;
        EXPECT_FALSE(below.Passes()) << "cell " << cell << " at " << smaller;
        EXPECT_FALSE(below.Passed(wood::Check::Bending)) << "cell " << cell << " at " << smaller;
    }
};

TEST_F(SelectionBeamsTest, EveryProposedSizePassesTheFullCheck)
{
    const char* beams[] = {"floor beam", "roof beam", "overhanging beam", "short heavy beam", "unbraced beam"};
    for (int beam = 0; beam < 5; ++beam) {
        for (std::int16_t group : {kHemFir, kSouthernPine}) {
            SetUp();
            Group(group);
            Beam(beam);
            Calculate();
            const std::string what = std::string(beams[beam]) + (group == kSouthernPine ? " SP" : " HF");
            EXPECT_GE(ExpectEveryProposalPasses(what.c_str()), 15) << what;
            Box("UBLtext", "0");
        }
    }
}

TEST_F(SelectionBeamsTest, FloorBeamByHand)
{
    // 10 ft, 400 plf: M = 50 (400 + sw) ft-lb.
    FloorBeam();
    Calculate();
    // (4) 2x HF #2 (Fb 850): 2x10, CF 1.1, F'b 935; S = 85.56, sw 13.49,
    // M = 5,168.6, fb = 724.9. 2x8: CF 1.2, F'b 1020; S = 52.56, sw 10.57,
    // M = 5,132.1, fb = 1,171.7 > 1020.
    ExpectHandDepth(3, "10", "8");
    // (3) 2x HF #2: 2x12, F'b 850; S = 94.92, M = 5,153.8, fb = 651.6.
    // 2x10: F'b 935; S = 64.17, M = 5,126.4, fb = 958.6 > 935.
    ExpectHandDepth(2, "12", "10");
    // 6x HF #2 beams and stringers (Fb 675): 6x12, CF 1.0; S = 121.23,
    // sw 15.37, M = 5,192.1, fb = 513.9. 6x10: S = 82.73, M = 5,158.7,
    // fb = 748.3 > 675.
    ExpectHandDepth(20, "12", "10");
    // 3-1/8x 16F-V2 (Fb 1600, CV 1 on 10 ft): 9 in., S = 42.19, sw 6.83,
    // M = 5,085.4, fb = 1,446.4. 7-1/2: S = 29.30, fb about 2,080 > 1600.
    ExpectHandDepth(24, "9", "7-1/2");
}

TEST_F(SelectionBeamsTest, RoofBeamByHand)
{
    // 20 ft, 250 plf: M = 50 (250 + sw) ft-lb.
    RoofBeam();
    Calculate();
    // 6x HF #1 (Fb 1050): 6x14, CF (12/13.5)^(1/9) = 0.987, F'b 1036.4;
    // S = 167.06, sw 18.04, M = 13,402, fb = 962.7. 6x12: F'b 1050;
    // S = 121.23, sw 15.37, M = 13,268.5, fb = 1,313 > 1050.
    ExpectHandDepth(21, "14", "12");
    // 6x HF #2 (Fb 675): even 6x16 (CF 0.972, F'b 656; S = 220.2,
    // M = 13,536, fb = 737.6) fails: no size.
    EXPECT_EQ(Cell(20), "");
    // 8x HF #1: 8x12 (Fb 1050), S = 165.3, sw 20.96, M = 13,548, fb = 983.5.
    // 8x10: S = 112.8, sw 17.31, M = 13,366, fb = 1,421.6, above any Fb of
    // the grade.
    ExpectHandDepth(35, "12", "10");
    // 3-1/8x 16F-V2: 15 in., CV 1; S = 117.19, sw 11.39, M = 13,070,
    // fb = 1,338. 13-1/2: S = 94.92, M = 13,012.6, fb = 1,645 > 1600.
    ExpectHandDepth(24, "15", "13-1/2");
    // No 2x or 4x carries 12,500 ft-lb: (4) 2x14 DF-L #1, F'b 900, needs
    // S = 12 x 13,466 / 900 = 179.5 > 175.6.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(Cell(k), "") << k;
}

TEST_F(SelectionBeamsTest, OverhangingBeamByHand)
{
    // 14 ft and a 4 ft overhang, w on both: R1 = 6.4286 w, the span moment
    // R1^2 / 2w = 20.663 w ft-lb (6,199 for w = 300), above the overhang's
    // 8 w.
    OverhangBeam();
    Calculate();
    EXPECT_NEAR(app.analysis.design_moment, 6199, 1);
    // 6x HF #2 (Fb 675): 6x12, S = 121.23, M = 20.663 x 315.37 = 6,516.5,
    // fb = 645.0. 6x10: S = 82.73, M = 6,461.3, fb = 937 > 675.
    ExpectHandDepth(20, "12", "10");
    // (4) 2x HF #1 (Fb 975): 2x10, F'b 1072.5, M = 6,477.6, fb = 908.5.
    // 2x8: F'b 1170, S = 52.56, M = 6,417.3, fb = 1,465 > 1170.
    ExpectHandDepth(7, "10", "8");
    // 8x HF #2: 8x12 (Fb 675), S = 165.3, M = 6,632, fb = 481.
    // 8x10: S = 112.8, M = 6,556, fb = 697.5 > 675.
    ExpectHandDepth(34, "12", "10");
}

TEST_F(SelectionBeamsTest, TheSearchVisitsSawnThenTimberThenGluedLaminatedCells)
{
    FloorBeam();
    Calculate();
    // Each press of a cell recorded, then the search run again over the
    // grid as it stands.
    std::vector<int> pressed;
    for (forms::Control* cell : Form3().Array("ht")) {
        cell->on_click = [&pressed, click = cell->on_click](forms::Control& self) {
            if (pressed.empty() || pressed.back() != self.Index()) pressed.push_back(self.Index());
            click(self);
        };
    }
    app.session.pretest_flag = -1;
    Run([&] { wood::SearchSawnGridSizes(app); });
    std::vector<int> expected;
    for (int k = 0; k < 24; ++k) expected.push_back(k);
    for (int k = 34; k < 42; ++k) expected.push_back(k);
    for (int k = 24; k < 34; ++k) expected.push_back(k);
    std::erase_if(expected, [&](int k) { return Cell(k).empty(); });
    EXPECT_EQ(pressed, expected);
    // The boxes hold the last cell pressed: the caller empties them.
    EXPECT_EQ(Form3().Ctl("Text2").Text(), Cell(expected.back()));
}

TEST_F(SelectionBeamsTest, ShortHeavyBeamByHandShearGoverns)
{
    // 5 ft, 3,000 plf, shear not reduced: V = R = 2.5 (3,000 + sw).
    ShortHeavyBeam();
    Calculate();
    // 6x HF #1 (Fv 140): 6x16, sw 20.7, V = 7,551.8, fv = 1.5 V / 85.25 =
    // 132.9 <= 140. 6x14: sw 18.04, V = 7,545, fv = 1.5 V / 74.25 = 152.4
    // > 140, though within 2 F'v = 280 and its bending passes (fb = 9,432 x
    // 12 / 167.06 = 677.5 < 1036).
    EXPECT_EQ(Cell(21), "16");
    EXPECT_TRUE(CheckCell(21).Passes());
    const wood::MemberVerdict below = CheckMember("6x", "14", "HF #1");
    EXPECT_TRUE(below.completed);
    EXPECT_TRUE(below.Passed(wood::Check::Bending));
    EXPECT_FALSE(below.Passed(wood::Check::Shear));
    EXPECT_FALSE(below.Passes());
    EXPECT_NEAR(app.design_checks.fv_actual, 152.4, 0.1);
}

}  // namespace
}  // namespace kelvorin::testing
