/*
 * Connects the criteria forms and the shared state to the pure factor calculations. Each step
 * gathers its inputs from Form1, Form2 and the state records, calls the calculation, and puts the
 * result into AdjustmentFactors. ApplyServiceFactors reads Fb and CF, so CF must already be set
 * when it runs. ApplyVolumeFactor reads the loads, the span and the analysis's last negative
 * moment position, and takes the laminations option from ReadCustomMemberOptions.
 */
#include "wood/adjustment_factors_app.h"

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "wood/adjustment_factors_volume.h"

namespace kelvorin::wood {

using criteria::BoxValue;
using criteria::IsOn;

CustomMemberOptions ReadCustomMemberOptions(state::App& app)
{
    CustomMemberOptions options;
    // The group is tested before Form2 is looked at, so in any other group every option stays off.
    if (criteria::ChosenGroup(app.form("Form1")) != criteria::kCustomValuesGroup) return options;
    // Form2 is asked for its boxes only when Find reports it exists.
    if (app.forms().Find("Form2") == nullptr) return options;
    forms::Form& form2 = app.form("Form2");
    options.timbers = IsOn(form2, "Wid6x");
    // Round counts only under the timber option, as does the laminations option under glulam beams
    // below.
    options.round = options.timbers && IsOn(form2, "Roundoption");
    options.glulam_beams = IsOn(form2, "WidGLB");
    options.glulam_headers = IsOn(form2, "WidGLBHDR");
    options.southern_pine_laminations = options.glulam_beams && IsOn(form2, "SPG");
    return options;
}

void ApplyServiceFactors(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    ServiceFactorInput input;
    input.size_class = app.member_section.size_class;
    input.wet = IsOn(form1, "Wet");
    input.southern_pine_group = criteria::ChosenGroup(form1) == kSouthernPineGroup;
    // Flags in the state are -1 when set, so any other value, 1 included, counts as not incised.
    input.incised = app.loads.incised_flag == -1;
    // With no current edition the comparison is false and the later incising values apply.
    input.nds1997 = app.nds.Current() == state::Nds::E1997;
    input.fb = app.design_values.fb;
    input.cf = app.adjustment_factors.cf;
    const ServiceFactors service = ComputeServiceFactors(input);
    // All seven factors are overwritten, including those that stay 1.0 for a dry or unincised
    // member.
    state::AdjustmentFactors& f = app.adjustment_factors;
    f.cm_fb = service.cm_fb;
    f.cm_fv = service.cm_fv;
    f.cm_fc_perp = service.cm_fc_perp;
    f.cm_e = service.cm_e;
    f.ci_fb = service.ci_fb;
    f.ci_e = service.ci_e;
    f.ci_fv = service.ci_fv;
}

void ApplyVolumeFactor(state::App& app, const CustomMemberOptions& options)
{
    forms::Form& form1 = app.form("Form1");
    const std::int16_t group = criteria::ChosenGroup(form1);
    VolumeFactorInput input;
    input.size_class = app.member_section.size_class;
    input.overhanging = IsOn(form1, "OHbutton");
    input.glb_multi_span = app.adjustment_factors.glb_multi_span_flag == -1;
    input.nds1997 = app.nds.Current() == state::Nds::E1997;
    input.span_length = app.geometry.span_length;
    input.uniform_load = app.loads.uniform_load;
    input.point_load_total = app.loads.point_load_total;
    input.partial_load_total = app.loads.partial_load_total;
    input.point_load_distances = app.loads.point_load_distances;
    // The first two point load boxes are read straight from the form; KL compares them for its
    // equal-loads pattern.
    input.point_load0 = BoxValue(form1, "PT", 0);
    input.point_load1 = BoxValue(form1, "PT", 1);
    input.last_negative_moment_x = app.analysis.last_negative_moment_x;
    // Either the Southern Pine group or the custom laminations option selects the 1/20 exponent.
    input.southern_pine_laminations = group == kSouthernPineGroup || options.southern_pine_laminations;
    input.scl_group = group == criteria::kSclGroup;
    input.depth = app.member_section.depth;
    input.breadth = app.member_section.breadth;
    input.next_smaller_depth = app.size_search.next_smaller_depth;
    // This resolves to the overload that takes a VolumeFactorInput and writes CV, the flag and
    // CFSmaller into the state.
    ApplyVolumeFactor(input, app.adjustment_factors);
}

}  // namespace kelvorin::wood
