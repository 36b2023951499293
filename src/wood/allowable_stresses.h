#pragma once
// Allowable design values of a wood member from its reference values and
// adjustment factors: F'v, E', Fc-perp', Fb*, the stability decision, the
// zero-value guard and F'b. Products are worked in double and stored once
// as Single; a result beyond a Single throws numbers::ArithmeticError.

#include "state/wood_design_values.h"
#include "state/wood_stability.h"

namespace kelvorin::wood {

inline constexpr const char* kZeroValueMessage = "Calc module, zero value error!";

struct AllowableValues {
    float fv_prime = 0;       // psi
    float e_prime = 0;        // million psi
    float fc_perp_prime = 0;  // psi
};

// F'v = CM Fv CD Ci, E' = CM E Ci, Fc-perp' = Fc-perp CM.
AllowableValues ComputeAllowableValues(const state::DesignValues& values, const state::AdjustmentFactors& factors);

// Fb* = Fb Cr CD CM, times CF Ci unless F'b takes the lesser of CL and CV.
float ComputeFbStar(const state::DesignValues& values, const state::AdjustmentFactors& factors);

// What decides whether the member can buckle sideways at all.
struct StabilityCaseInput {
    float breadth = 0;
    float depth = 0;
    bool multiple_spans = false;    // "Multiple Spans"
    double span_unbraced = 0;      // ft, 0 = none given
    double overhang_unbraced = 0;  // ft, 0 = none given
};

// No case for a square or round section, multiple spans, or no unbraced
// length given.
bool HasStabilityCase(const StabilityCaseInput& input);

// CL and OverhangCL 1, the lengths, slenderness ratios, KbE and the
// slenderness flags 0; every other field as it was.
void ClearStabilityCase(state::StabilityState& stability);

// The factors that enter F'b.
struct BendingFactors {
    float fb = 0;
    float cr = 0;
    float cd = 0;
    float cm_fb = 0;
    float ci_fb = 0;
    float cf = 0;
    float cv = 0;
    double cf_form = 0;
    float cl = 0;
    float overhang_cl = 0;
    bool lesser_of_cl_cv = false;  // LesserOfClCvFlag -1
};

BendingFactors BendingFactorsOf(const state::DesignValues& values, const state::AdjustmentFactors& factors,
                                const state::StabilityState& stability);

// True when a factor or value that enters F'b makes either guard product
// 0: the one with OverhangCL held as Single, the one with CL and the form
// factor in double.
bool HasZeroBendingProduct(const BendingFactors& factors);

// F'b with the lesser of CL and OverhangCL. Glued-laminated members take
// that or CV, whichever is smaller, never both and without CF; the others
// take CF and the stability factor, then the form factor.
float ComputeFbPrime(const BendingFactors& factors);

}  // namespace kelvorin::wood
