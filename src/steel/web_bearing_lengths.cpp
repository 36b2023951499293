#include "steel/web_bearing_lengths.h"

#include <algorithm>
#include <cmath>

namespace kelvorin::steel {
namespace {

// The constants of one yield level, as the allowable-stress rules give them
// with Fy worked in (36 ksi: 0.66 Fy = 23.76, 34 sqrt(Fy) = 204, ...). They
// are used as written: 476 and 1431 at 50 ksi, not 477 or 1428.
struct LevelConstants {
    double yield_end;                  // Y0 = yield_end k tw (2.5 k x 0.66 Fy tw)
    double yield_interior;             // Y0 = yield_interior k tw (5 k x 0.66 Fy tw)
    double yield_per_inch;             // Y1 = yield_per_inch tw (0.66 Fy tw)
    double cripple_end;                // C0 = cripple_end tw^1.5 tf^0.5
    double cripple_end_per_inch;       // C1 = cripple_end_per_inch tw^3 / (tf d)
    double cripple_interior;           // as at an end
    double cripple_interior_per_inch;  // as at an end
};

constexpr LevelConstants kKsi36{59.4, 118.8, 23.76, 204, 612, 405, 1215};
constexpr LevelConstants kKsi50{82.5, 165, 33, 240, 721, 476, 1431};

const LevelConstants& ConstantsOf(YieldLevel level) { return level == YieldLevel::Ksi50 ? kKsi50 : kKsi36; }

}  // namespace

WebCoefficients CoefficientsOf(const WebSection& web, ForcePlace place, YieldLevel level)
{
    const LevelConstants& c = ConstantsOf(level);
    const bool end = place == ForcePlace::End;
    // A tube cripples wall by wall: each wall a web of t with a flange of t.
    const double walls = web.tube ? 2.0 : 1.0;
    const double cripple_tw = web.tube ? web.tf : web.tw;
    WebCoefficients out;
    out.y0 = (end ? c.yield_end : c.yield_interior) * web.k * web.tw;
    out.y1 = c.yield_per_inch * web.tw;
    out.c0 = walls * (end ? c.cripple_end : c.cripple_interior) * std::pow(cripple_tw, 1.5) * std::pow(web.tf, 0.5);
    out.c1 = walls * (end ? c.cripple_end_per_inch : c.cripple_interior_per_inch) * std::pow(cripple_tw, 3) /
           (web.tf * web.d);
    return out;
}

std::optional<double> BearingLength(double force_kips, const WebSection& web, ForcePlace place, YieldLevel level)
{
    const WebCoefficients c = CoefficientsOf(web, place, level);
    const double yielding = (force_kips - c.y0) / c.y1;
    const double crippling = (force_kips - c.c0) / c.c1;
    if (!std::isfinite(yielding) || !std::isfinite(crippling)) return std::nullopt;
    return std::max({yielding, crippling, web.k});
}

ForcePlace SpanLoadPlace(double x_ft, double span_ft, double d)
{
    const double x = 12 * x_ft;
    const bool near_r1 = x <= d / 2;
    const bool near_r2 = x >= 12 * span_ft - d / 2;
    return near_r1 || near_r2 ? ForcePlace::End : ForcePlace::Interior;
}

ForcePlace OverhangLoadPlace(double x_ft, double overhang_ft, double d)
{
    return 12 * x_ft < 12 * overhang_ft - d / 2 ? ForcePlace::Interior : ForcePlace::End;
}

}  // namespace kelvorin::steel
