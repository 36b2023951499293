// The results of the member checked before are cleared at the start of a
// check: a stop must not leave them standing as if they were this member's.

#include "wood/wood_beam_check_steps.h"

namespace kelvorin::wood::check {

void ClearResults(state::App& app)
{
    app.member_section = {};
    app.size_search = {};

    state::DesignValues& v = app.design_values;
    const state::DesignValues kind = v;
    v = {};
    v.so_pine_ref_values_flag = kind.so_pine_ref_values_flag;
    v.mel_lumber_flag = kind.mel_lumber_flag;
    v.msr_lumber_flag = kind.msr_lumber_flag;

    // CD and Cr are set by the form that starts the check.
    state::AdjustmentFactors& f = app.adjustment_factors;
    const float cd = f.cd;
    const float cr = f.cr;
    f = {};
    f.cd = cd;
    f.cr = cr;

    app.stability = {};
    app.design_checks = {};

    state::BeamAnalysisResults& a = app.analysis;
    a.r1 = 0;
    a.r2 = 0;
    a.v = 0;
    a.v_reduced = 0;
    a.m = 0;
    a.overhang_design_moment = 0;
    a.deflection = {};
    app.loads.self_weight_total = 0;
    app.loads.total_load_with_self_weight = 0;
}

}  // namespace kelvorin::wood::check
