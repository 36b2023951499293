// The stud check's tables: sizes by list position, the Stud grade rows, the
// size factors, the special IBC repetitive factor and the buckling
// constants of the editions, each also as the check applies it to the 8 ft
// 2x4 of stud_inputs_fixture.h (Fb 900, CF 1.5, CD 1.6: Fb x CF x CD = 2160).

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "studs/stud_calculation.h"
#include "studs/stud_inputs_fixture.h"
#include "studs/stud_tables.h"

namespace kelvorin::studs {
namespace {

using testing::EightFootStud;

TEST(StudFactors, SizesByListPosition)
{
    const std::array<float, 6> breadths{1.5f, 2.5f, 3.5f, 3.0f, 4.5f, 6.0f};
    for (std::int16_t i = 0; i < 6; ++i) EXPECT_EQ(BreadthAt(i), breadths[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(BreadthAt(-1), 0.0f);
    EXPECT_EQ(BreadthAt(6), 0.0f);
    EXPECT_EQ(DepthAt(0), 3.5f);
    EXPECT_EQ(DepthAt(1), 5.5f);
    EXPECT_EQ(DepthAt(2), 7.25f);
    EXPECT_EQ(DepthAt(3), 0.0f);
    EXPECT_EQ(DepthAt(-1), 0.0f);
}

TEST(StudFactors, StudGradeIsEveryFourthRowFromThree)
{
    for (std::int16_t position = -1; position <= 49; ++position) {
        const bool stud = position >= 3 && position <= 47 && (position - 3) % 4 == 0;
        EXPECT_EQ(IsStudGradePosition(position), stud) << position;
    }
}

struct SizeFactorCase {
    bool stud_grade;
    float b;
    float d;
    float for_fb;
    float for_fc;
};

TEST(StudFactors, SizeFactorTable)
{
    const SizeFactorCase cases[] = {
        {false, 1.5f, 3.5f, 1.5f, 1.15f}, {false, 3.5f, 3.5f, 1.5f, 1.15f}, {false, 1.5f, 5.5f, 1.3f, 1.1f},
        {false, 3.5f, 5.5f, 1.3f, 1.1f},  {false, 3.5f, 7.25f, 1.3f, 1.05f}, {false, 1.5f, 7.25f, 1.2f, 1.05f},
        {false, 6.0f, 7.25f, 1.2f, 1.05f}, {true, 1.5f, 3.5f, 1.1f, 1.05f},  {true, 3.5f, 5.5f, 1.0f, 1.0f},
    };
    for (const SizeFactorCase& c : cases) {
        const auto cf = SizeFactorsFor(c.stud_grade, c.b, c.d);
        ASSERT_TRUE(cf.has_value()) << c.b << " x " << c.d;
        EXPECT_EQ(cf->for_fb, c.for_fb) << c.stud_grade << " " << c.b << " x " << c.d;
        EXPECT_EQ(cf->for_fc, c.for_fc) << c.stud_grade << " " << c.b << " x " << c.d;
    }
    EXPECT_FALSE(SizeFactorsFor(false, 1.5f, 0.0f).has_value());
}

TEST(StudFactors, SpecialIbcFactorTable)
{
    for (float b : {1.5f, 3.0f, 4.5f, 6.0f}) {
        EXPECT_EQ(SpecialIbcCr(b, 3.5f).cr, 1.5f) << b;
        EXPECT_EQ(SpecialIbcCr(b, 5.5f).cr, 1.4f) << b;
        EXPECT_EQ(SpecialIbcCr(b, 7.25f).cr, 1.3f) << b;
        EXPECT_TRUE(SpecialIbcCr(b, 5.5f).qualifies);
    }
    for (float b : {2.5f, 3.5f}) {
        EXPECT_EQ(SpecialIbcCr(b, 3.5f).cr, 1.15f) << b;
        EXPECT_FALSE(SpecialIbcCr(b, 7.25f).qualifies) << b;
    }
}

TEST(StudFactors, BucklingConstantsOfTheEditions)
{
    EXPECT_DOUBLE_EQ(BucklingConstantsFor(true).kce, 0.3653 * 0.822);
    EXPECT_DOUBLE_EQ(BucklingConstantsFor(true).kbe, 0.3653 * 1.2);
    EXPECT_DOUBLE_EQ(BucklingConstantsFor(false).kce, 0.3);
    EXPECT_DOUBLE_EQ(BucklingConstantsFor(false).kbe, 0.439);
}

// NDS 1997, 2001 or no edition: FcE = 1.6e6 x 0.3 / 27.43^2 = 638.0 and
// FbE = 1.6e6 x 0.439 / 149.33 = 4703.6 (4696.7 and 638.6 from 2005 on).
TEST(StudFactors, OlderEditionsBuckleByTheirConstants)
{
    StudInputs in = EightFootStud();
    in.newer_buckling = false;
    state::StudState stud;
    ASSERT_TRUE(CheckStud(in, stud).outcome.Completed());
    EXPECT_NEAR(stud.results.stud_fce, 638.02, 0.01);
    EXPECT_NEAR(stud.results.stud_fbe, 4703.6, 0.1);
}

struct RepetitiveCase {
    const char* name;
    bool repetitive;
    bool ibc;
    std::int16_t breadth_position;
    float fb_prime;           // psi
    float cr;                 // StudCr after the run (starts at 9)
    bool ibc_message;         // the not-a-2x message and the IBC box unticked
};

// Fb' = 2160 x Cr: 1.15 with repetitive use alone, the IBC table with both
// boxes (1.5 for a 2x4: 3240), 1.15 with the message for a 3x (b 2.5); no Cr
// without repetitive use. StudCr is written only with both boxes ticked.
TEST(StudFactors, RepetitiveFactors)
{
    const char* const not2x =
        "This is not a 2x member and doesn't qualify for special IBC repetitive use factors.  The NDS Repetitive "
        "use factor is reset to the normal 1.15 and the IBC factor has been unchecked for you.";
    const RepetitiveCase cases[] = {
        {"RepetitiveOnly", true, false, 0, 2484.0f, 9.0f, false},
        {"IbcTwoByFour", true, true, 0, 3240.0f, 1.5f, false},
        {"IbcThreeByFour", true, true, 1, 2484.0f, 1.15f, true},
        {"IbcFourByFour", true, true, 2, 2484.0f, 1.15f, true},
        {"NoRepetitiveUse", false, true, 0, 2160.0f, 9.0f, false},
    };
    for (const RepetitiveCase& c : cases) {
        StudInputs in = EightFootStud();
        in.beg[0] = "0";
        in.repetitive = c.repetitive;
        in.ibc = c.ibc;
        in.breadth_position = c.breadth_position;
        state::StudState stud;
        stud.results.stud_cr = 9.0f;
        const StudCheckRun run = CheckStud(in, stud);
        ASSERT_TRUE(run.outcome.Completed()) << c.name;
        EXPECT_NEAR(stud.results.stud_fb_prime, c.fb_prime, 0.01) << c.name;
        EXPECT_EQ(stud.results.stud_cr, c.cr) << c.name;
        EXPECT_EQ(stud.results.stud_ibc_repetitive_flag, c.ibc ? -1 : 0) << c.name;
        const std::vector<StudPanelStep> ibc_steps{{StudPanelStep::Kind::Message, {}, not2x},
                                                   {StudPanelStep::Kind::Untick, "RepIBCCheck", {}}};
        EXPECT_EQ(run.panel, c.ibc_message ? ibc_steps : std::vector<StudPanelStep>{}) << c.name;
    }
}

// Stud grade 2x4 and 2x6: CF 1.1 / 1.05 and 1.0 / 1.0 (DF-L Stud: Fb 700,
// Fc 850): Fc x CF = 892.5 and 850.
TEST(StudFactors, StudGradeSizeFactors)
{
    for (const auto& [depth, cf_fb, cf_fc, fc_cf] : {std::tuple{0, 1.1f, 1.05f, 892.5}, std::tuple{1, 1.0f, 1.0f, 850.0}}) {
        StudInputs in = EightFootStud();
        in.species = "DF-L Stud";
        in.species_position = 3;
        in.fb = "700";
        in.fc = "850";
        in.e = "1.4";
        in.depth_position = static_cast<std::int16_t>(depth);
        state::StudState stud;
        ASSERT_TRUE(CheckStud(in, stud).outcome.Completed()) << depth;
        EXPECT_EQ(stud.results.stud_cf_for_fb, cf_fb) << depth;
        EXPECT_EQ(stud.results.stud_cf_for_fc, cf_fc) << depth;
        EXPECT_NEAR(stud.results.stud_fc_cf, fc_cf, 0.01) << depth;
    }
}

// The axial duration factor enters Fc', not the allowable load: with 1.15,
// Fc' = 1.15 x P allowed / A.
TEST(StudFactors, AxialDurationEntersFcPrimeOnly)
{
    StudInputs in = EightFootStud();
    in.axial_duration = "1.15";
    state::StudState stud;
    ASSERT_TRUE(CheckStud(in, stud).outcome.Completed());
    const state::StudColumnResults& r = stud.results;
    EXPECT_NEAR(r.stud_fc_prime, 1.15 * r.stud_p_allow / r.stud_a, 0.01);
    EXPECT_EQ(r.stud_cd_axial, 1.15f);
}

}  // namespace
}  // namespace kelvorin::studs
