// The stud verdict on stored results: each check's own limit, equalities
// as the check states them, values judged unrounded (an le/d of 50.4 that
// shows as "50" fails), the index not formed once fc reaches FcE.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "studs/stud_verdict.h"

namespace kelvorin::studs {
namespace {

// The 8 ft 2x4 of stud_calculation_test.cpp, rounded: every check passes.
state::StudColumnResults PassingStud()
{
    // These values pass all four checks with room to spare: le/d 27.43 is below 50, P 400 is below
    // 3002.5, fb 835.9 is below FbE 4697, and the index 0.40 is below 1.
    state::StudColumnResults r;
    r.stud_le_over_d = 27.43f;
    r.stud_p = 400.0f;
    r.stud_p_allow = 3002.5f;
    r.stud_a = 5.25f;
    r.stud_fc_actual = 76.19f;
    r.stud_fce = 638.6f;
    r.stud_fb_actual = 835.9f;
    r.stud_fbe = 4697.0f;
    r.stud_interaction = 0.40f;
    return r;
}

// One limit case: change alters the passing stud, check names the single check to inspect, and
// passes is that check's expected result.
struct VerdictCase {
    const char* name;
    std::function<void(state::StudColumnResults&)> change;
    StudCheck check;
    bool passes;
};

// This lets googletest print a parameter by its case name instead of its raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class StudVerdictLimits : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(StudVerdictLimits, JudgeTheirCheckAndTheStud)
{
    state::StudColumnResults r = PassingStud();
    GetParam().change(r);
    const StudVerdict verdict = JudgeStud(r);
    EXPECT_EQ(verdict.At(GetParam().check).passes, GetParam().passes);
    // Every other check still passes on the changed stud, so the stud's overall verdict must
    // follow the one check under test.
    EXPECT_EQ(verdict.Adequate(), GetParam().passes);
    // The verdict's word is "Adequate" when the stud passes and "Fails" when it does not.
    EXPECT_EQ(verdict.Word(), GetParam().passes ? "Adequate" : "Fails");
}

INSTANTIATE_TEST_SUITE_P(
    EachCheck, StudVerdictLimits,
    ::testing::Values(
        VerdictCase{"SlendernessFiftyPasses", [](auto& r) { r.stud_le_over_d = 50.0f; }, StudCheck::Slenderness, true},
        VerdictCase{"SlendernessShownFiftyFails", [](auto& r) { r.stud_le_over_d = 50.4f; }, StudCheck::Slenderness,
                    false},
        VerdictCase{"AllowedLoadEqualPasses", [](auto& r) { r.stud_p = r.stud_p_allow; }, StudCheck::Axial, true},
        VerdictCase{"AboveAllowedLoadFails", [](auto& r) { r.stud_p = 3003.0f; }, StudCheck::Axial, false},
        VerdictCase{"FbEqualFbEFails", [](auto& r) { r.stud_fb_actual = r.stud_fbe; }, StudCheck::Bending, false},
        VerdictCase{"FbJustBelowFbEPasses", [](auto& r) { r.stud_fb_actual = 4696.9f; }, StudCheck::Bending, true},
        VerdictCase{"IndexOnePasses", [](auto& r) { r.stud_interaction = 1.0f; }, StudCheck::Interaction, true},
        VerdictCase{"IndexShownOneFails", [](auto& r) { r.stud_interaction = 1.004f; }, StudCheck::Interaction,
                    false},
        VerdictCase{"FcAtFcEFails", [](auto& r) { r.stud_fc_actual = r.stud_fce; }, StudCheck::Interaction, false},
        VerdictCase{"FcBeyondFcEFailsWhateverTheIndex",
                    [](auto& r) {
                        // fc 700 is above FcE 638.6, so the interaction check fails even though
                        // the index of -112.7 lies under 1.
                        r.stud_fc_actual = 700.0f;
                        r.stud_interaction = -112.7f;
                    },
                    StudCheck::Interaction, false}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// Ratios from the unrounded values: 27.43 / 50, 76.19 / (3002.5 / 5.25 =
// 571.9), 835.9 / 4697, 0.40 / 1.
TEST(StudVerdict, RatiosAndWhatTheyCompare)
{
    const StudVerdict verdict = JudgeStud(PassingStud());
    EXPECT_FLOAT_EQ(verdict.At(StudCheck::Slenderness).capacity, 50.0f);
    EXPECT_NEAR(verdict.At(StudCheck::Slenderness).Ratio(), 0.5486, 1e-4);
    // The axial capacity is a stress, P allowed over area: 3002.5 / 5.25 = 571.9 psi, which fc is
    // compared against.
    EXPECT_NEAR(verdict.At(StudCheck::Axial).capacity, 571.9, 0.05);
    // 76.19 / 571.9 = 0.1332.
    EXPECT_NEAR(verdict.At(StudCheck::Axial).Ratio(), 0.1332, 1e-4);
    // 835.9 / 4697 = 0.1780.
    EXPECT_NEAR(verdict.At(StudCheck::Bending).Ratio(), 0.1780, 1e-4);
    EXPECT_FLOAT_EQ(verdict.At(StudCheck::Interaction).capacity, 1.0f);
    EXPECT_NEAR(verdict.At(StudCheck::Interaction).Ratio(), 0.40, 1e-6);
    // fc 76.19 is below FcE 638.6, so the index is formed.
    EXPECT_TRUE(verdict.At(StudCheck::Interaction).formed);
}

// A stud with no area (never a completed check) gives no ratio to divide by.
TEST(StudVerdict, NoAreaNoAxialRatio)
{
    state::StudColumnResults r = PassingStud();
    r.stud_a = 0.0f;
    // With an area of zero the axial ratio comes out as 0.0 rather than the result of dividing by
    // zero.
    EXPECT_EQ(JudgeStud(r).At(StudCheck::Axial).Ratio(), 0.0);
}

}  // namespace
}  // namespace kelvorin::studs
