#include "steel/candidate_list.h"

#include <algorithm>
#include <optional>
#include <string>

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "shell/error_trap.h"
#include "statics/deflection.h"
#include "steel/shape_table.h"
#include "steel/steel_member_check.h"
#include "steel/steel_selection_form.h"
#include "wood/member_verdict.h"

namespace kelvorin::steel {

using criteria::BoxValue;
using criteria::IsOn;
using numbers::Store;

namespace {

constexpr float kNoDepthLimit = 0.75f;  // in.

// A run's error trap: the message once, then the run goes on.
class Trap {
public:
    explicit Trap(state::App& app) : app_(app) {}
    template <typename Step>
    bool Run(Step&& step)
    {
        const bool completed = shell::RunTrappedStep(app_, faulted_ ? nullptr : kCandidateListErrorTrap, step);
        faulted_ = faulted_ || !completed;
        return completed;
    }
    bool Faulted() const { return faulted_; }

private:
    state::App& app_;
    bool faulted_ = false;
};

// An empty unbraced box reads "0", written through its change rule.
void FillEmptyUnbracedBoxes(forms::Form& form1)
{
    for (const char* box : {"UBLtext", "CantUBLtext"}) {
        if (form1.Ctl(box).Text().empty()) form1.Ctl(box).SetText("0");
    }
}

// ft: an overhanging beam takes the larger of its two boxes. "Any" in the
// span's box says the span needs no bracing, not the overhang: it reads 0
// for the span alone, so the overhang's own length still governs.
float UnbracedLength(forms::Form& form1)
{
    const double span = form1.Ctl("UBLtext").Text() == "Any" ? 0.0 : BoxValue(form1, "UBLtext");
    if (!IsOn(form1, "OHbutton")) return Store(span);
    const double overhang = BoxValue(form1, "CantUBLtext");
    return Store(overhang <= span ? span : overhang);
}

void SetStresses(state::App& app, forms::Form& form1)
{
    SteelBeam family;
    family.tube = IsOn(form1, "TUbutton");
    family.ksi50 = IsOn(form1, "ksi50");
    app.steel.steel_fb_lc = AllowableBending(family, BendingClass::Lc);
    app.steel.steel_fb_lu = numbers::StoreInteger(AllowableBending(family, BendingClass::Lu));
    app.steel.steel_fv_allow = numbers::StoreInteger(AllowableShear(family));
    app.design_values.e_prime = kSteelE;
}

void SetLoadValues(state::App& app, forms::Form& form1)
{
    state::BeamLoads& loads = app.loads;
    for (std::int16_t i = 4; i < 6; ++i) loads.point_load_distances[i] = Store(BoxValue(form1, "DIS", i));
    for (std::int16_t j = 3; j < 5; ++j) loads.partial_load_ends[j] = Store(BoxValue(form1, "ENDP", j));
    const auto& at = loads.point_load_distances;
    const auto& ends = loads.partial_load_ends;
    app.geometry.overhang_length = IsOn(form1, "OHbutton") ? std::max({at[4], at[5], ends[3], ends[4]}) : 0.0f;
    loads.uniform_live_load = Store(BoxValue(form1, "LUNIF"));
    loads.uniform_load = Store(BoxValue(form1, "UNIF"));
    app.geometry.span_length = Store(BoxValue(form1, "Span"));
}

std::optional<std::int16_t> FreeEntry(forms::Form& form22)
{
    for (std::int16_t entry = 0; entry < kPickCandidates; ++entry) {
        if (form22.Ctl("StlPick", entry).Caption().empty()) return entry;
    }
    return std::nullopt;
}

std::string Percent(double part, double whole)
{
    return numbers::FormatNumber(numbers::Divide(part, whole) * 100, "#0") + "%";
}

std::string ClassCaption(const SteelBeam& beam, const SteelShape& shape, BendingClass bending)
{
    if (beam.tube) return "any OK";
    if (beam.plate) return "0";
    if (bending == BendingClass::Lc) return "Lc = " + numbers::FormatNumber(shape.lc, "#.0#");
    return "Lu = " + numbers::FormatNumber(shape.lu, "#.0#");
}

// One listed shape and what its row shows.
struct Candidate {
    SteelShape shape;
    BendingClass bending;
    float s_req;
    float fv_actual;
    float fv_prime;  // psi, the web's own allowance
};

void FillEntry(forms::Form& form22, std::int16_t entry, const SteelBeam& beam, const Candidate& c)
{
    // Every caption is worked out before the first is written.
    const std::string section = Percent(c.s_req, c.shape.section_modulus);
    const std::string shear = Percent(c.fv_actual, c.fv_prime);
    form22.Ctl("StlPick", entry).SetCaption(c.shape.name);
    form22.Ctl("StlWidLab", entry).SetCaption(c.shape.breadth_text);
    form22.Ctl("StlDepLab", entry).SetCaption(c.shape.depth_text);
    form22.Ctl("StlSecPerct", entry).SetCaption(section);
    form22.Ctl("StlShearPerct", entry).SetCaption(shear);
    form22.Ctl("UBLlab", entry).SetCaption(ClassCaption(beam, c.shape, c.bending));
}

// The shape as a candidate, when it passes its class, a web shear below
// the allowance and the one verdict on its bending and deflections.
std::optional<Candidate> Examine(const SteelBeam& beam, statics::DeflectionInput& deflection,
                                 const SteelShape& shape)
{
    const SteelMemberResult result = CheckSteelMember(beam, shape);
    const std::optional<BendingClass> bending = ListedClass(beam, shape, result);
    if (!bending) return std::nullopt;
    if (!(result.fv_actual < result.fv_prime)) return std::nullopt;
    deflection.member.self_weight = result.self_weight;
    deflection.member.inertia = shape.inertia;
    wood::VerdictValues values;
    statics::ComputeDeflection(deflection, values.deflection);
    values.s = shape.section_modulus;
    values.s_req = RequiredSection(result, *bending);
    values.fv = result.fv_actual;
    values.fv_prime = result.fv_prime;
    values.overhang = beam.span_type == statics::SpanType::Overhang;
    if (!wood::JudgeValues(values).Passes()) return std::nullopt;
    return Candidate{shape, *bending, values.s_req, result.fv_actual, result.fv_prime};
}

}  // namespace

CandidateListRun LoadUp22(state::App& app)
{
    // It writes the span, loads and stresses a report and a record read.
    criteria::NoteMemberCheck(app, true);
    const std::uint32_t accepted = app.accepted_criteria.number;
    app.steel.list_acceptance = accepted != 0 ? accepted : kSearchedUnaccepted;
    forms::Form& form1 = app.form("Form1");
    forms::Form& form22 = app.form("Form22");
    Trap trap(app);
    CandidateListRun run;
    trap.Run([&] { FillEmptyUnbracedBoxes(form1); });
    trap.Run([&] { app.steel.steel_unbraced_length = UnbracedLength(form1); });
    trap.Run([&] { SetStresses(app, form1); });
    trap.Run([&] { SetLoadValues(app, form1); });

    SteelBeam beam;
    statics::DeflectionInput deflection;
    const bool ready = trap.Run([&] {
        beam = ReadSteelBeam(app);
        deflection = statics::ReadDeflectionInput(app, {0, kSteelE, 0, true});
    });
    const float depth_limit = app.steel.steel_depth_limit;
    for (std::int16_t row = app.steel.family_first_row; ready && row <= app.steel.family_last_row; ++row) {
        // A placeholder row is no shape: passed over without a message.
        if (!HoldsShape(app.steel_table, row)) continue;
        bool full = false;
        trap.Run([&] {
            const SteelShape shape = ReadShape(app, row, beam.ksi50);
            if (depth_limit != kNoDepthLimit && shape.depth > depth_limit) return;
            const std::optional<Candidate> candidate = Examine(beam, deflection, shape);
            if (!candidate) return;
            const std::optional<std::int16_t> entry = FreeEntry(form22);
            if (!entry) {
                full = true;
                return;
            }
            FillEntry(form22, *entry, beam, *candidate);
            ++run.listed;
        });
        if (full) break;
    }
    run.row_faulted = trap.Faulted();
    form22.Ctl("StlChoice").SetText("");
    return run;
}

}  // namespace kelvorin::steel
