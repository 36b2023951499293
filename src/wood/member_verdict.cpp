#include "wood/member_verdict.h"

#include <cmath>

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/checked_math.h"
#include "wood/adjustment_factors_app.h"

namespace kelvorin::wood {
namespace {

constexpr double kSouthernPineNoSplitsFv = 90.0;  // psi

CheckStatus Within(float actual, float allowed)
{
    return std::fabs(actual) <= allowed ? CheckStatus::Pass : CheckStatus::Fail;
}

struct Member {
    bool scl_or_steel = false;
    bool southern_pine = false;
    bool overhang = false;
};

Member MemberOf(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    const std::int16_t group = criteria::ChosenGroup(form1);
    return {group == criteria::kSclGroup || group == criteria::kSteelGroup, group == kSouthernPineGroup,
            criteria::IsOn(form1, "OHbutton")};
}

void JudgeDeflections(const state::Deflections& d, bool overhang, MemberVerdict& verdict)
{
    auto set = [&verdict](Check check, CheckStatus status) {
        verdict.status[static_cast<std::size_t>(check)] = status;
    };
    set(Check::TotalDeflection, Within(d.defl_total, d.defl_total_allow));
    if (d.defl_live_flag == -1) set(Check::LiveDeflection, Within(d.defl_live, d.defl_live_allow));
    if (!overhang) return;
    set(Check::OverhangTotalDeflection, Within(d.defl_overhang_total, d.defl_overhang_total_allow));
    if (d.defl_overhang_live_flag == -1 && d.defl_overhang_live_allow > 0 && d.defl_overhang_live != 0) {
        set(Check::OverhangLiveDeflection, Within(d.defl_overhang_live, d.defl_overhang_live_allow));
    }
}

// NDS 1997: the F'v a sawn member without splits may double, when its
// shear alone fails; 0 where the rule does not apply.
float NoSplitsFvPrime(state::App& app, const Member& member, const MemberVerdict& verdict)
{
    if (app.nds.Current() != state::Nds::E1997 || member.scl_or_steel) return 0.0f;
    if (app.member_section.size_class == "GLB") return 0.0f;
    if (!(app.member_section.s >= app.design_checks.s_req)) return 0.0f;
    if (verdict.Of(Check::Shear) != CheckStatus::Fail || !verdict.Passed(Check::TotalDeflection)) return 0.0f;
    const state::AdjustmentFactors& f = app.adjustment_factors;
    if (member.southern_pine) return numbers::Store(double(f.cm_fv) * kSouthernPineNoSplitsFv * f.cd);
    return app.design_values.fv_prime;
}

}  // namespace

bool MemberVerdict::Passes() const
{
    if (!completed || !Passed(Check::Bending)) return false;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        if (status[i] != CheckStatus::Fail) continue;
        if (static_cast<Check>(i) == Check::Shear && shear_as_no_splits) continue;
        return false;
    }
    return true;
}

MemberVerdict JudgeMember(state::App& app, const CheckOutcome& outcome)
{
    MemberVerdict verdict;
    verdict.completed = outcome.Completed();
    if (!verdict.completed) return verdict;
    const Member member = MemberOf(app);
    verdict.rb_over_50 = !member.scl_or_steel && (app.stability.rb_over_50_flag != 0 ||
                                                  app.stability.overhang_rb_over_50_flag != 0);
    const bool bends = app.member_section.s >= app.design_checks.s_req && !verdict.rb_over_50;
    verdict.status[static_cast<std::size_t>(Check::Bending)] = bends ? CheckStatus::Pass : CheckStatus::Fail;
    const float fv = std::fabs(app.design_checks.fv_actual);
    verdict.status[static_cast<std::size_t>(Check::Shear)] =
        app.design_values.fv_prime >= fv ? CheckStatus::Pass : CheckStatus::Fail;
    JudgeDeflections(app.analysis.deflection, member.overhang, verdict);
    verdict.no_splits_fv_prime = NoSplitsFvPrime(app, member, verdict);
    verdict.shear_as_no_splits = verdict.no_splits_fv_prime > 0 && 2.0f * verdict.no_splits_fv_prime >= fv;
    return verdict;
}

}  // namespace kelvorin::wood
