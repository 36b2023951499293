#include "wood/member_verdict.h"

#include <cmath>

namespace kelvorin::wood {
namespace {

CheckStatus Within(float actual, float allowed)
{
    return std::fabs(actual) <= allowed ? CheckStatus::Pass : CheckStatus::Fail;
}

}  // namespace

bool MemberVerdict::Passes() const
{
    if (Of(Check::Bending) != CheckStatus::Pass) return false;
    for (CheckStatus each : status) {
        if (each == CheckStatus::Fail) return false;
    }
    return true;
}

MemberVerdict JudgeMember(const VerdictInput& input)
{
    const state::Deflections& d = input.deflections;
    MemberVerdict verdict;
    auto set = [&verdict](Check check, CheckStatus status) {
        verdict.status[static_cast<std::size_t>(check)] = status;
    };
    const bool bends = input.s >= input.s_req && !input.rb_over_50;
    set(Check::Bending, bends ? CheckStatus::Pass : CheckStatus::Fail);
    set(Check::Shear, Within(input.fv_actual, input.fv_prime));
    set(Check::TotalDeflection, Within(d.defl_total, d.defl_total_allow));
    if (d.defl_live_flag == -1) set(Check::LiveDeflection, Within(d.defl_live, d.defl_live_allow));
    if (input.overhang) {
        set(Check::OverhangTotalDeflection, Within(d.defl_overhang_total, d.defl_overhang_total_allow));
        if (d.defl_overhang_live_flag == -1 && d.defl_overhang_live_allow > 0 && d.defl_overhang_live != 0) {
            set(Check::OverhangLiveDeflection, Within(d.defl_overhang_live, d.defl_overhang_live_allow));
        }
    }
    return verdict;
}

}  // namespace kelvorin::wood
