/*
 * Sizes one steel shape for one beam. ReadSteelBeam gathers the criteria form's values and the
 * earlier analysis into a SteelBeam, and ReadShape pulls the shape's properties from its table
 * row. CheckSteelMember adds the shape's own weight to the moments, loads, reactions and shear,
 * then derives the required sections and web shear figures. ListedClass or CheckedClass decides
 * whether bending is checked at Lc or Lu, and AllowableBending and RequiredSection give the stress
 * and the section for that class. Nothing here keeps state between calls.
 */
#include "steel/steel_member_check.h"

#include <algorithm>
#include <cmath>

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "steel/shape_table.h"
#include "wood/self_weight.h"

namespace kelvorin::steel {

using criteria::BoxValue;
using criteria::IsOn;
using numbers::Divide;
using numbers::Store;
using statics::SpanType;

namespace {

constexpr double kFy36 = 36000;  // psi
constexpr double kFyTube = 46000;
constexpr double kFy50 = 50000;

// The 50 ksi option wins over the tube grade, so a tube with ksi50 on yields at 50000, not 46000.
float YieldStress(const SteelBeam& beam)
{
    if (beam.ksi50) return float(kFy50);
    return float(beam.tube ? kFyTube : kFy36);
}

// ft-lb: the design moment of the applied loads with the shape's own weight.
double MomentWithSelfWeight(const SteelBeam& beam, double w)
{
    // Simple spans and hips and valleys take wL²/8; two spans take the same 0.125 factor and three
    // spans 0.1, each added to the applied loads' design moment. For example, a 20 ft span at 30
    // lb/ft adds 20·20·30/8 = 1500 ft-lb.
    const double l = beam.span;
    switch (beam.span_type) {
    case SpanType::Overhang:
        // The self weight's backspan moment where the applied loads peak.
        return wood::OverhangSelfWeightMoment(w, l, beam.overhang, beam.max_moment_at) + beam.design_moment;
    case SpanType::TwoSpans: return l * l * w * 0.125 + beam.design_moment;
    case SpanType::ThreeSpans: return l * l * w * 0.1 + beam.design_moment;
    case SpanType::Simple:
    case SpanType::HipsAndValleys: break;
    }
    return l * (l * w) / 8 + beam.design_moment;
}

// lb: the design shear, by span type. An overhanging beam takes the
// largest of R1, the span side of R2 and the overhang side, the earlier
// on a tie.
float DesignShear(const SteelBeam& beam, SteelMemberResult& r)
{
    switch (beam.span_type) {
    case SpanType::Overhang: {
        // The overhang's applied load plus its own self weight: a 4 ft overhang at 30 lb/ft adds
        // 120 lb.
        r.overhang_shear = Store(beam.overhang_load + double(beam.overhang) * r.self_weight);
        const float span_side = Store(double(r.r2) - r.overhang_shear);
        // Example: R1 2000, R2 3500 and overhang shear 1200 give a span side of 2300. That is not
        // at most R1, but it is at least R1 and at least the overhang shear, so the design shear
        // is 2300.
        if (span_side <= r.r1 && r.overhang_shear <= r.r1) return r.r1;
        if (span_side >= r.r1 && r.overhang_shear <= span_side) return span_side;
        return r.overhang_shear;
    }
    case SpanType::TwoSpans: return Store(double(r.r2) / 2);
    case SpanType::ThreeSpans:
        // Three spans take 0.6 times the uniform load plus self weight over the Span box's length,
        // read from the form's boxes rather than from span_length.
        return Store((beam.span_box * beam.uniform_box + double(r.self_weight) * beam.span_box) * 0.6);
    case SpanType::Simple:
    case SpanType::HipsAndValleys: break;
    }
    // Otherwise the larger reaction, R1 on a tie.
    return r.r1 >= r.r2 ? r.r1 : r.r2;
}

}  // namespace

SteelBeam ReadSteelBeam(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    SteelBeam beam;
    beam.span_type = criteria::SpanTypeOf(app);
    beam.tube = IsOn(form1, "TUbutton");
    beam.plate = IsOn(form1, "PLbutton") || IsOn(form1, "DblPLbutton");
    beam.ksi50 = IsOn(form1, "ksi50");
    // -1 means the option is on; any other value leaves the self weight counted.
    beam.no_self_weight = app.loads.no_self_weight_flag == -1;
    beam.fb_lc = app.steel.steel_fb_lc;
    beam.fb_lu = app.steel.steel_fb_lu;
    beam.unbraced_length = app.steel.steel_unbraced_length;
    beam.span = app.geometry.span_length;
    beam.overhang = app.geometry.overhang_length;
    beam.design_moment = app.analysis.design_moment;
    beam.max_moment_at = app.analysis.max_moment_at;
    beam.overhang_moment = app.analysis.overhang_moment;
    beam.total_load = app.loads.total_load;
    beam.reactions = statics::ReadTotalReactionInput(app, 0);
    const auto& ends = app.loads.partial_load_ends;
    const auto& starts = app.loads.partial_load_starts;
    // Adds partial loads 3 and 4, each times its length (end minus start), to point loads 4 and 5;
    // for example, a 100 lb/ft partial load from 2 to 5 adds 300.
    beam.overhang_load = (double(ends[3]) - starts[3]) * BoxValue(form1, "PAR", 3) + BoxValue(form1, "PT", 5) +
                         BoxValue(form1, "PT", 4) + (double(ends[4]) - starts[4]) * BoxValue(form1, "PAR", 4);
    beam.span_box = BoxValue(form1, "Span");
    beam.uniform_box = BoxValue(form1, "UNIF");
    return beam;
}

SteelShape ReadShape(state::App& app, std::int16_t row, bool ksi50)
{
    const state::SteelShapeTable& table = app.steel_table;
    SteelShape shape;
    shape.name = CellText(table, row, state::kShapeName);
    shape.depth_text = CellText(table, row, state::kShapeDepthText);
    shape.breadth_text = CellText(table, row, state::kBreadthText);
    shape.depth = CellNumber(table, row, state::kShapeDepth);
    shape.web = CellNumber(table, row, state::kWebThickness);
    shape.flange = CellNumber(table, row, state::kFlangeThickness);
    shape.weight = CellNumber(table, row, state::kShapeWeight);
    shape.inertia = CellNumber(table, row, state::kMomentOfInertia);
    shape.section_modulus = CellNumber(table, row, state::kSectionModulus);
    shape.lc = CellNumber(table, row, ksi50 ? state::kLc50 : state::kLc36);
    // ksi50 picks the 50 ksi Lc and Lu columns instead of the 36 ksi ones; every other column is
    // read the same way for both.
    shape.lu = CellNumber(table, row, ksi50 ? state::kLu50 : state::kLu36);
    return shape;
}

SteelMemberResult CheckSteelMember(const SteelBeam& beam, const SteelShape& shape)
{
    SteelMemberResult r;
    // With self weight off, every self-weight term below is zero, so the results carry the applied
    // loads only.
    r.self_weight = beam.no_self_weight ? 0.0f : shape.weight;
    const double w = r.self_weight;
    // The self weight runs over span plus overhang: 20 ft + 4 ft at 30 lb/ft is 720 lb.
    r.self_weight_total = Store((double(beam.overhang) + beam.span) * w);
    r.m = Store(MomentWithSelfWeight(beam, w));
    // Adds the overhang's self weight moment w·a²/2: 4 ft at 30 lb/ft adds 4·30·2 = 240 ft-lb.
    r.overhang_design_moment = Store(double(beam.overhang) * w * (beam.overhang / 2.0) + beam.overhang_moment);
    r.total_load_with_self_weight = Store(double(beam.total_load) + r.self_weight_total);
    statics::TotalReactionInput reactions = beam.reactions;
    // The reactions use the input read from the form, with this shape's self weight put in.
    reactions.self_weight = r.self_weight;
    r.r1 = statics::TotalR1(reactions);
    r.r2 = statics::TotalR2(reactions);
    r.fy = YieldStress(beam);
    // An overhang sized by its own moment when that one governs.
    double sizing_moment = r.m;
    if (beam.span_type == SpanType::Overhang) sizing_moment = std::max(sizing_moment, double(r.overhang_design_moment));
    // Times 12 turns the ft-lb moment into inch-pounds before dividing by the allowable stress:
    // 1500 ft-lb over 24000 needs 18000/24000 = 0.75.
    r.s_req_lc = Store(Divide(sizing_moment * 12, beam.fb_lc));
    r.s_req_lu = Store(Divide(sizing_moment * 12, float(beam.fb_lu)));
    r.v = DesignShear(beam, r);
    r.fv_prime = AllowableWebShear(beam, shape);
    // Web area is depth times web thickness; fv_actual divides the shear by the same product.
    r.a = Store(double(shape.web) * shape.depth);
    r.fv_actual = Store(Divide(r.v, double(shape.depth) * shape.web));
    // The web area the shear needs at fv_prime.
    r.a_req = Store(Divide(r.v, r.fv_prime));
    return r;
}

std::optional<BendingClass> ListedClass(const SteelBeam& beam, const SteelShape& shape,
                                        const SteelMemberResult& result)
{
    const float sx = shape.section_modulus;
    const float u = beam.unbraced_length;
    // Lc needs lc to reach the unbraced length and be above zero, so a zero lc never gives Lc.
    const bool within_lc = shape.lc >= u && shape.lc > 0;
    // A tube or plate with enough section for Lc is listed whatever the unbraced length. Example:
    // with an unbraced length of 10, lc 8 and lu 12, a shape whose section meets s_req_lu is
    // listed at Lu.
    if (sx >= result.s_req_lc && (within_lc || beam.tube || beam.plate)) return BendingClass::Lc;
    if (sx >= result.s_req_lu && shape.lu >= u) return BendingClass::Lu;
    return std::nullopt;
}

std::optional<BendingClass> CheckedClass(const SteelBeam& beam, const SteelShape& shape,
                                         const SteelMemberResult& result)
{
    // Tubes and plates are checked at Lc without a section test.
    if (beam.tube || beam.plate) return BendingClass::Lc;
    const float sx = shape.section_modulus;
    const float u = beam.unbraced_length;
    const bool within_lc = shape.lc >= u && shape.lc > 0;
    const bool within_lu = shape.lu >= u;
    if (sx >= result.s_req_lc && within_lc) return BendingClass::Lc;
    if (sx >= result.s_req_lu && within_lu) return BendingClass::Lu;
    // A shape too small for either stress still takes one; the verdict
    // compares its section with the requirement.
    if (within_lc) return BendingClass::Lc;
    if (within_lu) return BendingClass::Lu;
    // Neither limit reaches the unbraced length; the caller reports the length as too long.
    return std::nullopt;
}

float AllowableBending(const SteelBeam& beam, BendingClass bending)
{
    const double fy = YieldStress(beam);
    // Tubes and the Lu class take 0.60 Fy, other Lc shapes 0.66 Fy: at 36 ksi that is 21600 or
    // 23760.
    if (beam.tube || bending == BendingClass::Lu) return Store(0.60 * fy);
    return Store(0.66 * fy);
}

// 0.40 Fy, which is 14400 at 36 ksi.
float AllowableShear(const SteelBeam& beam) { return Store(0.40 * YieldStress(beam)); }

float AllowableWebShear(const SteelBeam& beam, const SteelShape& shape)
{
    const float yielding = AllowableShear(beam);
    // Plates skip the slenderness test and take the yielding value.
    if (beam.plate) return yielding;
    // A tube's two walls are its webs, each as thick as the wall.
    const double tw = beam.tube ? shape.flange : shape.web;
    // Clear web height is depth less two flange thicknesses, or less three wall thicknesses for a
    // tube.
    const double h = beam.tube ? shape.depth - 3.0 * shape.flange : shape.depth - 2.0 * shape.flange;
    const double slenderness = Divide(h, tw);  // h / tw
    const double fy_ksi = YieldStress(beam) / 1000.0;
    // Webs within the limit take the yielding value; at 36 ksi the limit is 380/6 ≈ 63.3.
    if (slenderness <= 380 / std::sqrt(fy_ksi)) return yielding;
    constexpr double kv = 5.34;  // no stiffeners
    // Example at 36 ksi with h/tw 100: Cv = 45000·5.34/(36·10000) ≈ 0.668, which stays, and the
    // buckling stress is 36/2.89·0.668·1000 ≈ 8315 psi.
    double cv = 45000 * kv / (fy_ksi * slenderness * slenderness);
    // Above 0.8 the second form replaces it: at h/tw 70 the first form gives 1.362, replaced by
    // 190/70·√(5.34/36) ≈ 1.045, so the buckling stress is about 13020 psi.
    if (cv > 0.8) cv = 190 / slenderness * std::sqrt(kv / fy_ksi);
    const double buckling_psi = fy_ksi / 2.89 * cv * 1000;
    // The buckling value never exceeds the yielding value; h/tw 70 at 36 ksi gives about 13020
    // against 14400.
    return std::min(Store(buckling_psi), yielding);
}

float RequiredSection(const SteelMemberResult& result, BendingClass bending)
{
    // Gives the requirement for the class the check chose, so s_req matches the class fb_prime was
    // taken for.
    return bending == BendingClass::Lc ? result.s_req_lc : result.s_req_lu;
}

}  // namespace kelvorin::steel
