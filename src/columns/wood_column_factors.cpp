/*
 * Implements the NDS factor equations as functions of their arguments alone, with no shared state;
 * the column evaluation combines them. Depths are compared exactly against dressed sizes, so only
 * an exact 3.5, 5.5 or 7.25 raises CF above 1.0.
 */
#include "columns/wood_column_factors.h"

#include <cmath>

#include "numbers/checked_math.h"

namespace kelvorin::columns {

double SizeFactorForFc(ColumnType type, bool stud_grade, double depth)
{
    if (type == ColumnType::Solid6x) return 1.00;
    // Dressed depths map as 3.5 = 4, 5.5 = 6 and 7.25 = 8. A depth of 9.25 or any other value
    // falls through to 1.00.
    if (stud_grade) return depth == 3.5 ? 1.05 : 1.00;
    if (depth == 3.5) return 1.15;
    if (depth == 5.5) return 1.10;
    if (depth == 7.25) return 1.05;
    return 1.00;
}

WetServiceFactors WetFactors(ColumnType type, bool wet, double fc_times_cf)
{
    // Dry service leaves both factors at their default of 1.0.
    if (!wet) return {};
    if (type == ColumnType::Solid6x) return {.cm_for_e = 1.0, .cm_for_fc = 0.91};
    // For example, Fc 600 x CF 1.15 = 690 keeps CM(Fc) at 1.0, while 1350 x 1.15 = 1552.5 takes
    // 0.8.
    return {.cm_for_e = 0.9, .cm_for_fc = fc_times_cf <= 750.0 ? 1.0 : 0.8};
}

IncisingFactors IncisingFactorsFor(bool incised, std::optional<state::Nds> edition)
{
    if (!incised) return {};
    return {.ci_for_e = 0.95, .ci_for_fc = edition == state::Nds::E1997 ? 0.85 : 0.80};
}

double BucklingValue(double e_prime, double slenderness, std::optional<state::Nds> edition)
{
    // No edition, 1997 and 2001 count as the earlier rule. Any other edition uses 0.3653 x 0.822 ≈
    // 0.3003.
    const bool later_edition = edition.has_value() && *edition != state::Nds::E1997 && *edition != state::Nds::E2001;
    const double k_e_prime = later_edition ? e_prime * 0.3653 * 0.822 : kColumnKcE * e_prime;
    return numbers::Divide(k_e_prime, slenderness * slenderness);
}

double BuiltUpFactor(ColumnType type, bool d1_fully_braced)
{
    // A fully braced D1 face removes Kf even for a built-up column.
    if (d1_fully_braced) return 1.0;
    if (type == ColumnType::Nailed) return 0.6;
    if (type == ColumnType::Bolted) return 0.75;
    return 1.0;
}

double StabilityFactor(double fce, double fc_star, double kf)
{
    const double alpha = numbers::Divide(fce, fc_star);
    const double half = (1.0 + alpha) / (2.0 * kColumnC);
    // For example, alpha 0.5 with c 0.8 gives half = 1.5 / 1.6 = 0.9375. Then sqrt(0.8789 − 0.625)
    // ≈ 0.5039, so Cp ≈ 0.434 x Kf.
    return kf * (half - std::sqrt(half * half - alpha / kColumnC));
}

}  // namespace kelvorin::columns
