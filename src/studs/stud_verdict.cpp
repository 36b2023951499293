/*
 * Turns the results a stud check stored into four verdicts, one per StudCheck, each holding pass
 * or fail with its demand and capacity. JudgeStud writes each verdict into the array at its enum
 * position, and Adequate and Word fold all four into the stud's one word.
 */
#include "studs/stud_verdict.h"

#include <algorithm>

namespace kelvorin::studs {
namespace {

constexpr float kMaxLeOverD = 50.0f;
constexpr float kMaxIndex = 1.0f;

}  // namespace

double StudCheckVerdict::Ratio() const
{
    if (!formed || capacity == 0) return 0.0;
    return static_cast<double>(demand) / static_cast<double>(capacity);
}

bool StudVerdict::Adequate() const
{
    return std::all_of(checks.begin(), checks.end(), [](const StudCheckVerdict& c) { return c.passes; });
}

StudVerdict JudgeStud(const state::StudColumnResults& r)
{
    StudVerdict verdict;
    auto set = [&verdict](StudCheck check, StudCheckVerdict judged) {
        verdict.checks[static_cast<std::size_t>(check)] = judged;
    };
    set(StudCheck::Slenderness, {!(r.stud_le_over_d > kMaxLeOverD), true, r.stud_le_over_d, kMaxLeOverD});
    // The capacity is a stress, so the axial demand and capacity share psi; with an area of 0 the
    // capacity is 0 and Ratio shows 0. Example: P allowed 12000 lb over A 8.25 in.² gives 1454.5
    // psi.
    const float allowed_stress = r.stud_a != 0 ? r.stud_p_allow / r.stud_a : 0.0f;
    set(StudCheck::Axial, {!(r.stud_p > r.stud_p_allow), true, r.stud_fc_actual, allowed_stress});
    set(StudCheck::Bending, {r.stud_fb_actual < r.stud_fbe, true, r.stud_fb_actual, r.stud_fbe});
    // The index is formed only while fc stays strictly below FcE; with fc 400 psi and FcE 400 psi
    // it is not formed, its demand is 0 and it fails.
    const bool formed = r.stud_fc_actual < r.stud_fce;
    set(StudCheck::Interaction,
        {formed && !(r.stud_interaction > kMaxIndex), formed, formed ? r.stud_interaction : 0.0f, kMaxIndex});
    return verdict;
}

}  // namespace kelvorin::studs
