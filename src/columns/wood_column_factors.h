#pragma once
// The NDS column equations for a sawn wood post: size, wet service and
// incising factors, the buckling value FcE by edition, the column
// stability factor Cp and the built-up column factor Kf.

#include <cmath>
#include <optional>

#include "state/nds_edition.h"

namespace kelvorin::columns {

enum class ColumnType { None, Solid2x4x, Nailed, Bolted, Solid6x };

inline bool IsBuiltUp(ColumnType type) { return type == ColumnType::Nailed || type == ColumnType::Bolted; }

// Beam and stringer values belong to timbers whose dimensions (in) differ by
// more than 2 inches; a squarer one takes the post and timber values.
inline bool IsBeamAndStringerSize(double breadth, double depth) { return std::abs(breadth - depth) > 2.0; }

inline constexpr double kColumnKcE = 0.3;  // the buckling constant of NDS 1997 and 2001
inline constexpr double kColumnC = 0.8;    // c of sawn lumber

// CF for Fc of a member d inches deep (its wide face). It sizes the member,
// not the plane of buckling, so both planes take it.
double SizeFactorForFc(ColumnType type, bool stud_grade, double depth);

struct WetServiceFactors {
    double cm_for_e = 1.0;
    double cm_for_fc = 1.0;
};

// CM for E and Fc; dimension lumber keeps CM(Fc) 1.0 when Fc x CF <= 750 psi.
WetServiceFactors WetFactors(ColumnType type, bool wet, double fc_times_cf);

struct IncisingFactors {
    double ci_for_e = 1.0;
    double ci_for_fc = 1.0;
};

// Ci for E 0.95; Ci for Fc 0.85 under NDS 1997, else (or with no edition) 0.80.
IncisingFactors IncisingFactorsFor(bool incised, std::optional<state::Nds> edition);

// FcE = K E' / (le/d)^2: K = 0.3 under NDS 1997, 2001 or no edition;
// 0.3653 x 0.822 (the 5 % E of the later editions) from NDS 2005 on.
double BucklingValue(double e_prime, double slenderness, std::optional<state::Nds> edition);

// Kf: 0.6 nailed, 0.75 bolted, 1.0 when the D1 face is fully braced or the
// column is solid.
double BuiltUpFactor(ColumnType type, bool d1_fully_braced);

// Cp = Kf ((1 + a) / 2c - sqrt(((1 + a) / 2c)^2 - a / c)), a = FcE / Fc*.
double StabilityFactor(double fce, double fc_star, double kf);

}  // namespace kelvorin::columns
