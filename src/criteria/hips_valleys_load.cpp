/*
 * Computes the hips-and-valleys figures apart from the form: the roof plan's area and diagonal,
 * the pitch's slope factor and slope-adjusted totals, and the triangular load's weights with their
 * equivalent uniform loads. Each value kept as a Single passes through Store, which throws
 * numbers::ArithmeticError beyond that range.
 */
#include "criteria/hips_valleys_load.h"

#include <cmath>

#include "numbers/checked_math.h"
#include "numbers/number_format.h"

namespace kelvorin::criteria::hips {

using numbers::Divide;
using numbers::Store;

float PlanArea(double a, double b) { return Store(a * b); }

float PlanDiagonal(double a, double b) { return Store(std::sqrt(b * b + a * a)); }

double AreaFraction(int checkedAreas) { return 0.25 * checkedAreas; }

float SlopeFactor(double pitch, float length)
{
    // Pitch 12 gives atan(1) = 45 degrees and a factor of about 1.4142, whatever the length.
    const float sloped = Store(Divide(length, std::cos(std::atan(pitch / 12))));
    return Store(Divide(sloped, length));
}

SlopeAdjustedTexts AdjustForSlope(const PanelLoads& typed, float slopeFactor)
{
    const double dead = typed.total - typed.live;
    const double uniformDead = typed.uniform_total - typed.uniform_live;
    // Each formula as the calculator has it; both keep the live part.
    const double total = typed.total + dead * slopeFactor - dead;
    // Total 50, live 40, factor 1.4142: the dead 10 becomes 14.14, so the total text is "54.14".
    const double uniform = uniformDead * slopeFactor + typed.uniform_total - uniformDead;
    Store(total);  // the boxes are read back as Singles
    Store(uniform);
    return {numbers::FormatNumber(total, "##.0#"), numbers::FormatNumber(uniform, "##.0#")};
}

TriangleLoads ComputeTriangleLoads(const PanelLoads& loads, float area, double fraction, float span)
{
    TriangleLoads result;
    // Total 50 psf, area 120 and two areas checked (0.5) give a weight of 3000 lb; over a span of
    // 15.62 that is 197.13 plf plus the typed uniform load.
    result.weight = Store(loads.total * area * fraction);
    result.live_weight = loads.live > 0 ? Store(loads.live * area * fraction) : 0.0f;
    const auto equivalent = [span](float weight, double uniform) {
        const double value = Divide(weight * kEquivalentUniformFactor, span) + uniform;
        Store(value);  // the statics read it back as a Single
        return value;
    };
    result.uniform = equivalent(result.weight, loads.uniform_total);
    result.uniform_live = equivalent(result.live_weight, loads.uniform_live);
    return result;
}

}  // namespace kelvorin::criteria::hips
