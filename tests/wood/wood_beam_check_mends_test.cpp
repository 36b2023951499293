// The faults of the check as first described that the program does not
// repeat: no values of an earlier member where a look-up finds nothing,
// the custom values form's options (and its MEL and MSR lumber) only in
// their own group, deep glued-laminated Fc-perp never raised, the Southern
// Pine factors of wide lumber, and the next smaller glued-laminated depth's
// F'b.

#include <gtest/gtest.h>

#include "wood/member_entry.h"
#include "wood_check_fixture.h"

namespace kelvorin::testing {
namespace {

using state::Nds;
using wood::CheckEnd;
using wood::EntryRefusal;

class WoodCheckMendTest : public WoodCheckTest {
public:
    void Beam(std::int16_t group)
    {
        Group(group);
        Calculate();
        if (group == kSouthernPine) SouthernPineHeadings();
        Edition(Nds::E2018);
    }
};

struct LookUpCase {
    const char* what;
    std::int16_t group;
    const char* breadth;
    const char* depth;
    const char* grade;
    EntryRefusal refusal;
};

TEST_F(WoodCheckMendTest, AMemberNoTableHoldsIsRefusedNotCheckedWithOldValues)
{
    const LookUpCase cases[] = {
        // Texts that pass the entry but name no value table row.
        {"2x with a glued-laminated grade", kHemFir, "2x", "12", "GLB 24F-V4 DF/DF", EntryRefusal::Species},
        {"glued-laminated breadth with a sawn grade", kHemFir, "5-1/8x", "12", "DF-L #2", EntryRefusal::Species},
        {"12x So. Pine #2", kSouthernPine, "12x", "12", "So. Pine #2", EntryRefusal::Species},
        {"6x So. Pine #2", kSouthernPine, "6x", "12", "So. Pine #2", EntryRefusal::Species},
        // A Southern Pine glued-laminated breadth with a sawn grade is a
        // timber, which has no depth "11".
        {"8-1/2x with a sawn grade", kSouthernPine, "8-1/2x", "11", "So. Pine #2", EntryRefusal::Depth},
        {"14x So. Pine #2", kSouthernPine, "14x", "16", "So. Pine #2", EntryRefusal::Species},
    };
    for (const LookUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        Beam(c.group);
        Member("(3) 2x", "12", c.group == kSouthernPine ? "So. Pine #1" : "DF-L #1");
        ASSERT_TRUE(Pretest().Completed());
        Member(c.breadth, c.depth, c.grade);
        const wood::CheckOutcome outcome = Pretest();
        EXPECT_EQ(outcome.end, CheckEnd::Refused);
        EXPECT_EQ(outcome.message, wood::NoticeOf(c.refusal).text);
        EXPECT_EQ(app.design_values.fb, 0);
        EXPECT_EQ(app.design_values.fb_prime, 0);
    }
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(WoodCheckMendTest, ACustomMemberWithoutASizeFactorIsRefusedAsADepth)
{
    // "6x" is one of the custom values form's breadth labels and "4" a 2x
    // depth, but a 6x timber has no size factor at 4 in.
    Beam(kCustomValues);
    CustomValues("1200", "170", "625", "1.6");
    CustomMember("Wid2x", "(3) 2x", "12");
    ASSERT_TRUE(Pretest().Completed());
    CustomMember("Wid2x", "6x", "4");
    const wood::CheckOutcome outcome = Pretest();
    EXPECT_EQ(outcome.end, CheckEnd::Refused);
    EXPECT_EQ(outcome.message, wood::NoticeOf(EntryRefusal::CustomDepth).text);
    EXPECT_EQ(app.adjustment_factors.cf, 0);
    EXPECT_EQ(app.design_values.fb_prime, 0);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(WoodCheckMendTest, SouthernPineGlulamBreadthsAreGlulamWithAGlulamGrade)
{
    // 8-1/2x x 13-3/4 GLB 24F-V3 SP/SP: net 8.5 x 13.75, class "GLB", the
    // Southern Pine chain (next smaller 12-3/8).
    Beam(kSouthernPine);
    Member("8-1/2x", "13-3/4", "GLB 24F-V3 SP/SP");
    ASSERT_TRUE(Check().Completed());
    EXPECT_EQ(app.member_section.breadth, 8.5f);
    EXPECT_EQ(app.member_section.size_class, "GLB");
    EXPECT_EQ(app.member_section.depth, 13.75f);
    EXPECT_EQ(app.size_search.next_smaller_size_text, "12-3/8");
    EXPECT_EQ(app.design_values.fb, 2400);
}

TEST_F(WoodCheckMendTest, CustomGlulamDepthsOutsideTheChainsAreCheckedAsTyped)
{
    Beam(kCustomValues);
    CustomValues("2400", "240", "650", "1.8");
    CustomMember("WidGLB", "5-1/8x", "11-7/8");
    ASSERT_TRUE(Check().Completed());
    EXPECT_EQ(app.member_section.depth, 11.875f);
    EXPECT_EQ(app.size_search.next_larger_size_text, "");
    EXPECT_EQ(app.size_search.next_smaller_depth, 0);
    EXPECT_EQ(app.adjustment_factors.cf, 1.0f);
}

TEST_F(WoodCheckMendTest, TheCustomValuesFormsOptionsCountOnlyInTheirGroup)
{
    // Round and timbers set on the custom values form, but a species group
    // is in use: the selection form's 6x12 is a rectangular timber.
    Run([&] {
        forms::Form& form2 = Form("Form2");
        form2.Ctl("Wid6x").SetValue(true);
        form2.Ctl("Roundoption").SetValue(true);
        form2.Ctl("Diam").SetText("16");
    });
    Beam(kHemFir);
    Member("6x", "12", "DF-L #2");
    ASSERT_TRUE(Check().Completed());
    EXPECT_EQ(app.member_section.breadth, 5.5f);
    EXPECT_EQ(app.member_section.depth, 11.5f);
    EXPECT_EQ(app.adjustment_factors.cf_form, 1.0);

    // In the custom values group "Round" counts only with the timbers.
    Beam(kCustomValues);
    CustomValues("1200", "170", "625", "1.6");
    CustomMember("Wid2x", "(3) 2x", "12");
    Run([&] { Form("Form2").Ctl("Roundoption").SetValue(true); });
    ASSERT_TRUE(Check().Completed());

    EXPECT_EQ(app.member_section.breadth, 4.5f);
    EXPECT_EQ(app.member_section.depth, 11.25f);
    EXPECT_GT(app.size_search.next_smaller_depth, 0);  // checked as the rectangle it is
}

// MEL or MSR ticked on the custom values form, but a species group is in
// use: a 4x14 Eastern Spruce #1 (b 3.5, d 13.25 in; Fb* 775 psi, E' 1.1)
// braced at 20 ft under a uniform load only is visually graded lumber.
// Le = 1.63 x 240 + 3 x 13.25 = 430.95 in, RB^2 = 430.95 x 13.25 / 3.5^2
// = 466.13, FbE = 1.20 x 0.3653 x 1,100,000 / 466.13 = 1,034.5 psi,
// CL = 0.9048 and F'b = 701.2 psi (with MEL's 0.4674: CL 0.9421).
TEST_F(WoodCheckMendTest, MelAndMsrCountOnlyInTheCustomValuesGroup)
{
    constexpr std::int16_t kEasternSpecies = 2;
    for (const char* kind : {"MELCheckbox", "MSRCheckbox"}) {
        SCOPED_TRACE(kind);
        Run([&] { Form("Form2").Ctl(kind).SetValue(std::int16_t{1}); });
        Box("Span", "20");
        Box("UBLtext", "20");
        Beam(kEasternSpecies);
        Member("4x", "14", "Eastern Spruce #1");
        ASSERT_TRUE(Check().Completed());
        EXPECT_NEAR(app.stability.fb_e, 1034.5, 0.05);
        EXPECT_NEAR(app.stability.cl, 0.9048, 5e-5);
        EXPECT_NEAR(app.design_values.fb_prime, 701.2, 0.05);
    }
}

TEST_F(WoodCheckMendTest, DeepGlulamFcPerpIsHeldTo650AndNeverRaised)
{
    // Custom glued-laminated 16-1/2 in. deep: 560 stays 560 (the rule is
    // the lesser of the value and 650); 700 becomes 650.
    Beam(kCustomValues);
    CustomValues("2400", "240", "560", "1.8");
    CustomMember("WidGLB", "5-1/8x", "16-1/2");
    ASSERT_TRUE(Check().Completed());
    EXPECT_EQ(app.design_values.fc_perp, 560);
    CustomValues("2400", "240", "700", "1.8");
    ASSERT_TRUE(Check().Completed());
    EXPECT_EQ(app.design_values.fc_perp, 650);
    EXPECT_EQ(app.design_values.fc_perp_prime, 650);
}

TEST_F(WoodCheckMendTest, SouthernPineWiderThan12InTakesNinetyPercentOfThe12InFactor)
{
    // So. Pine #2 2x14 under NDS 2018: Fb 975 x 0.6923 = 675 psi, where
    // the 12-in. factor 0.7692 would give 750.
    Beam(kSouthernPine);
    Member("2x", "14", "So. Pine #2");
    ASSERT_TRUE(Check().Completed());
    EXPECT_FLOAT_EQ(app.adjustment_factors.cf, 0.6923f);
    EXPECT_NEAR(app.design_values.fb * app.adjustment_factors.cf, 675.0, 0.01);
    EXPECT_FLOAT_EQ(app.adjustment_factors.cf_smaller, 0.7692f);
}

TEST_F(WoodCheckMendTest, AReducedShearBelowZeroGivesWayToTheDesignShear)
{
    // A span shorter than two depths: "(3) 2x" x "12" HF #2 (4.5 x 11.25,
    // d = 0.9375 ft) over 1.5 ft with 200 plf, shear reduced near the
    // supports. ws = 4.5 x 11.25 x 0.243 = 12.301875; V = 212.301875 x 0.75
    // = 159.2264. Leaving out one depth of load at each end gives 159.2264 -
    // 212.301875 x 0.9375 = -39.81 at both: no reduction, so fv = 1.5 V / A
    // = 1.5 x 159.2264 / 50.625 = 4.71782, not -1.18.
    Group(kHemFir);
    Box("Span", "1.5");
    Tick("Reducechk", true);
    Calculate();
    Edition(Nds::E2018);
    Member("(3) 2x", "12", "HF #2");
    ASSERT_TRUE(Check().Completed());
    EXPECT_NEAR(app.analysis.v, 159.2264f, 1e-3);
    EXPECT_NEAR(app.analysis.v_reduced, 159.2264f, 1e-3);
    EXPECT_NEAR(app.design_checks.fv_actual, 4.71782f, 1e-4);
}

TEST_F(WoodCheckMendTest, TheNextSmallerGlulamDepthGetsNoMoreThanFb)
{
    // 5-1/8x x 12 GLB 24F-V4 DF/DF on L = 12 ft: its next smaller depth
    // 10-1/2 has the volume factor (21/12 x 12/10.5)^0.1 = 2^0.1 = 1.0718,
    // kept uncapped in CFSmaller; its F'b is 2,400 x the least of its two
    // stability factors (1) and that factor held to 1: 2,400, not 2,572.
    Beam(kHemFir);
    Member("5-1/8x", "12", "GLB 24F-V4 DF/DF");
    ASSERT_TRUE(Check().Completed());
    EXPECT_NEAR(app.adjustment_factors.cf_smaller, 1.0717735f, 1e-6);
    EXPECT_FLOAT_EQ(app.adjustment_factors.cv, 1.0f);
    EXPECT_FLOAT_EQ(app.size_search.fb_prime_smaller, 2400);
}

}  // namespace
}  // namespace kelvorin::testing
