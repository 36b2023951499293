/*
 * Checks one named steel shape against the beam and writes its results to the shared app state
 * only when the check completes. FoundSteel and SteelCalc both run CheckNamedShape, each with its
 * own messages. CheckNamedShape finds the row, reads the beam and the shape, runs the member check
 * and picks a bending class before it writes anything shared. It then writes all results in one
 * step, and a snapshot taken just before lets a failed deflection put the touched state groups
 * back. After a completed check, SteelCalc also refills the report form.
 */
#include "steel/steel_checks.h"

#include <exception>
#include <optional>

#include "criteria/accepted_criteria.h"
#include "forms/runtime.h"
#include "numbers/number_text.h"
#include "platform/message.h"
#include "report/report_fill.h"
#include "statics/deflection.h"
#include "steel/shape_table.h"
#include "steel/steel_member_check.h"

namespace kelvorin::steel {
namespace {

// What tells one caller's check from the other's.
struct ShapeCheckStyle {
    // Each is shown as a message: no_match when no row has the name, unbraced when no bending
    // class fits, and error_trap when the lookup or a check throws.
    const char* no_match;
    const char* unbraced;
    const char* error_trap;
    bool size_texts;  // the check writes the shape's size texts
};

// The shared results a completed check writes, kept to put back when its
// deflections fault after the rest was written.
class SharedResults {
public:
    // Copies by value the six state groups WriteResults writes, so later writes do not reach the
    // snapshot.
    explicit SharedResults(const state::App& app)
        : section_(app.member_section),
          values_(app.design_values),
          checks_(app.design_checks),
          analysis_(app.analysis),
          loads_(app.loads),
          steel_(app.steel)
    {
    }
    // Puts back whole groups, so anything written into them after the snapshot, including by the
    // deflection routine, is undone too.
    void Restore(state::App& app) const
    {
        app.member_section = section_;
        app.design_values = values_;
        app.design_checks = checks_;
        app.analysis = analysis_;
        app.loads = loads_;
        app.steel = steel_;
    }

private:
    state::MemberSection section_;
    state::DesignValues values_;
    state::DesignChecks checks_;
    state::BeamAnalysisResults analysis_;
    state::BeamLoads loads_;
    state::SteelState steel_;
};

// Names the limit the chosen class was checked against, Lc or Lu, with that limit's length in feet
// from the shape.
std::string UnbracedLengthText(BendingClass bending, const SteelShape& shape)
{
    if (bending == BendingClass::Lc) return "Lc = " + numbers::SingleText(shape.lc) + " ft";
    return "Lu = " + numbers::SingleText(shape.lu) + " ft";
}

void WriteResults(state::App& app, const SteelBeam& beam, const SteelShape& shape, const SteelMemberResult& r,
                  BendingClass bending, bool size_texts)
{
    // Only FoundSteel's style sets size_texts.
    if (size_texts) {
        app.steel.steel_breadth_text = shape.breadth_text;
        app.steel.steel_depth_text = shape.depth_text;
    }
    app.member_section.self_weight = r.self_weight;
    app.loads.self_weight_total = r.self_weight_total;
    app.analysis.m = r.m;
    app.analysis.overhang_design_moment = r.overhang_design_moment;
    app.loads.total_load_with_self_weight = r.total_load_with_self_weight;
    app.analysis.r1 = r.r1;
    app.analysis.r2 = r.r2;
    // fb and fv both take the yield stress r.fy; the allowable values go to fb_prime and fv_prime.
    app.design_values.fb = r.fy;
    app.member_section.s = shape.section_modulus;
    app.design_checks.s_req = RequiredSection(r, bending);
    app.design_values.fb_prime = AllowableBending(beam, bending);
    // -1 marks a flag on and 0 off; bending is either Lc or Lu, so exactly one of the two flags is
    // -1.
    app.steel.steel_lc_flag = bending == BendingClass::Lc ? -1 : 0;
    app.steel.steel_lu_flag = bending == BendingClass::Lu ? -1 : 0;
    // Tubes and plates need no bracing: the text stays as it was.
    if (!beam.tube && !beam.plate) app.steel.max_unbraced_length_text = UnbracedLengthText(bending, shape);
    // Only an overhang writes overhang_shear; for the other span types the field keeps its last
    // value.
    if (beam.span_type == statics::SpanType::Overhang) app.analysis.overhang_shear = r.overhang_shear;
    app.analysis.v = r.v;
    app.design_values.fv = r.fy;
    app.design_values.fv_prime = r.fv_prime;
    app.member_section.a = r.a;
    app.design_checks.fv_actual = r.fv_actual;
    app.design_checks.a_req = r.a_req;
    app.member_section.i = shape.inertia;
    // E and E' both take the single steel modulus, with no adjustment.
    app.design_values.e = kSteelE;
    app.design_values.e_prime = kSteelE;
}

FoundSteelEnd CheckNamedShape(state::App& app, const std::string& name, const ShapeCheckStyle& style)
{
    // Called with false before the lookup; only the path that reaches NoteMemberCheckCompleted
    // follows it with the completed note.
    criteria::NoteMemberCheck(app, false);
    SteelBeam beam;
    SteelShape shape;
    SteelMemberResult result;
    std::optional<BendingClass> bending;
    // Nothing shared is written inside the try, so a throw here leaves the last member's results
    // whole.
    try {
        const std::optional<std::int16_t> row = FindShape(app, name);
        if (!row) {
            app.platform().ShowMessage(style.no_match, platform::MsgIcon::None, platform::MsgButtons::Ok,
                                       {.beep = true});
            return FoundSteelEnd::NoMatchingRow;
        }
        beam = ReadSteelBeam(app);
        shape = ReadShape(app, *row, beam.ksi50);
        result = CheckSteelMember(beam, shape);
        bending = CheckedClass(beam, shape, result);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(style.error_trap);
        return FoundSteelEnd::Failed;
    }
    // bending is set whenever the try runs to its end, so an empty value here means CheckedClass
    // found neither Lc nor Lu within the unbraced length.
    if (!bending) {
        app.platform().ShowMessage(style.unbraced);
        return FoundSteelEnd::UnbracedTooLong;
    }
    // The snapshot is taken after the checks and just before the writes, so it holds the last
    // member's results.
    const SharedResults before(app);
    WriteResults(app, beam, shape, result, *bending, style.size_texts);
    // The deflection routine reports its own fault; the shape then counts
    // as not checked.
    if (!statics::ComputeDeflection(app, {result.self_weight, kSteelE, shape.inertia, true})) {
        before.Restore(app);
        return FoundSteelEnd::Failed;
    }
    // The name is recorded only after the deflections succeed; SteelListHoldsCheckedShape compares
    // against it.
    app.steel.checked_shape = name;
    criteria::NoteMemberCheckCompleted(app);
    return FoundSteelEnd::Completed;
}

}  // namespace

bool SteelListHoldsCheckedShape(state::App& app)
{
    // Find can return null: a form that does not exist, or is not loaded, holds no checked shape.
    forms::Form* form22 = app.forms().Find("Form22");
    return form22 != nullptr && form22->Loaded() && form22->Ctl("StlChoice").Text() == app.steel.checked_shape;
}

FoundSteelEnd FoundSteel(state::App& app)
{
    // The text is passed exactly as typed, so a size such as "W 12x 30" must match the table's
    // spacing.
    const std::string name = app.form("Form22").Ctl("StlChoice").Text();
    return CheckNamedShape(app, name, {kNoMatchingSize, kUnbracedTooLong, kFoundSteelErrorTrap, true});
}

SteelCalcEnd SteelCalc(state::App& app)
{
    const std::string name = app.steel.steel_size_text;
    // Every ending other than Completed returns at once and skips the report refill.
    switch (CheckNamedShape(app, name, {kNoMatchingShape, kUnbalancedTooLong, kSteelCalcErrorTrap, false})) {
    case FoundSteelEnd::Completed: break;
    case FoundSteelEnd::NoMatchingRow: return SteelCalcEnd::NoMatchingRow;
    case FoundSteelEnd::UnbracedTooLong: return SteelCalcEnd::UnbracedTooLong;
    case FoundSteelEnd::Failed: return SteelCalcEnd::Failed;
    }
    // The report is refilled only after the shared results and the checked name are in place.
    report::LoadForm5(app);
    return SteelCalcEnd::Completed;
}

}  // namespace kelvorin::steel
