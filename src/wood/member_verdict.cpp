/*
 * Rates a wood check that has just run. JudgeMember gathers section modulus, shear and deflection
 * values from the application state into VerdictValues. JudgeValues rates bending, the four
 * deflections and shear. ApplyNoSplits may then pass a failing shear under NDS 1997, and
 * JudgeTimberStrand may fail a deflection of a short SCL member. Passes needs a completed verdict,
 * a passing bending check and no failed check of any kind.
 */
#include "wood/member_verdict.h"

#include <cmath>

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "custom/scl_products.h"
#include "numbers/checked_math.h"
#include "wood/adjustment_factors_app.h"

namespace kelvorin::wood {
namespace {

constexpr double kSouthernPineNoSplitsFv = 90.0;    // psi
constexpr float kTimberStrandDepth = 7.25f;         // in.
constexpr float kTimberStrandDeflection = 0.3125f;  // in.

// The material group and overhang option read from Form1, the only criteria the later steps use.
struct Member {
    bool scl = false;
    bool steel = false;
    bool southern_pine = false;
    bool overhang = false;
};

Member MemberOf(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    const std::int16_t group = criteria::ChosenGroup(form1);
    return {group == criteria::kSclGroup, group == criteria::kSteelGroup, group == kSouthernPineGroup,
            criteria::IsOn(form1, "OHbutton")};
}

// Compares the magnitude, so -0.4 against 0.5 passes. A check that does not apply still records
// both values.
CheckVerdict Within(float deflection, float allowed, bool applies)
{
    const float magnitude = std::fabs(deflection);
    if (!applies) return {CheckStatus::NotApplicable, magnitude, allowed};
    return {magnitude <= allowed ? CheckStatus::Pass : CheckStatus::Fail, magnitude, allowed};
}

void JudgeDeflections(const state::Deflections& d, bool overhang, MemberVerdict& verdict)
{
    // Live deflection counts only when its flag is -1. Overhang live deflection also needs the
    // overhang option, a positive allowance and a nonzero deflection.
    auto set = [&verdict](Check check, CheckVerdict judged) {
        verdict.checks[static_cast<std::size_t>(check)] = judged;
    };
    set(Check::TotalDeflection, Within(d.defl_total, d.defl_total_allow, true));
    set(Check::LiveDeflection, Within(d.defl_live, d.defl_live_allow, d.defl_live_flag == -1));
    set(Check::OverhangTotalDeflection, Within(d.defl_overhang_total, d.defl_overhang_total_allow, overhang));
    set(Check::OverhangLiveDeflection,
        Within(d.defl_overhang_live, d.defl_overhang_live_allow,
               overhang && d.defl_overhang_live_flag == -1 && d.defl_overhang_live_allow > 0 &&
                   d.defl_overhang_live != 0));
}

// The 1.3E TimberStrand at 7-1/4 in. deep or less: the first deflection
// beyond 5/16 in. fails its check, whatever its allowance.
void JudgeTimberStrand(state::App& app, MemberVerdict& verdict)
{
    if (app.form("Form2").Ctl("Combo1").ListIndex() != custom::kTimberStrand13E) return;
    if (!(app.member_section.depth <= kTimberStrandDepth)) return;
    // Checks run in order: total, live, overhang total, overhang live. Only the first demand above
    // 0.3125 in. is failed, and the loop stops there. A check marked not applicable is tested too,
    // since its demand still holds the magnitude. For example, a total deflection of 0.35 in.
    // fails even with an allowance of 0.5 in.
    for (Check check : {Check::TotalDeflection, Check::LiveDeflection, Check::OverhangTotalDeflection,
                        Check::OverhangLiveDeflection}) {
        CheckVerdict& judged = verdict.checks[static_cast<std::size_t>(check)];
        if (judged.demand > kTimberStrandDeflection) {
            judged.status = CheckStatus::Fail;
            verdict.timber_strand_limit = true;
            return;
        }
    }
}

// NDS 1997: the F'v a sawn member without splits may double, when its
// shear alone fails; 0 where the rule does not apply.
float NoSplitsFvPrime(state::App& app, const Member& member, const MemberVerdict& verdict)
{
    if (app.nds.Current() != state::Nds::E1997 || member.scl || member.steel) return 0.0f;
    if (app.member_section.size_class == "GLB") return 0.0f;
    // The rule needs a section modulus that meets the requirement, a failing shear and a passing
    // total deflection.
    if (!(app.member_section.s >= app.design_checks.s_req)) return 0.0f;
    if (verdict.Of(Check::Shear) != CheckStatus::Fail || !verdict.Passed(Check::TotalDeflection)) return 0.0f;
    const state::AdjustmentFactors& f = app.adjustment_factors;
    // For Southern Pine: cm_fv × 90 psi × cd. For example, cm_fv 1 and cd 1.25 give 112.5 psi.
    if (member.southern_pine) return numbers::Store(double(f.cm_fv) * kSouthernPineNoSplitsFv * f.cd);
    return app.design_values.fv_prime;
}

// The NDS 1997 relief of a failing shear, as the verdict on the values left it.
void ApplyNoSplits(state::App& app, const Member& member, MemberVerdict& verdict)
{
    CheckVerdict& shear = verdict.checks[static_cast<std::size_t>(Check::Shear)];
    verdict.no_splits_fv_prime = NoSplitsFvPrime(app, member, verdict);
    // The capacity is twice the no-splits F'v. For example, 95 psi gives 190, so a shear demand of
    // 180 now passes and its recorded capacity becomes 190.
    const float no_splits_capacity = 2.0f * verdict.no_splits_fv_prime;
    verdict.shear_as_no_splits = verdict.no_splits_fv_prime > 0 && no_splits_capacity >= shear.demand;
    if (verdict.shear_as_no_splits) shear = {CheckStatus::Pass, shear.demand, no_splits_capacity};
}

}  // namespace

bool MemberVerdict::Passes() const
{
    // A verdict that never completed never passes. Bending must pass outright, while the other
    // checks only need not to have failed.
    if (!completed || !Passed(Check::Bending)) return false;
    for (const CheckVerdict& check : checks) {
        if (check.status == CheckStatus::Fail) return false;
    }
    return true;
}

MemberVerdict JudgeValues(const VerdictValues& values)
{
    MemberVerdict verdict;
    verdict.completed = true;
    verdict.rb_over_50 = values.rb_over_50;
    // Bending fails when rb_over_50 is set, even if the section modulus suffices. The demand is
    // s_req and the capacity is s.
    const bool bends = values.s >= values.s_req && !values.rb_over_50;
    verdict.checks[static_cast<std::size_t>(Check::Bending)] = {bends ? CheckStatus::Pass : CheckStatus::Fail,
                                                                 values.s_req, values.s};
    JudgeDeflections(values.deflection, values.overhang, verdict);
    // Shear is compared by magnitude, so a negative actual fv is judged the same as a positive
    // one.
    const float fv = std::fabs(values.fv);
    verdict.checks[static_cast<std::size_t>(Check::Shear)] = {
        values.fv_prime >= fv ? CheckStatus::Pass : CheckStatus::Fail, fv, values.fv_prime};
    return verdict;
}

MemberVerdict JudgeMember(state::App& app, const CheckOutcome& outcome)
{
    // An incomplete outcome gets the default verdict, with completed false, and reads no
    // application state.
    if (!outcome.Completed()) return MemberVerdict{};
    const Member member = MemberOf(app);
    VerdictValues values;
    values.s = app.member_section.s;
    values.s_req = app.design_checks.s_req;
    values.fv = app.design_checks.fv_actual;
    values.fv_prime = app.design_values.fv_prime;
    values.deflection = app.analysis.deflection;
    values.overhang = member.overhang;
    // A steel member never carries the rb over 50 flag. For any other member, either flag set
    // marks it.
    values.rb_over_50 = !member.steel &&
                        (app.stability.rb_over_50_flag != 0 || app.stability.overhang_rb_over_50_flag != 0);
    MemberVerdict verdict = JudgeValues(values);
    // The no-splits relief acts only on shear and the TimberStrand limit only on deflections, and
    // TimberStrand applies only to SCL members.
    ApplyNoSplits(app, member, verdict);
    if (member.scl) JudgeTimberStrand(app, verdict);
    return verdict;
}

}  // namespace kelvorin::wood
