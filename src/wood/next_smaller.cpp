/*
 * Works out whether the next smaller depth of a member would pass. ComputeSmallerSection gives
 * that depth's section, its self weight, and the reactions and moments with that weight added to
 * the applied statics. SmallerFbPrime gives its F'b, which is only meaningful after
 * HasZeroSmallerProduct has ruled out a zero starting product. SmallerDepthPasses then weighs the
 * required section, the shear stress and the deflections, scaled by the ratio of the moments of
 * inertia, against the member's own F'v and allowances. Products are formed in double and stored
 * back to float through Store, and divisions go through Divide.
 */
#include "wood/next_smaller.h"

#include <algorithm>
#include <cmath>

#include "numbers/checked_math.h"
#include "wood/section_properties.h"
#include "wood/self_weight.h"

namespace kelvorin::wood {
namespace {

using numbers::Divide;
using numbers::Store;

// The governing stability factor is the smaller of the span's and the overhang's; e.g. cl 0.95 and
// overhang_cl 0.88 give 0.88.
double LesserStability(const SmallerBendingFactors& f) { return std::min(f.cl, f.overhang_cl); }

// The SCL calculation's own F'b rule, with CFsmaller standing for its CF
// or (volume-factor products) for its CV capped at 1.
double SclRule(const SmallerBendingFactors& f)
{
    const double base = static_cast<double>(f.cr) * f.fb * f.cd;
    const double k = LesserStability(f);
    // Under the CL/CV flag the stability factor competes with CFsmaller capped at 1. Otherwise a
    // CFsmaller of 1 or more multiplies in full (1.04 x 0.9 = 0.936), while one below 1 competes
    // with the stability factor (min(0.9, 0.97) = 0.9).
    if (f.lesser_of_cl_cv) return base * std::min(k, std::min<double>(f.cf_smaller, 1.0));
    if (f.cf_smaller >= 1.0f) return base * f.cf_smaller * k;
    return base * std::min<double>(k, f.cf_smaller);
}

struct ScaledDeflections {
    double total = 0;
    double live = 0;
    double overhang_total = 0;
    double overhang_live = 0;
};

ScaledDeflections Scale(const state::Deflections& d, double ratio, bool overhanging)
{
    ScaledDeflections s{d.defl_total * ratio, d.defl_live * ratio, 0, 0};
    if (overhanging) {
        s.overhang_total = d.defl_overhang_total * ratio;
        s.overhang_live = d.defl_overhang_live * ratio;
    }
    return s;
}

// The deflection is rounded to float before the comparison, its sign is ignored, and equality
// passes.
bool Within(double deflection, float allowance) { return std::fabs(Store(deflection)) <= allowance; }

}  // namespace

SmallerSection ComputeSmallerSection(const SmallerMember& member, const ShearInput& shear,
                                     const AppliedStatics& statics)
{
    const SectionProperties section = RectangularSection(member.breadth, member.depth);
    // The smaller depth always carries its own weight.
    SelfWeightMember weighed{member.breadth,      member.depth, false, member.self_weight_factor,
                             member.slope_factor, false};
    const float sws = SelfWeightPerFoot(weighed);

    SelfWeightInput input;
    input.span_type = shear.span_type;
    input.span_length = shear.span_length;
    input.overhang_length = shear.overhang_length;
    input.self_weight = sws;
    input.r1_total = statics.r1_total;
    input.r2_total = statics.r2_total;
    input.max_moment = statics.max_moment;
    input.max_moment_at = statics.max_moment_at;
    input.design_moment = statics.design_moment;
    input.overhang_moment = statics.overhang_moment;
    input.inc_uniform = shear.inc_uniform;
    input.increasing_load_w = shear.increasing_load_w;
    // The smaller depth's weight is added to the applied loads' statics, giving its own reactions
    // and moments.
    const SelfWeightResult loads = AddSelfWeight(input);
    return {
        member.depth, section.s, section.a, section.i, sws, loads.r1, loads.r2, loads.m, loads.overhang_design_moment};
}

bool HasZeroSmallerProduct(const SmallerBendingFactors& f)
{
    double product = static_cast<double>(f.cr) * f.fb * f.cd * f.cf_smaller;
    // SCL products leave out CM and Ci, just as SclRule does. Any single zero factor makes the
    // product exactly 0.
    if (!f.scl) product *= static_cast<double>(f.cm_fb) * f.ci_fb;
    return product == 0;
}

float SmallerFbPrime(const SmallerBendingFactors& f)
{
    if (f.scl) return Store(SclRule(f));
    const double base = static_cast<double>(f.fb) * f.cr * f.cd * f.cm_fb;
    // Under the CL/CV flag Ci is left out, and the stability factor competes with CFsmaller capped
    // at 1. Otherwise every factor multiplies: Fb 1000, Cr 1.15, CD, CM and Ci 1, CF 1.1 and CL
    // 0.95 give about 1201.8.
    if (f.lesser_of_cl_cv) return Store(base * std::min(LesserStability(f), std::min<double>(f.cf_smaller, 1.0)));
    return Store(base * f.ci_fb * f.cf_smaller * LesserStability(f));
}

bool SmallerDepthPasses(const SmallerSection& section, const ShearInput& shear, const SmallerJudgement& judgement)
{
    const bool overhanging = shear.span_type == statics::SpanType::Overhang;
    // For an overhang the larger of the span moment and the moment at R2 governs. Moment in ft-lb
    // times 12 over F'b gives S required in in^3; e.g. 2000 ft-lb at F'b 1200 gives 20 in^3.
    const double moment = overhanging ? std::max(section.m, section.m_overhang) : section.m;
    const float s_req = Store(Divide(12.0 * moment, judgement.fb_prime));

    // The member's shear input is copied and the smaller depth's depth, weight and reactions are
    // swapped in, so the design shear reflects that depth.
    ShearInput smaller = shear;
    smaller.depth = section.depth;
    smaller.self_weight = section.self_weight;
    smaller.r1 = section.r1;
    smaller.r2 = section.r2;
    const DesignShear v = ComputeDesignShear(smaller);
    // This is the rectangular shear stress 1.5 V / A, taken with the reduced V when the criteria
    // ask for it.
    const float fv = Store(Divide(1.5 * (judgement.reduce_shear ? v.v_reduced : v.v), section.a));

    const ScaledDeflections defl =
        Scale(judgement.deflections, Divide(judgement.member_inertia, section.i), overhanging);
    const state::Deflections& allow = judgement.deflections;
    // All six conditions must hold. F'v is the member's unchanged value, since only the depth
    // changes.
    return s_req <= section.s && fv <= judgement.fv_prime && Within(defl.total, allow.defl_total_allow) &&
           Within(defl.live, allow.defl_live_allow) && Within(defl.overhang_total, allow.defl_overhang_total_allow) &&
           Within(defl.overhang_live, allow.defl_overhang_live_allow);
}

}  // namespace kelvorin::wood
