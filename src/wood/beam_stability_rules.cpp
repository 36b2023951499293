/*
 * Holds the steps of the stability calculation as separate functions, each taking the previous
 * step's result. ClassOf sorts lu/d into a class; the load pattern tests pick a table row;
 * EffectiveLength turns row and class into Le; SlendernessRatio turns Le into RB;
 * CriticalBucklingValue gives FbE; StabilityFactor gives CL. Most intermediate values go through
 * Store, so they keep Single precision.
 */
#include "wood/beam_stability_rules.h"

#include <algorithm>
#include <cmath>

#include "numbers/checked_math.h"

namespace kelvorin::wood::stability {
namespace {

using numbers::Divide;
using numbers::Store;

// Returns the root of any value of 0 or more. A negative value throws rather than giving NaN.
double CheckedSqrt(double value)
{
    // The runtime refuses the root of a negative number.
    if (value < 0) throw numbers::ArithmeticError("Invalid procedure call or argument");
    return std::sqrt(value);
}

// Le = factor x lu, plus 3d where the row says so, per lu/d class.
struct LengthRow {
    // Indexed by LengthClass: UpTo7, UpTo14, Over14.
    double factor[3];
    bool adds_3d[3];
};

const LengthRow& RowOf(LoadRow row)
{
    static constexpr LengthRow kSpanUniformOnly{{2.06, 1.63, 1.63}, {false, true, true}};
    static constexpr LengthRow kOverhangUniform{{1.33, 0.90, 0.90}, {false, true, true}};
    static constexpr LengthRow kOverhangPoint{{1.87, 1.44, 1.44}, {false, true, true}};
    static constexpr LengthRow kAnyOther{{2.06, 1.63, 1.84}, {false, true, false}};
    switch (row) {
    case LoadRow::SpanUniformOnly: return kSpanUniformOnly;
    case LoadRow::OverhangUniform: return kOverhangUniform;
    case LoadRow::OverhangPoint: return kOverhangPoint;
    case LoadRow::AnyOther: break;
    }
    // AnyOther, and any value outside the enum, falls through to the general row. That row is the
    // only one whose Over14 class drops the 3d term and uses 1.84.
    return kAnyOther;
}

bool ExactlyOneAbove0(double first, double second)
{
    // Negative loads count as neither above 0 nor zero. For example, 100 and -5 give false.
    return (first > 0 && second == 0) || (second > 0 && first == 0);
}

}  // namespace

LengthClass ClassOf(float lu, float depth)
{
    // For example, lu = 143 and d = 10 give 14.3 rounded to Single, which equals 14.3f, so the
    // class is UpTo14.
    const float ratio = Store(Divide(lu, depth));
    // Against 14.3 as Single, so that a ratio of 14.3 is in the middle class.
    if (ratio <= 7.0f) return LengthClass::UpTo7;
    if (ratio <= 14.3f) return LengthClass::UpTo14;
    return LengthClass::Over14;
}

double EffectiveLength(LoadRow row, LengthClass length_class, float lu, float depth)
{
    const LengthRow& lengths = RowOf(row);
    const auto k = static_cast<std::size_t>(length_class);
    // For example, AnyOther with lu = 120 and d = 10 has ratio 12, so it is UpTo14 and Le = 1.63 x
    // 120 + 3 x 10 = 225.6. With lu = 200 it is Over14 and Le = 1.84 x 200 = 368.
    double le = lengths.factor[k] * lu;
    if (lengths.adds_3d[k]) le += 3.0 * depth;
    return le;
}

bool UniformLoadOnly(const StabilityLoads& loads)
{
    // Exact zero is required, so a negative point or partial load also rules out the uniform-only
    // row.
    const auto is_zero = [](double load) { return load == 0; };
    return loads.uniform > 0 && std::all_of(loads.points.begin(), loads.points.end(), is_zero) &&
           std::all_of(loads.partials.begin(), loads.partials.end(), is_zero);
}

bool OverhangUniformPattern(const StabilityLoads& loads, float overhang_length)
{
    // Any overhang point load rules out the uniform pattern. OverhangPointPattern mirrors this for
    // partial loads, so at most one of the two patterns holds.
    if (loads.points[4] > 0 || loads.points[5] > 0) return false;
    const double par3 = loads.partials[3];
    const double par4 = loads.partials[4];
    if (ExactlyOneAbove0(par3, par4)) return true;
    // The end positions are compared as typed text, so "4" and "4.0" differ. The numeric end is
    // rounded to Single before it is compared with the overhang length.
    return par3 > 0 && par4 > 0 && loads.partial_end3_text == loads.partial_end4_text &&
           static_cast<float>(loads.partial_end4) == overhang_length;
}

bool OverhangPointPattern(const StabilityLoads& loads)
{
    if (loads.partials[3] > 0 || loads.partials[4] > 0) return false;
    const double pt4 = loads.points[4];
    const double pt5 = loads.points[5];
    if (ExactlyOneAbove0(pt4, pt5)) return true;
    return pt4 > 0 && pt5 > 0 && loads.point_at4_text == loads.point_at5_text;
}

double SlendernessRatio(float depth, float breadth, float le)
{
    const double b = breadth;
    // For example, d = 12, b = 3.5 and Le = 225.6 give 12 / 12.25 x 225.6 ≈ 221.0, so RB ≈ 14.87.
    return CheckedSqrt(Divide(depth, b * b) * le);
}

bool SpanRbOver50(double rb) { return rb > 50; }

bool OverhangRbOver50(double rb) { return rb >= 50; }

float KbEOf(std::string_view size_class) { return size_class == "GLB" ? 0.61f : 0.439f; }

FbERule RuleOf(const std::optional<state::Nds>& edition)
{
    return edition && *edition >= state::Nds::E2005 ? FbERule::Nds2005 : FbERule::KbE;
}

float CriticalBucklingValue(FbERule rule, const StabilityInput& input, double rb, float kb_e)
{
    // E' arrives in million psi, so it is scaled to psi here.
    const double e = static_cast<double>(input.e_prime) * 1.0e6;
    double numerator = e * kb_e;
    if (rule == FbERule::Nds2005) {
        double e_min_ratio = 0.3653;
        if (input.size_class == "GLB") {
            e_min_ratio = 0.5285;
        } else if (input.mel_lumber || input.msr_lumber) {
            e_min_ratio = 0.4674;
        }
        // The 2005 rule replaces the KbE numerator entirely, so kb_e has no effect under it.
        numerator = e * e_min_ratio * 1.20;
    }
    // For example, the KbE rule with E' = 1.6, KbE = 0.439 and RB = 20 gives 702400 / 400 = 1756
    // psi.
    return Store(Divide(numerator, rb * rb));
}

ClTerms StabilityFactor(float fb_e, float fb_star)
{
    ClTerms t;
    // For example, F = 1 gives A = 2 / 1.9 ≈ 1.0526, A² ≈ 1.1080 and B ≈ 1.0526, so CL ≈ 1.0526 −
    // sqrt(0.0554) ≈ 0.817.
    t.fb_e_ratio = Store(Divide(fb_e, fb_star));
    t.term_a = Store((1.0 + t.fb_e_ratio) / 1.9);
    t.term_a_squared = Store(static_cast<double>(t.term_a) * t.term_a);
    t.term_b = Store(t.fb_e_ratio / 0.95);
    t.cl = Store(t.term_a - CheckedSqrt(static_cast<double>(t.term_a_squared) - t.term_b));
    // Only the upper bound is applied. No lower clamp is made.
    if (t.cl > 1.0f) t.cl = 1.0f;
    return t;
}

}  // namespace kelvorin::wood::stability
