/*
 * Gathers the stability inputs from the criteria form (Form1) and the shared application state
 * into a StabilityInput, passes it to the pure routines in beam_stability.h, and shows their
 * notices. The results go straight into app.stability, the same StabilityState the pure routines
 * write. The next-smaller run differs from the member's own run only in its depth, which comes
 * from app.size_search. HasStabilityCaseAt reads the breadth and the unbraced length boxes itself,
 * so it can be asked about any depth without building a full input.
 */
#include "wood/beam_stability_app.h"

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "wood/allowable_stresses.h"

namespace kelvorin::wood {
namespace {

using criteria::BoxValue;
using criteria::IsOn;

// A name and index that find no control read as empty text, so a missing box compares equal to an
// empty one in the overhang patterns.
std::string BoxText(forms::Form& form, std::string_view name, std::int16_t index)
{
    const forms::Control* box = form.Find(name, index);
    return box == nullptr ? std::string() : box->Text();
}

StabilityLoads ReadStabilityLoads(forms::Form& form1)
{
    StabilityLoads loads;
    loads.uniform = BoxValue(form1, "UNIF");
    for (std::int16_t k = 0; k < 6; ++k) loads.points[k] = BoxValue(form1, "PT", k);
    for (std::int16_t j = 0; j < 5; ++j) loads.partials[j] = BoxValue(form1, "PAR", j);
    loads.partial_end3_text = BoxText(form1, "ENDP", 3);
    loads.partial_end4_text = BoxText(form1, "ENDP", 4);
    // The same box is read twice, as text for the overhang pattern comparisons and as a number for
    // the check against the overhang length.
    loads.partial_end4 = BoxValue(form1, "ENDP", 4);
    loads.point_at4_text = BoxText(form1, "DIS", 4);
    loads.point_at5_text = BoxText(form1, "DIS", 5);
    return loads;
}

void Show(state::App& app, const StabilityRun& run)
{
    // In pretest mode nothing is shown, but the caller still gets every notice in the returned
    // run.
    if (app.session.pretest_flag == -1) return;
    for (const StabilityNotice& notice : run.notices) {
        app.platform().ShowMessage(notice.text, notice.icon);
    }
}

}  // namespace

StabilityInput ReadStabilityInput(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    StabilityInput input;
    input.span_unbraced = BoxValue(form1, "UBLtext");
    input.overhang_unbraced = BoxValue(form1, "CantUBLtext");
    input.overhanging = IsOn(form1, "OHbutton");
    input.loads = ReadStabilityLoads(form1);
    input.depth = app.member_section.depth;
    input.breadth = app.member_section.breadth;
    input.e_prime = app.design_values.e_prime;
    input.fb_star = app.stability.fb_star;
    // An SCL member is judged on its own: no size class, MEL and MSR off,
    // whatever wood member and custom values came before it. MEL and MSR
    // describe the custom values: a species group's member is graded as
    // its table says, whatever the custom values form still has ticked.
    const std::int16_t group = criteria::ChosenGroup(form1);
    // For SCL, size_class stays an empty view, so neither the "GLB" KbE nor the glulam E'min ratio
    // can apply.
    if (group != criteria::kSclGroup) input.size_class = app.member_section.size_class;
    if (group == criteria::kCustomValuesGroup) {
        // A flag of -1 counts as ticked. Any other value, like any group other than custom values,
        // leaves both flags false.
        input.mel_lumber = app.design_values.mel_lumber_flag == -1;
        input.msr_lumber = app.design_values.msr_lumber_flag == -1;
    }
    // An empty optional means no edition is in force, which the pure routine reports as NoEdition.
    input.edition = app.nds.Current();
    input.span_length = app.geometry.span_length;
    input.overhang_length = app.geometry.overhang_length;
    return input;
}

bool HasStabilityCaseAt(state::App& app, float depth)
{
    forms::Form& form1 = app.form("Form1");
    StabilityCaseInput stability_case;
    stability_case.breadth = app.member_section.breadth;
    stability_case.depth = depth;
    stability_case.multiple_spans = IsOn(form1, "Multibutton");
    stability_case.span_unbraced = BoxValue(form1, "UBLtext");
    stability_case.overhang_unbraced = BoxValue(form1, "CantUBLtext");
    return HasStabilityCase(stability_case);
}

StabilityRun ComputeBeamStability(state::App& app)
{
    const StabilityRun run = ComputeBeamStability(ReadStabilityInput(app), app.stability);
    Show(app, run);
    return run;
}

StabilityRun ComputeSmallerBeamStability(state::App& app)
{
    StabilityInput input = ReadStabilityInput(app);
    // Only the depth changes. Breadth, E', Fb*, size class and the loads stay those of the member
    // under test.
    input.depth = app.size_search.next_smaller_depth;
    const StabilityRun run = ComputeSmallerBeamStability(input, app.stability);
    Show(app, run);
    return run;
}

}  // namespace kelvorin::wood
