/*
 * Runs the next smaller size check against the application state. CheckNextSmallerSize clears the
 * pass flag; when a smaller depth is set, JudgeSmallerDepth computes that depth's section, its
 * stability factors, its F'b and finally the six checks. The order matters: the stability step
 * writes CLNextSmaller and OverhangCLNextSmaller into app.stability before BendingFactorsOf reads
 * them, and FbPrimeSmaller is stored before it is judged. Arithmetic errors anywhere in the chain
 * are caught once at the top and become a failed outcome.
 */
#include "wood/next_smaller_app.h"

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/checked_math.h"
#include "wood/beam_stability_app.h"
#include "wood/next_smaller.h"
#include "wood/required_section_app.h"

namespace kelvorin::wood {
namespace {

AppliedStatics StaticsOf(const state::BeamAnalysisResults& analysis)
{
    return {analysis.r1_total,      analysis.r2_total,      analysis.max_moment,
            analysis.max_moment_at, analysis.design_moment, analysis.overhang_moment};
}

SmallerBendingFactors BendingFactorsOf(state::App& app, bool scl)
{
    const state::AdjustmentFactors& f = app.adjustment_factors;
    SmallerBendingFactors factors;
    factors.fb = app.design_values.fb;
    factors.cr = f.cr;
    factors.cd = f.cd;
    factors.cm_fb = f.cm_fb;
    factors.ci_fb = f.ci_fb;
    factors.cf_smaller = f.cf_smaller;
    factors.cl = app.stability.cl_next_smaller;
    factors.overhang_cl = app.stability.overhang_cl_next_smaller;
    // The flag holds -1 for true, so only that exact value turns on the lesser-of-CL-and-CV rule.
    factors.lesser_of_cl_cv = f.lesser_of_cl_cv_flag == -1;
    factors.scl = scl;
    return factors;
}

// The smaller depth takes a stability factor exactly where the member's own
// check would give that depth one; otherwise both of its factors are 1.
StabilityRun SmallerDepthStability(state::App& app)
{
    // Without a stability case both factors are reset to 1 here, so values left from an earlier
    // depth never reach the bending factors.
    if (!HasStabilityCaseAt(app, app.size_search.next_smaller_depth)) {
        app.stability.cl_next_smaller = 1.0f;
        app.stability.overhang_cl_next_smaller = 1.0f;
        return {};
    }
    return ComputeSmallerBeamStability(app);
}

// The check proper; returns whether the smaller depth passes.
bool JudgeSmallerDepth(state::App& app, CheckOutcome& outcome)
{
    const ShearInput shear = ReadShearInput(app);
    SmallerMember member{app.member_section.breadth, app.size_search.next_smaller_depth, app.loads.self_weight_factor,
                         app.loads.slope_factor};
    const SmallerSection section = ComputeSmallerSection(member, shear, StaticsOf(app.analysis));

    const StabilityRun stability = SmallerDepthStability(app);
    if (stability.end == StabilityEnd::Failed) {
        // The last stability notice becomes the failure text, or an empty text when there is none.
        outcome.Fail(stability.notices.empty() ? std::string() : stability.notices.back().text);
        return false;
    }

    // This choice selects both the SCL F'b rule and which zero-value message is used.
    const bool scl = criteria::ChosenGroup(app.form("Form1")) == criteria::kSclGroup;
    const SmallerBendingFactors factors = BendingFactorsOf(app, scl);
    if (HasZeroSmallerProduct(factors)) {
        const char* text = scl ? kNextSmallerSclZeroValue : kNextSmallerZeroValue;
        app.form("Form3").SetMousePointer(forms::MousePointer::Default);
        // In pretest mode (flag -1) the message box is skipped, but the text still goes into the
        // outcome.
        if (app.session.pretest_flag != -1) app.platform().ShowMessage(text);
        outcome.Fail(text);
        return false;
    }
    app.size_search.fb_prime_smaller = SmallerFbPrime(factors);

    SmallerJudgement judgement;
    judgement.fb_prime = app.size_search.fb_prime_smaller;
    judgement.fv_prime = app.design_values.fv_prime;
    judgement.member_inertia = app.member_section.i;
    // Reducechk makes the shear stress use the reduced design shear.
    judgement.reduce_shear = criteria::IsOn(app.form("Form1"), "Reducechk");
    judgement.deflections = app.analysis.deflection;
    return SmallerDepthPasses(section, shear, judgement);
}

}  // namespace

CheckOutcome CheckNextSmallerSize(state::App& app)
{
    CheckOutcome outcome;
    app.size_search.next_smaller_passes_flag = 0;
    // A depth of 0 means there is no smaller size, so the outcome is returned untouched and the
    // flag stays 0.
    if (app.size_search.next_smaller_depth == 0) return outcome;
    try {
        // Only a pass sets -1. A failing check leaves the 0 set above, and so does a thrown error.
        if (JudgeSmallerDepth(app, outcome)) app.size_search.next_smaller_passes_flag = -1;
    } catch (const numbers::ArithmeticError&) {
        if (app.session.pretest_flag != -1)
            app.platform().ShowMessage(kNextSmallerError, platform::MsgIcon::Exclamation);
        outcome.Fail(kNextSmallerError);
    }
    return outcome;
}

}  // namespace kelvorin::wood
