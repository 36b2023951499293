// The one verdict on a checked size, as the searches use it: the shear rule
// (with the NDS 1997 no-splits relief), beam stability beyond its limit,
// and a check that did not complete.

#include <gtest/gtest.h>

#include "selection_fixture.h"
#include "wood/grid_searches.h"

namespace kelvorin::testing {
namespace {

class SizeVerdictTest : public SelectionTest {
protected:
    // (4) 2x10 HF #2 on the floor beam passes every check (hand values in
    // selection_beams_test.cpp).
    void PassingMember()
    {
        FloorBeam();
        Calculate();
        ASSERT_TRUE(CheckMember("(4) 2x", "10", "HF #2").Passes());
    }
    wood::MemberVerdict Judge(wood::CheckEnd end = wood::CheckEnd::Completed)
    {
        wood::CheckOutcome outcome;
        outcome.end = end;
        wood::MemberVerdict verdict;
        Run([&] { verdict = wood::JudgeMember(app, outcome); });
        return verdict;
    }
};

TEST_F(SizeVerdictTest, StabilityBeyondItsLimitFailsBending)
{
    PassingMember();
    app.stability.rb_over_50_flag = -1;
    EXPECT_FALSE(Judge().Passed(wood::Check::Bending));
    EXPECT_FALSE(Judge().Passes());
    app.stability.rb_over_50_flag = 0;
    app.stability.overhang_rb_over_50_flag = -1;
    EXPECT_FALSE(Judge().Passes());
}

TEST_F(SizeVerdictTest, ARefusedOrFailedCheckNeverPasses)
{
    PassingMember();
    EXPECT_TRUE(Judge().Passes());
    EXPECT_FALSE(Judge(wood::CheckEnd::Refused).Passes());
    EXPECT_FALSE(Judge(wood::CheckEnd::Failed).Passes());
}

TEST_F(SizeVerdictTest, ShearPassesAtFvPrimeExceptAsANoSplitsMemberUnderNds1997)
{
    PassingMember();
    const float fv = app.design_checks.fv_actual;
    // Equality passes.
    app.design_values.fv_prime = fv;
    EXPECT_TRUE(Judge().Passed(wood::Check::Shear));
    // Between F'v and 2 F'v: fails under NDS 2018, whatever the family.
    app.design_values.fv_prime = 0.6f * fv;
    EXPECT_FALSE(Judge().Passes());
    // Under NDS 1997 a sawn member passes as a no-splits member.
    Edition(state::Nds::E1997);
    EXPECT_TRUE(Judge().shear_as_no_splits);
    EXPECT_TRUE(Judge().Passes());
    // Not beyond twice F'v.
    app.design_values.fv_prime = 0.4f * fv;
    EXPECT_FALSE(Judge().Passes());
    // Not for glued-laminated members.
    app.design_values.fv_prime = 0.6f * fv;
    app.member_section.size_class = "GLB";
    EXPECT_FALSE(Judge().Passes());
    app.member_section.size_class = "2x";
    // Not when the total deflection fails as well.
    app.analysis.deflection.defl_total = app.analysis.deflection.defl_total_allow * 1.01f;
    EXPECT_FALSE(Judge().shear_as_no_splits);
}

TEST_F(SizeVerdictTest, SouthernPineNoSplitsUsesFvNinety)
{
    Group(kSouthernPine);
    FloorBeam();
    Calculate();
    Edition(state::Nds::E1997);
    ASSERT_TRUE(CheckMember("(4) 2x", "10", "So. Pine #2").completed);
    // 2 x CMFv x 90 x CD = 180 psi, whatever F'v the check found.
    app.design_values.fv_prime = 1;
    app.design_checks.fv_actual = 180;
    EXPECT_TRUE(Judge().shear_as_no_splits);
    app.design_checks.fv_actual = 181;
    EXPECT_FALSE(Judge().shear_as_no_splits);
}

TEST_F(SizeVerdictTest, TheNextSmallerCountsOnlyWhenThisCheckWroteIt)
{
    FloorBeam();
    Calculate();
    // A refused size ("13" is no standard depth) after a member whose next
    // smaller passed: nothing of that member counts.
    Member("(4) 2x", "12", "HF #2");
    app.session.pretest_flag = -1;
    wood::SizeCheck check;
    Run([&] { check = wood::PretestCheck(app); });
    EXPECT_TRUE(check.smaller_passes);
    Member("(4) 2x", "13", "HF #2");
    Run([&] { check = wood::PretestCheck(app); });
    EXPECT_FALSE(check.passes);
    EXPECT_FALSE(check.smaller_passes);
    EXPECT_EQ(check.next_larger_text, "");
    EXPECT_TRUE(platform.messages().empty());  // no message per refused size
}

}  // namespace
}  // namespace kelvorin::testing
