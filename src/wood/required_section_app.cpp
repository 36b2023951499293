/*
 * Gathers application state into the inputs of the required-section calculation, runs it and
 * writes the results back. ReadShearInput collects the span type, Form1's load boxes, the member's
 * depth and self weight, the reactions, span, overhang and edition. LSMR adds the moment, the
 * design values, the area and the shear-reduction and round options. It seeds the result with the
 * values the state already holds, so after a fault the fields not yet reached are copied back
 * unchanged.
 */
#include "wood/required_section_app.h"

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "wood/adjustment_factors_app.h"

namespace kelvorin::wood {

ShearInput ReadShearInput(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    ShearInput input;
    input.span_type = criteria::SpanTypeOf(app);
    input.boxes = criteria::ReadLoadBoxes(form1);
    input.span_box = criteria::BoxValue(form1, "Span");
    input.inc_uniform = criteria::BoxValue(form1, "IncUnifTL");
    input.depth = app.member_section.depth;
    input.self_weight = app.member_section.self_weight;
    input.r1 = app.analysis.r1;
    input.r2 = app.analysis.r2;
    input.span_length = app.geometry.span_length;
    input.overhang_length = app.geometry.overhang_length;
    // Only slots 3 and 4 of the partial load ends are passed; Overhanging pairs them with partial
    // slots 3 and 4, the overhang partial loads.
    input.overhang_partial_ends = {app.loads.partial_load_ends[3], app.loads.partial_load_ends[4]};
    input.increasing_load_w = app.loads.increasing_load_w;
    input.nds1997 = app.nds.Current() == state::Nds::E1997;
    return input;
}

CheckOutcome LSMR(state::App& app)
{
    RequiredSectionInput input;
    input.shear = ReadShearInput(app);
    input.m = app.analysis.m;
    input.overhang_design_moment = app.analysis.overhang_design_moment;
    input.fb_prime = app.design_values.fb_prime;
    input.fv_prime = app.design_values.fv_prime;
    input.a = app.member_section.a;
    input.reduce_shear = criteria::IsOn(app.form("Form1"), "Reducechk");
    input.round = ReadCustomMemberOptions(app).round;

    // Seeded from the current state so that any field ComputeRequiredSection had not reached
    // before a fault is written back as it was.
    RequiredSection out{app.design_checks.s_req, app.analysis.v, app.analysis.v_reduced, app.design_checks.fv_actual,
                        app.design_checks.a_req};
    CheckOutcome outcome;
    try {
        ComputeRequiredSection(input, out);
    } catch (const numbers::ArithmeticError&) {
        outcome.Fail(kShearReductionError);
        // No message while pretest_flag is -1 (the grid pretest); the outcome fails either way.
        if (app.session.pretest_flag != -1) {
            app.platform().ShowMessage(kShearReductionError);
        }
    }
    // Runs after the try on success and on fault alike.
    app.design_checks.s_req = out.s_req;
    app.analysis.v = out.v;
    app.analysis.v_reduced = out.v_reduced;
    app.design_checks.fv_actual = out.fv_actual;
    app.design_checks.a_req = out.a_req;
    return outcome;
}

}  // namespace kelvorin::wood
