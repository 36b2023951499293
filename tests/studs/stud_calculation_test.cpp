// The stud check against hand calculations by the NDS equations.
//
// H 8 ft, 2x4 (b 1.5, d 3.5 in.), Fb 900, Fc 1350, E 1.6, spacing 16 in.,
// 300 plf, wind A 20 psf from 0 to 8 ft, CD 1.0 axial / 1.6 wind, Cr 1.15
// (IBC box clear), NDS 2018:
//   spacing factor 16/12 = 1.3333; P = 300 x 1.3333 = 400 lb
//   w = 20 x 1.3333 = 26.667 plf over the whole height:
//   R = w H / 2 = 106.67 lb; Mmax = w H^2 / 8 = 213.33 ft-lb at mid-height,
//   station 100
//   CF 1.5 (Fb) / 1.15 (Fc); Fb' = 1.5 x 900 x 1.6 x 1.15 = 2484 psi
//   A = 5.25 in^2; le/d = 96 / 3.5 = 27.43
//   FcE = 1.6e6 x 0.3653 x 0.822 / 27.43^2 = 638.6 psi
//   alpha = 638.6 / (1.0 x 1350 x 1.15) = 0.4113;
//   Cp = 1.4113/1.6 - sqrt((1.4113/1.6)^2 - 0.4113/0.8) = 0.3684
//   Fc' = 1552.5 x 0.3684 = 571.9 psi; P allowed = 571.9 x 5.25 = 3002 lb
//   fc = 400 / 5.25 = 76.19 psi; S = 3.5^2 x 1.5 / 6 = 3.0625 in^3
//   fb = 213.33 x 12 / 3.0625 = 835.9 psi
//   index = (76.19/571.9)^2 + 835.9 / ((1 - 76.19/638.6) x 2484) = 0.3999
//   RB = sqrt(96 x 3.5 / 1.5^2) = 12.22; FbE = 1.6e6 x 0.3653 x 1.2 / 149.33
//   = 4697 psi. Adequate; ratios 27.43/50 = 54.9 %, 76.19/571.9 = 13.3 %,
//   835.9/4697 = 17.8 %, 40.0 %.
//
// A band of 30 psf from 0 to 5 ft on H 10 ft at spacing 12 (factor 1):
//   W = 150 lb at 2.5 ft, arm to the top 7.5 ft: R = 150 x 7.5 / 10 = 112.5
//   M(x) = 112.5 x - 15 x^2 on the band, largest at x = 3.75 ft (station
//   3.75 / 0.05 = 75): 421.875 - 210.9375 = 210.94 ft-lb.
//
// fc beyond FcE: H 12, the same stud, P 1500 lb, A 20 psf 0 to 12 ft, axial
//   CD 0.9: fc = 1500 / 5.25 = 285.7 psi; le/d = 144 / 3.5 = 41.14;
//   FcE = 480442.6 / 41.14^2 = 283.8 psi, below fc. alpha = 283.8 /
//   (0.9 x 1552.5) = 0.2031, Cp = 0.1938, P allowed = 1552.5 x 0.1938 x 5.25
//   = 1580 lb, above P. Formed anyway, the index would be -112.7; the stud
//   fails and the index is not formed.

#include <gtest/gtest.h>

#include "state/stud_state.h"
#include "studs/stud_calculation.h"
#include "studs/stud_moments.h"
#include "studs/stud_verdict.h"
#include "studs/stud_inputs_fixture.h"

namespace kelvorin::studs {
namespace {

using testing::EightFootStud;

float MomentAt(const state::StudState& stud, int station) { return stud.stations[station].cells[kStationMoment]; }

TEST(StudCalculation, EightFootStudByHand)
{
    state::StudState stud;
    const StudCheckRun run = CheckStud(EightFootStud(), stud);
    ASSERT_TRUE(run.outcome.Completed()) << run.outcome.message;
    // The empty start of load A is written "0" (which its own rule empties).
    EXPECT_EQ(run.panel, (std::vector<StudPanelStep>{{StudPanelStep::Kind::SetText, "BegA", "0"}}));
    const state::StudColumnResults& r = stud.results;
    EXPECT_NEAR(r.stud_spacing_factor, 1.3333, 1e-4);
    EXPECT_EQ(r.stud_repetitive_flag, -1);
    EXPECT_EQ(r.stud_ibc_repetitive_flag, 0);
    EXPECT_NEAR(r.stud_uniform_axial_load, 400.0, 0.01);
    EXPECT_NEAR(r.stud_p, 400.0, 0.01);
    EXPECT_NEAR(r.stud_m_max, 213.33, 0.01);
    EXPECT_FLOAT_EQ(r.stud_m_max, MomentAt(stud, 100));
    EXPECT_FLOAT_EQ(r.stud_cf_for_fb, 1.5f);
    EXPECT_FLOAT_EQ(r.stud_cf_for_fc, 1.15f);
    EXPECT_NEAR(r.stud_fc_cf, 1552.5, 0.01);
    EXPECT_NEAR(r.stud_fb_prime, 2484.0, 0.01);
    EXPECT_FLOAT_EQ(r.stud_a, 5.25f);
    EXPECT_NEAR(r.stud_le_over_d, 27.43, 0.005);
    EXPECT_NEAR(r.stud_fce, 638.6, 0.05);
    EXPECT_NEAR(r.stud_cp, 0.368, 0.0005);
    EXPECT_NEAR(r.stud_fc_prime, 571.9, 0.05);
    EXPECT_NEAR(r.stud_p_allow, 3002.5, 0.5);
    EXPECT_NEAR(r.stud_fc_actual, 76.19, 0.005);
    EXPECT_NEAR(r.stud_s, 3.0625, 1e-5);
    EXPECT_NEAR(r.stud_fb_actual, 835.9, 0.05);
    EXPECT_NEAR(r.stud_interaction, 0.3999, 0.0005);
    EXPECT_NEAR(r.stud_rb, 12.22, 0.005);
    EXPECT_NEAR(r.stud_fbe, 4697.0, 0.5);

    const StudVerdict verdict = JudgeStud(r);
    EXPECT_TRUE(verdict.Adequate());
    EXPECT_EQ(verdict.Word(), "Adequate");
    EXPECT_NEAR(verdict.At(StudCheck::Slenderness).Ratio(), 0.5486, 0.0005);
    EXPECT_NEAR(verdict.At(StudCheck::Axial).Ratio(), 0.1332, 0.0005);
    EXPECT_NEAR(verdict.At(StudCheck::Bending).Ratio(), 0.1780, 0.0005);
    EXPECT_NEAR(verdict.At(StudCheck::Interaction).Ratio(), 0.3999, 0.0005);
}

TEST(StudCalculation, BandOnTheLowerHalfPeaksAtStation75)
{
    StudInputs in = EightFootStud();
    in.height = "10";
    in.spacing = "12";
    in.wind = {"30", "", ""};
    in.end = {"5", "", ""};
    state::StudState stud;
    ASSERT_TRUE(CheckStud(in, stud).outcome.Completed());
    EXPECT_NEAR(stud.stations[200].cells[kStationX], 10.0, 1e-5);
    EXPECT_NEAR(stud.stations[75].cells[kStationX], 3.75, 1e-5);
    EXPECT_NEAR(stud.stations[75].cells[1], 15.0 * 3.75 * 3.75, 1e-3);  // load A's part below x
    EXPECT_NEAR(stud.results.stud_m_max, 210.94, 0.01);
    EXPECT_FLOAT_EQ(stud.results.stud_m_max, MomentAt(stud, 75));
    EXPECT_LT(MomentAt(stud, 76), MomentAt(stud, 75));
    // R from the moment at the top: M(200) = 112.5 x 10 - 150 x 7.5 = 0.
    EXPECT_NEAR(MomentAt(stud, 200), 0.0, 0.01);
    EXPECT_NEAR(MomentAt(stud, 20), 112.5 * 1.0 - 15.0, 0.01);
}

TEST(StudCalculation, AxialStressAtOrBeyondFcEFailsWithoutAnIndex)
{
    StudInputs in = EightFootStud();
    in.height = "12";
    in.axial_plf = "";
    in.axial_point = "1500";
    in.end = {"12", "", ""};
    in.axial_duration = "0.9";
    state::StudState stud;
    stud.results.stud_interaction = 0.5f;  // from an earlier stud
    ASSERT_TRUE(CheckStud(in, stud).outcome.Completed());
    const state::StudColumnResults& r = stud.results;
    EXPECT_NEAR(r.stud_fc_actual, 285.7, 0.05);
    EXPECT_NEAR(r.stud_fce, 283.8, 0.05);
    EXPECT_NEAR(r.stud_p_allow, 1580.0, 0.5);
    const StudVerdict verdict = JudgeStud(r);
    EXPECT_TRUE(verdict.At(StudCheck::Slenderness).passes);
    EXPECT_TRUE(verdict.At(StudCheck::Axial).passes);
    EXPECT_TRUE(verdict.At(StudCheck::Bending).passes);
    EXPECT_FALSE(verdict.At(StudCheck::Interaction).passes);
    EXPECT_FALSE(verdict.At(StudCheck::Interaction).formed);
    EXPECT_EQ(verdict.At(StudCheck::Interaction).Ratio(), 0.0);
    EXPECT_EQ(verdict.Word(), "Fails");
    EXPECT_EQ(r.stud_interaction, 0.0f);  // no earlier index left beside this stud
}

// A load with its start at its end adds nothing: with A the only load the
// moment is 0 everywhere.
TEST(StudCalculation, ZeroLengthLoadGivesNoMoment)
{
    StudInputs in = EightFootStud();
    in.beg = {"4", "", ""};
    in.end = {"4", "", ""};
    state::StudState stud;
    ASSERT_TRUE(CheckStud(in, stud).outcome.Completed());
    EXPECT_EQ(stud.results.stud_m_max, 0.0f);
    EXPECT_EQ(stud.results.stud_fb_actual, 0.0f);
}

// B and C act with A: wind A 10 psf 0-4, B 20 psf 4-6, C 30 psf 6-8 at
// spacing 12, H 8. Moments about the top: A 40 x 6 = 240, B 40 x 3 = 120,
// C 60 x 1 = 60: R = 420 / 8 = 52.5 lb. At x = 4 (station 100): 52.5 x 4 -
// 40 x 2 = 130. At x = 7 (station 175): 52.5 x 7 - 40 x 5 - 40 x 2 - 15 =
// 72.5. The moment rises up to x = 4.625 where the shear 52.5 - 40 -
// 20 (x - 4) is 0, between stations 115 (x 4.60: 241.5 - 104 - 3.6 =
// 133.900) and 116 (x 4.64: 243.6 - 105.6 - 4.096 = 133.904); 116 is the
// last that rises.
TEST(StudCalculation, ThreeBandsSumTheirMoments)
{
    StudInputs in = EightFootStud();
    in.spacing = "12";
    in.wind = {"10", "20", "30"};
    in.beg = {"", "4", "6"};
    in.end = {"4", "6", "8"};
    state::StudState stud;
    ASSERT_TRUE(CheckStud(in, stud).outcome.Completed());
    EXPECT_NEAR(MomentAt(stud, 100), 130.0, 0.01);
    EXPECT_NEAR(MomentAt(stud, 175), 72.5, 0.01);
    EXPECT_NEAR(MomentAt(stud, 115), 133.900, 0.001);
    EXPECT_NEAR(stud.results.stud_m_max, 133.904, 0.001);
    EXPECT_FLOAT_EQ(stud.results.stud_m_max, MomentAt(stud, 116));
}

}  // namespace
}  // namespace kelvorin::studs
