// The adjustment factor and allowable value steps over the application:
// what they read from the criteria form and the custom values form, the
// stability step with its messages, and the zero-value guard in test and
// pretest mode.

#include <gtest/gtest.h>

#include "statics/criteria_fixture.h"
#include "wood/adjustment_factors_app.h"
#include "wood/allowable_stresses_app.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;
using state::Nds;

class WoodStepsTest : public CriteriaTest {
protected:
    void SetUp() override
    {
        app.nds.SetFlag(Nds::E2018, -1);
        // The worked example's 2x12: Fb 1000 with every factor 1.
        app.member_section.breadth = 1.5f;
        app.member_section.depth = 11.25f;
        app.member_section.size_class = "2x";
        app.design_values.fb = 1000;
        app.design_values.e_prime = 1.6f;
        state::AdjustmentFactors& f = app.adjustment_factors;
        f.cd = f.cr = f.cf = f.cm_fb = f.ci_fb = f.cv = 1.0f;
        f.cf_form = 1.0;
        SetBox("UNIF", "100");
    }

    void ChooseGroup(std::int16_t item) { Form("Form1").Ctl("group", item).SetValue(true); }

    // The custom values form's options, on a stand-in form when the
    // program has none registered yet.
    void SetCustomOption(std::string_view name, bool on)
    {
        if (app.forms().Find("Form2") == nullptr) app.forms().Register("Form2", [](forms::Form&) {});
        forms::Form& form2 = Form("Form2");
        forms::Control* option = form2.Find(name);
        if (option == nullptr) option = &form2.Add(forms::ControlKind::CheckBox, std::string(name));
        option->SetValue(on);
    }
};

TEST_F(WoodStepsTest, CustomOptionsCountOnlyInTheCustomValuesGroup)
{
    // The breadth options are one group: timbers and glulam beams are
    // each tried on their own.
    SetCustomOption("Wid6x", true);
    SetCustomOption("Roundoption", true);
    SetCustomOption("SPG", true);
    ChooseGroup(0);
    wood::CustomMemberOptions options = wood::ReadCustomMemberOptions(app);
    EXPECT_FALSE(options.round || options.timbers || options.glulam_beams || options.southern_pine_laminations);

    ChooseGroup(8);
    options = wood::ReadCustomMemberOptions(app);
    EXPECT_TRUE(options.timbers);
    EXPECT_TRUE(options.round);
    // The laminations box without "Glu-Lam Beams" is nothing.
    EXPECT_FALSE(options.southern_pine_laminations);

    // Choosing a group clears the laminations and returns to Rectangular.
    SetCustomOption("WidGLB", true);
    SetCustomOption("SPG", true);
    SetCustomOption("Roundoption", true);
    options = wood::ReadCustomMemberOptions(app);
    EXPECT_TRUE(options.glulam_beams);
    EXPECT_TRUE(options.southern_pine_laminations);
    // "Round" without the timber option is no round member.
    EXPECT_FALSE(options.timbers);
    EXPECT_FALSE(options.round);
}

TEST_F(WoodStepsTest, ServiceFactorsFromTheCriteria)
{
    // A wet Southern Pine timber, incised, NDS 2018.
    ChooseGroup(wood::kSouthernPineGroup);
    SetCheck("Wet", true);
    app.member_section.size_class = "6x";
    app.loads.incised_flag = -1;
    wood::ApplyServiceFactors(app);
    const state::AdjustmentFactors& f = app.adjustment_factors;
    EXPECT_FLOAT_EQ(f.cm_fb, 1.0f);
    EXPECT_FLOAT_EQ(f.cm_fc_perp, 1.0f);
    EXPECT_FLOAT_EQ(f.ci_fb, 0.8f);
    EXPECT_FLOAT_EQ(f.ci_fv, 0.8f);
}

TEST_F(WoodStepsTest, VolumeFactorReadsGroupLoadsAndLaminations)
{
    // 5-1/8 x 24 over 30 ft in the Southern Pine group: the 20th root,
    // 0.7^0.05 x 0.5^0.05 = 0.94886.
    ChooseGroup(wood::kSouthernPineGroup);
    app.member_section.size_class = "GLB";
    app.member_section.breadth = 5.125f;
    app.member_section.depth = 24;
    app.geometry.span_length = 30;
    app.loads.uniform_load = 100;
    wood::ApplyVolumeFactor(app, wood::ReadCustomMemberOptions(app));
    EXPECT_NEAR(app.adjustment_factors.cv, 0.94886, 5e-6);
    EXPECT_EQ(app.adjustment_factors.lesser_of_cl_cv_flag, -1);

    // Another species group: the 10th root, 0.90034.
    ChooseGroup(0);
    wood::ApplyVolumeFactor(app, wood::ReadCustomMemberOptions(app));
    EXPECT_NEAR(app.adjustment_factors.cv, 0.90034, 5e-6);
}

TEST_F(WoodStepsTest, StabilityStepRunsTheRoutineOnlyWithACase)
{
    // Span unbraced 8 ft: the worked example, CL 0.6696 with Fb* 1000.
    SetBox("UBLtext", "8");
    wood::StabilityRun run = wood::ApplyBeamStability(app);
    EXPECT_EQ(run.end, wood::StabilityEnd::Completed);
    EXPECT_FLOAT_EQ(app.stability.fb_star, 1000);
    EXPECT_NEAR(app.stability.cl, 0.6696, 5e-5);
    EXPECT_NEAR(app.stability.le, 190.23, 1e-4);

    // Multiple spans: no case, CL 1 and the lengths cleared.
    ChooseSpanType(statics::SpanType::TwoSpans);
    SetBox("UBLtext", "8");
    run = wood::ApplyBeamStability(app);
    EXPECT_FLOAT_EQ(app.stability.cl, 1);
    EXPECT_FLOAT_EQ(app.stability.le, 0);
    EXPECT_TRUE(run.notices.empty());
}

TEST_F(WoodStepsTest, StabilityWarningShowsInTestModeOnly)
{
    app.nds.SetFlag(Nds::E2018, 0);
    SetBox("UBLtext", "8");
    platform.ExpectMessage(
        {platform::MsgAnswer::Ok, "NDS Version not found for stability calc", "Kelvorin", MsgIcon::Exclamation, {}});
    EXPECT_EQ(wood::ApplyBeamStability(app).end, wood::StabilityEnd::NoEdition);

    app.session.pretest_flag = -1;
    const std::size_t shown = platform.messages().size();
    const wood::StabilityRun run = wood::ApplyBeamStability(app);
    EXPECT_EQ(platform.messages().size(), shown);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].text, "NDS Version not found for stability calc");
}

TEST_F(WoodStepsTest, ZeroValueGuardStopsWithItsMessage)
{
    wood::ApplyBeamStability(app);
    EXPECT_FALSE(wood::StopsOnZeroValue(app));
    wood::ApplyFbPrime(app);
    EXPECT_FLOAT_EQ(app.design_values.fb_prime, 1000);

    // An empty duration box reads 0.
    app.adjustment_factors.cd = 0;
    platform.ExpectMessage(
        {platform::MsgAnswer::Ok, "Calc module, zero value error!", "Kelvorin", MsgIcon::Exclamation, {}});
    EXPECT_TRUE(wood::StopsOnZeroValue(app));

    // Pretest: the stop without a message.
    app.session.pretest_flag = -1;
    const std::size_t shown = platform.messages().size();
    EXPECT_TRUE(wood::StopsOnZeroValue(app));
    EXPECT_EQ(platform.messages().size(), shown);
}

}  // namespace
}  // namespace kelvorin::testing
