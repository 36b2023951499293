/*
 * Turns reference design values and adjustment factors into allowable values. Each product is
 * formed in double and passed once to numbers::Store, which keeps it as a Single and throws when
 * it cannot. Fb*, the zero guard and F'b share the base product Fb Cr CD CM. HasStabilityCase and
 * ClearStabilityCase decide and carry out the branch taken when the member cannot buckle sideways.
 */
#include "wood/allowable_stresses.h"

#include "numbers/checked_math.h"

namespace kelvorin::wood {
namespace {

using numbers::Store;

// Fb Cr CD CM, the part of every bending product.
double BendingBase(const BendingFactors& f) { return static_cast<double>(f.fb) * f.cr * f.cd * f.cm_fb; }

// On a tie the span's CL is taken.
float LesserStabilityFactor(const BendingFactors& f) { return f.cl <= f.overhang_cl ? f.cl : f.overhang_cl; }

}  // namespace

AllowableValues ComputeAllowableValues(const state::DesignValues& values, const state::AdjustmentFactors& factors)
{
    AllowableValues allowable;
    allowable.fv_prime = Store(static_cast<double>(factors.cm_fv) * values.fv * factors.cd * factors.ci_fv);
    allowable.e_prime = Store(static_cast<double>(factors.cm_e) * values.e * factors.ci_e);
    allowable.fc_perp_prime = Store(static_cast<double>(values.fc_perp) * factors.cm_fc_perp);
    return allowable;
}

float ComputeFbStar(const state::DesignValues& values, const state::AdjustmentFactors& factors)
{
    double fb_star = static_cast<double>(values.fb) * factors.cr * factors.cd * factors.cm_fb;
    // With the lesser-of flag set, CF and Ci stay out of Fb*, matching F'b, which also omits CF on
    // that path.
    if (factors.lesser_of_cl_cv_flag != -1) fb_star *= static_cast<double>(factors.cf) * factors.ci_fb;
    return Store(fb_star);
}

bool HasStabilityCase(const StabilityCaseInput& input)
{
    // The section test compares breadth and depth exactly, so only equal values count as square.
    if (input.breadth == input.depth || input.multiple_spans) return false;
    return input.span_unbraced != 0 || input.overhang_unbraced != 0;
}

void ClearStabilityCase(state::StabilityState& s)
{
    s.cl = 1.0f;
    s.overhang_cl = 1.0f;
    s.le = 0;
    s.lu = 0;
    s.rb = 0;
    s.kb_e = 0;
    s.rb_over_50_flag = 0;
    s.overhang_le = 0;
    s.overhang_lu = 0;
    s.overhang_rb = 0;
    s.overhang_kb_e = 0;
    s.overhang_rb_over_50_flag = 0;
}

BendingFactors BendingFactorsOf(const state::DesignValues& values, const state::AdjustmentFactors& factors,
                                const state::StabilityState& stability)
{
    // The braced list must follow BendingFactors' field order; the last entry turns the -1 flag
    // into a bool.
    return {values.fb,    factors.cr,     factors.cd,      factors.cm_fb,         factors.ci_fb,
            factors.cf,   factors.cv,     factors.cf_form, stability.cl,          stability.overhang_cl,
            factors.lesser_of_cl_cv_flag == -1};
}

bool HasZeroBendingProduct(const BendingFactors& f)
{
    // Both guard products include CF and CV on every path, so a zero in either stops the check
    // even where F'b would not use it.
    const double common = BendingBase(f) * f.ci_fb * f.cf * f.cv;
    // Storing this product as a Single means a value too small for a Single also trips the guard.
    const float with_overhang = Store(common * f.overhang_cl);
    const double with_span = f.cf_form * common * f.cl;
    return with_overhang == 0 || with_span == 0;
}

float ComputeFbPrime(const BendingFactors& f)
{
    const float m = LesserStabilityFactor(f);
    if (f.lesser_of_cl_cv) {
        // Example: CL 0.95 and CV 0.90 give Fb Cr CD CM Ci x 0.90; with CL 0.85 the result is Fb
        // Cr CD CM x 0.85, without Ci.
        return m <= f.cv ? Store(BendingBase(f) * m) : Store(BendingBase(f) * f.ci_fb * f.cv);
    }
    // This is stored as a Single before the form factor is applied, so F'b is rounded twice.
    const float without_form = Store(BendingBase(f) * f.ci_fb * f.cf * m);
    return Store(without_form * f.cf_form);
}

}  // namespace kelvorin::wood
