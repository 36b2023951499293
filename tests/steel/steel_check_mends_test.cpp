// Faults of the steel check that the program mends, each against a hand
// calculation, and the rule that a check which does not complete changes
// nothing.
//
// Overhang self-weight moment: the self weight w of an overhanging beam
//   (backspan L, overhang a) gives at x from R1 the moment
//   w x (L^2 - a^2) / (2 L) - w x^2 / 2, not w x^2 / 2. L 20, a 5, x 5:
//   w (5 x 375 / 40 - 12.5) = 34.375 w. The beam: 10,000 lb at 5 ft and
//   100 lb at the tip (a = 5): R1 = (10,000 x 15 - 100 x 5) / 20 = 7,475,
//   the largest moment 7,475 x 5 = 37,375 ft-lb at x = 5. W 12x 30 (w 30):
//   M = 37,375 + 34.375 x 30 = 38,406.25 ft-lb (not 37,375 + 375 = 37,750).
// Overhang bending: 10 ft span, 2 ft overhang, 1,000 lb at the tip, no
//   other load. The design moment is the overhang's 2,000 ft-lb, at x = 0.
//   W 8x 10 (w 10, Lc 4.2, braced): M = 2,000 + 0 = 2,000; the overhang
//   moment with self weight 10 x 2 x 1 + 2,000 = 2,020 governs the section:
//   SReq = 2,020 x 12 / 23,760 = 1.02020 (not 2,000 x 12 / 23,760 = 1.01010).
//   V: R1 = -200 + 10 (100 - 4) / 20 = -152, R2 = 1,200 + 10 x 144 / 20 =
//   1,272, overhang shear 1,000 + 20 = 1,020, span side 1,272 - 1,020 = 252:
//   V = 1,020.

#include <gtest/gtest.h>

#include "criteria/accepted_criteria.h"
#include "steel/steel_checks.h"
#include "steel/steel_fixture.h"
#include "steel/steel_message_texts.h"

namespace kelvorin::testing {
namespace {

class SteelMendTest : public SteelTest {
protected:
    // W 12x 30 on 20 ft, 500 plf (300 live), unbraced 8 ft, tested in full.
    void TestedW12x30()
    {
        SimpleBeam("20", "500", "300");
        Family("WFbutton");
        Unbraced("8");
        CalculateSteel();
        OkTest("W 12x 30");
        ASSERT_TRUE(Showing("Form5"));
        BackToSelection();
    }
};

TEST_F(SteelMendTest, TheOverhangSelfWeightMomentIsTakenWhereTheAppliedMomentPeaks)
{
    Choose("OHbutton");
    Box("Span", "20");
    Box("UNIF", "");
    Box("LUNIF", "");
    Box("PT", 0, "10000");
    Box("DIS", 0, "5");
    Box("PT", 4, "100");
    Box("DIS", 4, "5");
    Family("WFbutton");
    Unbraced("0");
    CalculateSteel();
    ASSERT_FLOAT_EQ(app.analysis.max_moment_at, 5.0f);
    ASSERT_FLOAT_EQ(app.analysis.design_moment, 37375.0f);
    OkTest("W 12x 30");
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_FLOAT_EQ(app.analysis.m, 38406.25f);
}

TEST_F(SteelMendTest, AnOverhangMomentThatGovernsSizesTheSection)
{
    Choose("OHbutton");
    Box("Span", "10");
    Box("UNIF", "");
    Box("LUNIF", "");
    Box("PT", 4, "1000");
    Box("DIS", 4, "2");
    Family("WFbutton");
    Unbraced("0");
    CalculateSteel();
    OkTest("W 8x 10");
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_FLOAT_EQ(app.analysis.m, 2000.0f);
    EXPECT_FLOAT_EQ(app.analysis.overhang_design_moment, 2020.0f);
    EXPECT_NEAR(app.design_checks.s_req, 1.020202f, 1e-5);
    EXPECT_EQ(app.design_values.fb_prime, 23760.0f);
    EXPECT_FLOAT_EQ(app.analysis.overhang_shear, 1020.0f);
    EXPECT_FLOAT_EQ(app.analysis.v, 1020.0f);
}

// A size that matches nothing, one whose Lu is shorter than the unbraced
// length, the tubes' empty "xx" row and a deflection fault: the message,
// no report, and the last member's results, selection included, stay.
TEST_F(SteelMendTest, ACheckThatDoesNotCompleteChangesNothing)
{
    TestedW12x30();
    const Shared before = SharedResults();
    ASSERT_EQ(before.selected, "W 12x 30");
    ASSERT_EQ(before.text, "Lu = 10.8 ft");

    OkTest("W 12x 31");
    EXPECT_EQ(Messages(), std::vector<std::string>{steel_texts::kNoMatchingSize});
    platform.ForgetShown();

    OkTest("W 8x 10");  // Lc 4.2 and Lu 4.7 below 8 ft
    EXPECT_EQ(Messages(), std::vector<std::string>{steel_texts::kUnbracedTooLong});
    platform.ForgetShown();

    Box("MaxDefl", "0");  // an allowance of L / 0
    // Not calculated since: "OK Test" asks for "OK Calculate" first.
    OkTest("W 14x 30");
    EXPECT_EQ(Messages(), std::vector<std::string>{criteria::kCalculateFirst});
    platform.ForgetShown();
    criteria::AcceptCriteria(app);  // as though calculated: the check's own fault
    app.steel.list_acceptance = app.accepted_criteria.number;  // and the list searched for it
    OkTest("W 14x 30");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error in deflection calc"});

    EXPECT_TRUE(SharedResults() == before);
    EXPECT_TRUE(Showing("Form22"));
    EXPECT_FALSE(Showing("Form5"));
}

TEST_F(SteelMendTest, TheEmptyTubeRowIsAnErrorNotAPass)
{
    Family("TUbutton");
    SimpleBeam("8", "300", "200");
    CalculateSteel();
    app.steel.max_unbraced_length_text = "Lc = 4.2 ft";
    const Shared before = SharedResults();
    OkTest("xx");
    EXPECT_EQ(Messages(), std::vector<std::string>{steel_texts::kFoundSteelErrorTrap});
    EXPECT_TRUE(SharedResults() == before);
    EXPECT_TRUE(Showing("Form22"));
}

// Hostile entries and a size of another family: each gives the no-match
// message and writes nothing.
TEST_F(SteelMendTest, AnEntryThatIsNotExactlyANameMatchesNothing)
{
    TestedW12x30();
    const Shared before = SharedResults();
    for (const std::string& entry :
         {std::string(), std::string("W 12x 30 "), std::string(" W 12x 30"), std::string("w 12x 30"),
          std::string("W12x30"), std::string(10000, 'W'), std::string("W 12x 30") + std::string(9992, ' '),
          std::string("W 12x\t30"), std::string("W 12x 30\r"), std::string("W 12x 30\0", 9), std::string("\x01\x7f"),
          std::string("C 7x 9.8")}) {  // a channel: only the chosen family's rows are searched
        platform.ForgetShown();
        OkTest(entry);
        EXPECT_EQ(Messages(), std::vector<std::string>{steel_texts::kNoMatchingSize}) << entry.size();
        EXPECT_EQ(platform.beeps(), 1);  // the beep before the message
        EXPECT_TRUE(SharedResults() == before) << entry.size();
        EXPECT_TRUE(Showing("Form22"));
    }
}

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

// After a criteria file was loaded, its saved selection stands until a
// member is tested. A steel size tested by hand is the member the data
// record then shows, as a wood size tested by hand is: "OK  Select Member"
// fills the record from this check, not from the file's selection.
TEST_F(SteelMendTest, ASizeTestedAfterACriteriaFileIsTheOneTheRecordShows)
{
    SimpleBeam("20", "500", "300");
    Family("WFbutton");
    Unbraced("8");
    CalculateSteel();
    app.selection.saved_selection_flag = true;
    OkTest("W 12x 30");
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_FALSE(app.selection.saved_selection_flag);
    forms::user::Click(Form("Form5").Ctl("Command2"));
    ASSERT_TRUE(Showing("Form6"));
    EXPECT_NE(Form("Form6").Ctl("Label5").Caption().find("W 12x 30"), std::string::npos)
        << Form("Form6").Ctl("Label5").Caption();
}

}  // namespace
}  // namespace kelvorin::testing
