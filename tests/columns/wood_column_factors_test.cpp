// The column equations' factors against the NDS tables and formulas.

#include <gtest/gtest.h>

#include "columns/wood_column_factors.h"

namespace kelvorin::columns {
namespace {

using state::Nds;

// CF for Fc by the member's depth d (its wide face): 2x/4x dimension lumber
// 1.15 at 4", 1.10 at 6", 1.05 at 8", 1.00 at 10"; stud grade 1.05 at 4",
// else 1.00; timbers 6x and larger 1.00.
TEST(ColumnSizeFactor, FollowsTheDepthOfTheMember)
{
    struct Case { ColumnType type; bool stud; double depth; double cf; };
    const Case cases[] = {
        {ColumnType::Solid2x4x, false, 3.5, 1.15}, {ColumnType::Nailed, false, 5.5, 1.10},
        {ColumnType::Bolted, false, 7.25, 1.05},   {ColumnType::Nailed, false, 9.25, 1.00},
        {ColumnType::Solid2x4x, true, 3.5, 1.05},  {ColumnType::Solid2x4x, true, 5.5, 1.00},
        {ColumnType::Solid6x, false, 5.5, 1.00},   {ColumnType::Solid6x, false, 9.5, 1.00},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SizeFactorForFc(c.type, c.stud, c.depth), c.cf) << "depth " << c.depth << " stud " << c.stud;
    }
}

// Wet use: dimension lumber CM(E) 0.9 and CM(Fc) 0.8, but 1.0 when
// Fc x CF <= 750 psi; timbers CM(E) 1.0 and CM(Fc) 0.91; dry 1.0 and 1.0.
TEST(ColumnWetServiceFactors, DimensionLumberKeepsFcUpTo750Psi)
{
    EXPECT_EQ(WetFactors(ColumnType::Solid2x4x, true, 750.0).cm_for_fc, 1.0);
    EXPECT_EQ(WetFactors(ColumnType::Solid2x4x, true, 751.0).cm_for_fc, 0.8);
    EXPECT_EQ(WetFactors(ColumnType::Nailed, true, 751.0).cm_for_e, 0.9);
    EXPECT_EQ(WetFactors(ColumnType::Solid6x, true, 500.0).cm_for_fc, 0.91);
    EXPECT_EQ(WetFactors(ColumnType::Solid6x, true, 500.0).cm_for_e, 1.0);
    EXPECT_EQ(WetFactors(ColumnType::Nailed, false, 1485.0).cm_for_fc, 1.0);
    EXPECT_EQ(WetFactors(ColumnType::Nailed, false, 1485.0).cm_for_e, 1.0);
}

// Incised: Ci(E) 0.95; Ci(Fc) 0.85 under NDS 1997, 0.80 under any later
// edition or none; not incised 1.0 and 1.0.
TEST(ColumnIncisingFactors, ByEdition)
{
    EXPECT_EQ(IncisingFactorsFor(true, Nds::E1997).ci_for_fc, 0.85);
    EXPECT_EQ(IncisingFactorsFor(true, Nds::E2001).ci_for_fc, 0.80);
    EXPECT_EQ(IncisingFactorsFor(true, Nds::E2018).ci_for_fc, 0.80);
    EXPECT_EQ(IncisingFactorsFor(true, std::nullopt).ci_for_fc, 0.80);
    EXPECT_EQ(IncisingFactorsFor(true, Nds::E1997).ci_for_e, 0.95);
    EXPECT_EQ(IncisingFactorsFor(true, Nds::E2024).ci_for_e, 0.95);
    EXPECT_EQ(IncisingFactorsFor(false, Nds::E1997).ci_for_fc, 1.0);
    EXPECT_EQ(IncisingFactorsFor(false, Nds::E1997).ci_for_e, 1.0);
}

// FcE = K E' / (le/d)^2 with E' 1,600,000 psi and le/d 20 (400):
// K 0.3 (1997, 2001, none): 1200 psi; K 0.3653 x 0.822 = 0.3002766
// (2005 to 2024): 1201.1064 psi.
TEST(ColumnBucklingValue, ByEdition)
{
    for (const std::optional<Nds> edition : {std::optional<Nds>{Nds::E1997}, std::optional<Nds>{Nds::E2001},
                                             std::optional<Nds>{}}) {
        EXPECT_NEAR(BucklingValue(1.6e6, 20.0, edition), 1200.0, 1e-9);
    }
    for (const Nds edition : {Nds::E2005, Nds::E2012, Nds::E2015, Nds::E2018, Nds::E2024}) {
        EXPECT_NEAR(BucklingValue(1.6e6, 20.0, edition), 1201.1064, 1e-6) << state::NdsYear(edition);
    }
}

// Kf: nailed 0.6, bolted 0.75, 1.0 with the D1 face fully braced; solid 1.0.
TEST(ColumnBuiltUpFactor, ByTypeAndBracing)
{
    EXPECT_EQ(BuiltUpFactor(ColumnType::Nailed, false), 0.6);
    EXPECT_EQ(BuiltUpFactor(ColumnType::Bolted, false), 0.75);
    EXPECT_EQ(BuiltUpFactor(ColumnType::Nailed, true), 1.0);
    EXPECT_EQ(BuiltUpFactor(ColumnType::Bolted, true), 1.0);
    EXPECT_EQ(BuiltUpFactor(ColumnType::Solid2x4x, false), 1.0);
    EXPECT_EQ(BuiltUpFactor(ColumnType::Solid6x, false), 1.0);
}

// Cp with FcE 1000, Fc* 1000 (a = 1), c 0.8: (2/1.6) = 1.25;
// 1.25 - sqrt(1.5625 - 1.25) = 1.25 - 0.5590170 = 0.6909830; with Kf 0.6:
// 0.4145898.
TEST(ColumnStabilityFactor, ClosedForm)
{
    EXPECT_NEAR(StabilityFactor(1000.0, 1000.0, 1.0), 0.6909830, 1e-7);
    EXPECT_NEAR(StabilityFactor(1000.0, 1000.0, 0.6), 0.4145898, 1e-7);
}

}  // namespace
}  // namespace kelvorin::columns
