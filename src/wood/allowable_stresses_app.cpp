/*
 * Runs the allowable-value steps on the application's state. Each step gathers DesignValues,
 * AdjustmentFactors and StabilityState, calls the matching pure calculation and writes the result
 * back. ApplyBeamStability must run before StopsOnZeroValue and ApplyFbPrime, because both read
 * the CL and OverhangCL it leaves.
 */
#include "wood/allowable_stresses_app.h"

#include "wood/allowable_stresses.h"
#include "wood/beam_stability_app.h"

namespace kelvorin::wood {

void ApplyAllowableValues(state::App& app)
{
    const AllowableValues allowable = ComputeAllowableValues(app.design_values, app.adjustment_factors);
    app.design_values.fv_prime = allowable.fv_prime;
    app.design_values.e_prime = allowable.e_prime;
    app.design_values.fc_perp_prime = allowable.fc_perp_prime;
}

StabilityRun ApplyBeamStability(state::App& app)
{
    // Fb* is stored before the branch, so it is set even when there is no stability case.
    app.stability.fb_star = ComputeFbStar(app.design_values, app.adjustment_factors);
    if (!HasStabilityCaseAt(app, app.member_section.depth)) {
        ClearStabilityCase(app.stability);
        // An empty run carries no notices for the caller to show.
        return {};
    }
    return ComputeBeamStability(app);
}

bool StopsOnZeroValue(state::App& app)
{
    const BendingFactors factors = BendingFactorsOf(app.design_values, app.adjustment_factors, app.stability);
    if (!HasZeroBendingProduct(factors)) return false;
    // In pretest mode the stop is silent.
    if (app.session.pretest_flag == -1) return true;
    // The pointer is reset only when the selection form is loaded.
    if (app.forms().Find("Form3") != nullptr) app.form("Form3").SetMousePointer(forms::MousePointer::Default);
    app.platform().ShowMessage(kZeroValueMessage, platform::MsgIcon::Exclamation);
    return true;
}

void ApplyFbPrime(state::App& app)
{
    const BendingFactors factors = BendingFactorsOf(app.design_values, app.adjustment_factors, app.stability);
    app.design_values.fb_prime = ComputeFbPrime(factors);
}

}  // namespace kelvorin::wood
