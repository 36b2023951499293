/*
 * Evaluates one sawn wood column size in two steps. SetUpColumn writes the per-column values into
 * ColumnResults: effective lengths, the wet flag, the incising factors and the constants.
 * EvaluateColumnSize then reads the stored incising factors and effective lengths back to work out
 * E', Fc*, each plane's FcE and Cp, and the governing Fc'. SetUpColumn must therefore run first on
 * the same results. Computed values are written through Store, and divisions go through Divide.
 */
#include "columns/wood_column_evaluation.h"

#include "numbers/checked_math.h"

namespace kelvorin::columns {

using numbers::Divide;
using numbers::Store;

void SetUpColumn(const ColumnCriteria& column, state::ColumnResults& results)
{
    // The effective length in inches is the unbraced length in feet x 12 x Ke. For example, D1 of
    // 10 ft with Ke 1.0 gives le1 = 120 in.
    results.column_le1 = Store(double{column.d1} * 12.0 * column.ke);
    results.column_le2 = Store(double{column.d2} * 12.0 * column.ke);
    // The flag is stored as -1 for true and 0 for false, the same convention the inputs' stud
    // grade flag uses.
    results.column_wet_flag = column.wet ? std::int16_t{-1} : std::int16_t{0};
    const IncisingFactors ci = IncisingFactorsFor(column.incised, column.edition);
    results.column_ci_for_e = Store(ci.ci_for_e);
    results.column_ci_for_fc = Store(ci.ci_for_fc);
    results.column_kce = Store(kColumnKcE);
    results.column_c = Store(kColumnC);
}

Slenderness SlendernessOf(const state::ColumnResults& results, double breadth, double depth)
{
    // Breadth pairs with le1 (plane D1) and depth with le2 (plane D2). For example, le1 of 120
    // over a breadth of 3.5 gives r1 ≈ 34.3.
    return {Store(Divide(results.column_le1, breadth)), Store(Divide(results.column_le2, depth))};
}

namespace {

// Cp of a plane: 1 when the plane is braced throughout (le 0).
double PlaneCp(double le, double width, double e_prime, double fc_star, double kf,
               std::optional<state::Nds> edition, float& fce_out)
{
    // An le of zero means the plane is braced, so FcE is stored as 0 and Cp is 1. This avoids
    // BucklingValue dividing by a zero slenderness squared.
    if (le == 0.0) {
        fce_out = 0;
        return 1.0;
    }
    const double fce = BucklingValue(e_prime, Divide(le, width), edition);
    fce_out = Store(fce);
    return StabilityFactor(fce, fc_star, kf);
}

}  // namespace

void EvaluateColumnSize(const ColumnCriteria& column, double breadth, double depth, state::ColumnResults& results)
{
    // CF depends only on the member's depth. WetFactors receives Fc x CF because the CM for Fc of
    // dimension lumber depends on that product.
    const double cf = SizeFactorForFc(column.type, column.stud_grade, depth);
    const WetServiceFactors cm = WetFactors(column.type, column.wet, double{column.fc} * cf);
    // The incising factors are read back as SetUpColumn stored them, not recomputed.
    const double ci_e = results.column_ci_for_e;
    const double ci_fc = results.column_ci_for_fc;
    results.column_cf1 = Store(cf);
    results.column_cf2 = Store(cf);
    results.column_cm_for_e = Store(cm.cm_for_e);
    results.column_cm_for_fc = Store(cm.cm_for_fc);

    // E is given in millions of psi. For example, wet dimension lumber with E 1.6 and no incising
    // gives 1.6e6 x 0.9 x 1.0 = 1.44e6 psi.
    const double e_prime = double{column.e} * 1'000'000.0 * cm.cm_for_e * ci_e;
    // For example, Fc 1350, CF 1.15 and Cd 1.0 give Fc x CF = 1552.5, which is over 750, so CM is
    // 0.8. Fc* = 1350 x 1.15 x 1.0 x 0.8 = 1242 psi.
    const double fc_star = double{column.fc} * cf * column.cd * cm.cm_for_fc * ci_fc;
    results.column_e_prime = Store(e_prime);
    results.column_fc_star = Store(fc_star);

    // Kf applies only to plane D1, so plane D2 passes 1.0 below.
    const double kf1 = BuiltUpFactor(column.type, column.d1_fully_braced);
    // The effective lengths come from the stored results, so SetUpColumn's values are the ones
    // used.
    const double cp1 = PlaneCp(results.column_le1, breadth, e_prime, fc_star, kf1, column.edition, results.column_fce1);
    const double cp2 = PlaneCp(results.column_le2, depth, e_prime, fc_star, 1.0, column.edition, results.column_fce2);
    results.column_cp1 = Store(cp1);
    results.column_cp2 = Store(cp2);

    // Fc* is the same in both planes, so the lower Cp is the lower Fc'.
    const bool d1_governs = cp1 * fc_star < cp2 * fc_star;
    results.column_d1_governs = d1_governs ? std::int16_t{-1} : std::int16_t{0};
    // The stored Kf belongs to the governing plane: kf1 when D1 governs, otherwise 1.0.
    results.column_kf = Store(d1_governs ? kf1 : 1.0);

    const double area = breadth * depth;
    results.column_a = Store(area);
    // For example, 10000 lb on 3.5 x 5.5 = 19.25 in² gives fc ≈ 519 psi.
    results.column_fc_actual = Store(Divide(column.p, area));
    results.column_fc_prime = Store((d1_governs ? cp1 : cp2) * fc_star);
}

}  // namespace kelvorin::columns
