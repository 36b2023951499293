// One wood column size evaluated, against hand-worked NDS column designs.

#include <gtest/gtest.h>

#include "column_calc_fixture.h"
#include "columns/wood_column_evaluation.h"

namespace kelvorin::testing {
namespace {

state::ColumnResults Evaluate(const ColumnCriteria& column, double breadth, double depth)
{
    state::ColumnResults results;
    columns::SetUpColumn(column, results);
    columns::EvaluateColumnSize(column, breadth, depth, results);
    return results;
}

// DF-L #1 post and timber 6x6 (5.5 x 5.5), 10 ft both planes, Ke 1: le 120 in,
// le/d = 120 / 5.5 = 21.818. CF 1.0, dry: Fc* = 1000, E' = 1,600,000.
// NDS 2018: FcE = 0.3653 x 0.822 x 1,600,000 / 21.818^2 = 480442.6 / 476.033
// = 1009.26 psi; a = 1.00926; (1 + a) / 1.6 = 1.25579;
// Cp = 1.25579 - sqrt(1.25579^2 - 1.00926 / 0.8) = 0.6942; Fc' = 694.2 psi.
// NDS 2001: FcE = 0.3 x 1,600,000 / 476.033 = 1008.33 psi.
TEST(ColumnSizeEvaluation, PostAndTimber6x6By2018And2001)
{
    const state::ColumnResults r2018 = Evaluate(TimberColumn(), 5.5, 5.5);
    EXPECT_NEAR(r2018.column_le2 / 5.5, 21.82, 0.005);
    EXPECT_NEAR(r2018.column_fce2, 1009.26, 0.01);
    EXPECT_NEAR(r2018.column_fce1, 1009.26, 0.01);
    EXPECT_FLOAT_EQ(r2018.column_fc_star, 1000.0f);
    EXPECT_FLOAT_EQ(r2018.column_e_prime, 1.6e6f);
    EXPECT_NEAR(r2018.column_cp2, 0.6942, 0.0001);
    EXPECT_NEAR(r2018.column_fc_prime, 694.16, 0.01);
    EXPECT_EQ(r2018.column_d1_governs, 0) << "a tie goes to D2";

    ColumnCriteria nds2001 = TimberColumn();
    nds2001.edition = Nds::E2001;
    EXPECT_NEAR(Evaluate(nds2001, 5.5, 5.5).column_fce2, 1008.33, 0.01);
    nds2001.edition = std::nullopt;
    EXPECT_NEAR(Evaluate(nds2001, 5.5, 5.5).column_fce2, 1008.33, 0.01);
}

// (4) 2x6 nailed (6.0 x 5.5), DF-L #2 dimension (Fc 1350, E 1.6), 8 ft both
// planes, NDS 2018. CF(5.5) 1.10: Fc* = 1485.
// D1: le/b = 96 / 6 = 16; FcE1 = 480442.6 / 256 = 1876.73; a = 1.26379;
// (1 + a) / 1.6 = 1.41487; bracket = 1.41487 - sqrt(2.00187 - 1.57974) = 0.76517;
// Cp1 = 0.6 x 0.76517 = 0.4591; Fc' = 0.4591 x 1485 = 681.8 psi.
// D2: le/d = 96 / 5.5 = 17.45; FcE2 = 480442.6 / 304.66 = 1576.99; Cp2 = 0.7113;
// Fc' = 1056.3 psi. D1, the lower Fc', governs, though its le/d is the
// smaller: the greater ratio's plane would give 1056 psi.
TEST(ColumnSizeEvaluation, NailedColumnGovernedByTheLowerFcPrime)
{
    const state::ColumnResults r = Evaluate(DimensionColumn(), 6.0, 5.5);
    EXPECT_NEAR(r.column_fce1, 1876.73, 0.01);
    EXPECT_NEAR(r.column_fc_star, 1485.0, 0.001);
    EXPECT_NEAR(r.column_cp1, 0.4591, 0.0001);
    EXPECT_NEAR(r.column_cp2, 0.7113, 0.0001);
    EXPECT_NEAR(r.column_fc_prime, 681.76, 0.01);
    EXPECT_EQ(r.column_d1_governs, -1);
    EXPECT_FLOAT_EQ(r.column_kf, 0.6f);
}

// (3) 2x10 nailed (4.5 x 9.25), same column: D1 le/b = 96 / 4.5 = 21.33,
// FcE1 = 480442.6 / 455.11 = 1055.67. CF is that of the 9.25" depth, 1.00, in
// D1 as in D2: Fc* = 1350; a = 0.78198; (1 + a) / 1.6 = 1.11374;
// bracket = 1.11374 - sqrt(1.24042 - 0.97747) = 0.60096; Cp1 = 0.6 x 0.60096
// = 0.36058; Fc' = 486.8 psi (CF 1.15 would overstate Fc* as 1552.5).
TEST(ColumnSizeEvaluation, TwoByTenGovernedByD1TakesTheSizeFactorOfItsDepth)
{
    const state::ColumnResults r = Evaluate(DimensionColumn(), 4.5, 9.25);
    EXPECT_EQ(r.column_d1_governs, -1);
    EXPECT_FLOAT_EQ(r.column_cf1, 1.0f);
    EXPECT_FLOAT_EQ(r.column_fc_star, 1350.0f);
    EXPECT_NEAR(r.column_cp1, 0.36058, 0.00001);
    EXPECT_NEAR(r.column_fc_prime, 486.78, 0.01);
}

// The same (4) 2x6 with "D1 Fully Braced": Kf 1, Cp1 = 0.76517 > Cp2 0.7113,
// so D2 governs at 1056.3 psi with Kf 1. With D1 braced throughout (0 ft):
// Cp1 = 1, D2 governs, Kf 1.
TEST(ColumnSizeEvaluation, BracedD1FaceLeavesD2Governing)
{
    ColumnCriteria sheathed = DimensionColumn();
    sheathed.d1_fully_braced = true;
    const state::ColumnResults r = Evaluate(sheathed, 6.0, 5.5);
    EXPECT_NEAR(r.column_cp1, 0.76517, 0.00001);
    EXPECT_EQ(r.column_d1_governs, 0);
    EXPECT_NEAR(r.column_fc_prime, 1056.34, 0.01);
    EXPECT_FLOAT_EQ(r.column_kf, 1.0f);

    ColumnCriteria braced = DimensionColumn();
    braced.d1 = 0;
    const state::ColumnResults b = Evaluate(braced, 6.0, 5.5);
    EXPECT_FLOAT_EQ(b.column_cp1, 1.0f);
    EXPECT_FLOAT_EQ(b.column_fce1, 0.0f);
    EXPECT_EQ(b.column_d1_governs, 0);
    EXPECT_FLOAT_EQ(b.column_kf, 1.0f);
    EXPECT_NEAR(b.column_fc_prime, 1056.34, 0.01);
}

// Both planes braced (Ke 0 makes le 0): Cp1 = Cp2 = 1 and Fc' = Fc*.
// 2x4 DF-L #2: Fc* = 1350 x 1.15 = 1552.5; fc = 5000 / 5.25 = 952.38.
TEST(ColumnSizeEvaluation, NoBucklingRatesByFcStar)
{
    ColumnCriteria column = DimensionColumn(ColumnType::Solid2x4x);
    column.ke = 0;
    column.p = 5000;
    const state::ColumnResults r = Evaluate(column, 1.5, 3.5);
    EXPECT_FLOAT_EQ(r.column_cp1, 1.0f);
    EXPECT_FLOAT_EQ(r.column_cp2, 1.0f);
    EXPECT_FLOAT_EQ(r.column_fc_prime, 1552.5f);
    EXPECT_NEAR(r.column_fc_actual, 952.38, 0.01);
    EXPECT_FLOAT_EQ(r.column_a, 5.25f);
}

// Wet 2x10 (CF 1.00) with no buckling (Ke 0): Fc x CF = 750 keeps CM(Fc) 1.0,
// Fc* = 750; 751 takes 0.8, Fc* = 600.8. CM(E) 0.9: E' = 1,440,000.
TEST(ColumnSizeEvaluation, WetDimensionLumberAt750And751Psi)
{
    ColumnCriteria column = DimensionColumn(ColumnType::Solid2x4x);
    column.wet = true;
    column.ke = 0;
    column.fc = 750;
    state::ColumnResults r = Evaluate(column, 1.5, 9.25);
    EXPECT_FLOAT_EQ(r.column_cm_for_fc, 1.0f);
    EXPECT_FLOAT_EQ(r.column_fc_star, 750.0f);
    EXPECT_FLOAT_EQ(r.column_e_prime, 1.44e6f);
    column.fc = 751;
    r = Evaluate(column, 1.5, 9.25);
    EXPECT_FLOAT_EQ(r.column_cm_for_fc, 0.8f);
    EXPECT_FLOAT_EQ(r.column_fc_star, 600.8f);
}

// Incised 6x6 with no buckling: E' = 1,600,000 x 0.95 = 1,520,000 in both;
// NDS 1997 Fc* = 1000 x 0.85 = 850; NDS 2018 Fc* = 1000 x 0.80 = 800.
TEST(ColumnSizeEvaluation, IncisedUnder1997And2018)
{
    ColumnCriteria column = TimberColumn();
    column.incised = true;
    column.ke = 0;
    column.edition = Nds::E1997;
    state::ColumnResults r = Evaluate(column, 5.5, 5.5);
    EXPECT_FLOAT_EQ(r.column_fc_star, 850.0f);
    EXPECT_FLOAT_EQ(r.column_e_prime, 1.52e6f);
    column.edition = Nds::E2018;
    r = Evaluate(column, 5.5, 5.5);
    EXPECT_FLOAT_EQ(r.column_fc_star, 800.0f);
    EXPECT_FLOAT_EQ(r.column_e_prime, 1.52e6f);
}

}  // namespace
}  // namespace kelvorin::testing
