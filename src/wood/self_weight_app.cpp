/*
 * Runs the member loads step on the shared App. ReadSpanAndLoads copies the span and load boxes of
 * Form1 into the state. StaticsWith gathers that state and the earlier analysis into a
 * SelfWeightInput. ApplyMemberLoads weighs the member and writes back the section, self weight,
 * reactions and moments. ReadSpanAndLoads must run first, since StaticsWith reads the span and
 * overhang that it stores.
 */
#include "wood/self_weight_app.h"

#include <algorithm>

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "wood/section_properties.h"
#include "wood/self_weight.h"

namespace kelvorin::wood {
namespace {

using criteria::BoxValue;
using numbers::Store;

// Load positions, overhang, uniform loads and span as the boxes hold them.
void ReadSpanAndLoads(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    // Only point-load distances 0 to 5 and partial-load ends 3 and 4 are read; the other ends keep
    // their earlier values.
    for (std::int16_t i = 0; i < 6; ++i) app.loads.point_load_distances[i] = Store(BoxValue(form1, "DIS", i));
    for (std::int16_t j = 3; j < 5; ++j) app.loads.partial_load_ends[j] = Store(BoxValue(form1, "ENDP", j));
    // With OHbutton off the overhang is 0 whatever the boxes hold; on, with distances 11 and 12
    // and ends 10 and 0, it is 12.
    const auto& at = app.loads.point_load_distances;
    const auto& ends = app.loads.partial_load_ends;
    // The overhang ends at its farthest load.
    app.geometry.overhang_length =
        criteria::IsOn(form1, "OHbutton") ? std::max({at[4], at[5], ends[3], ends[4]}) : 0.0f;
    app.loads.uniform_live_load = Store(BoxValue(form1, "LUNIF"));
    app.loads.uniform_load = Store(BoxValue(form1, "UNIF"));
    app.geometry.span_length = Store(BoxValue(form1, "Span"));
}

SelfWeightInput StaticsWith(state::App& app, float self_weight)
{
    SelfWeightInput input;
    input.span_type = criteria::SpanTypeOf(app);
    input.span_length = app.geometry.span_length;
    input.overhang_length = app.geometry.overhang_length;
    input.self_weight = self_weight;
    input.r1_total = app.analysis.r1_total;
    input.r2_total = app.analysis.r2_total;
    input.max_moment = app.analysis.max_moment;
    input.max_moment_at = app.analysis.max_moment_at;
    input.design_moment = app.analysis.design_moment;
    input.overhang_moment = app.analysis.overhang_moment;
    input.total_load = app.loads.total_load;
    // U is read straight from the IncUnifTL box, not from the shared state.
    input.inc_uniform = BoxValue(app.form("Form1"), "IncUnifTL");
    input.increasing_load_w = app.loads.increasing_load_w;
    return input;
}

}  // namespace

void ApplyMemberLoads(state::App& app, bool round_member)
{
    ReadSpanAndLoads(app);
    state::MemberSection& member = app.member_section;
    const SectionProperties section =
        round_member ? RoundSection(member.breadth) : RectangularSection(member.breadth, member.depth);
    SelfWeightMember weighed;
    weighed.breadth = member.breadth;
    weighed.depth = round_member ? member.breadth : member.depth;
    weighed.round = round_member;
    weighed.self_weight_factor = app.loads.self_weight_factor;
    weighed.slope_factor = app.loads.slope_factor;
    // Only a flag of -1 neglects the self weight.
    weighed.neglected = app.loads.no_self_weight_flag == -1;
    const float w = SelfWeightPerFoot(weighed);
    // Every member and analysis write comes after this call, so a throw here leaves them
    // untouched, though the loads and geometry from ReadSpanAndLoads are already updated.
    const SelfWeightResult result = AddSelfWeight(StaticsWith(app, w));

    member.s = section.s;
    member.a = section.a;
    member.i = section.i;
    member.self_weight = w;
    app.loads.self_weight_total = result.self_weight_total;
    app.analysis.r1 = result.r1;
    app.analysis.r2 = result.r2;
    app.analysis.m = result.m;
    app.analysis.overhang_design_moment = result.overhang_design_moment;
    app.loads.total_load_with_self_weight = result.total_load_with_self_weight;
}

}  // namespace kelvorin::wood
