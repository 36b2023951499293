/*
 * Runs the lateral stability rules for the span and the overhang. It writes lengths, slenderness
 * ratios, length-class and load-pattern flags, FbE and CL into a StabilityState, and collects
 * messages in a StabilityRun instead of showing them. StabilityRunner resets the state, works the
 * span, then the overhang geometry, then checks the edition, then works the overhang factor. An
 * ArithmeticError at any step ends the run as Failed with the routine's fault text and leaves the
 * fields written so far. The member routine and the next-smaller-depth routine share the runner;
 * they differ only in their texts and in where the results land.
 */
#include "wood/beam_stability.h"

#include "numbers/checked_math.h"
#include "wood/beam_stability_rules.h"

namespace kelvorin::wood {
namespace {

using namespace stability;
using numbers::Store;
using platform::MsgIcon;

// The texts of one routine's messages.
struct RoutineTexts {
    const char* rb_zero;
    const char* overhang_rb_zero;
    const char* fault;
    // Only the member routine stops at a missing edition; the smaller-depth run goes on to the
    // overhang factor without one.
    bool warns_without_edition;
};

constexpr RoutineTexts kMemberTexts{"Error at Stability Calc: Rb = zero", "Error at Stability OH Calc: CantRb = zero",
                                    "Error at Stability check module Bas 9", true};
constexpr RoutineTexts kSmallerTexts{"Error at Stability Smaller Calc: Rbu = zero",
                                     "Error at Stability Smaller OH Calc: CantRbu = zero",
                                     "Error at Stability smaller check module Bas 9", false};

// One run of the rules over a StabilityState, which for the smaller depth
// is a working copy.
class StabilityRunner {
public:
    StabilityRunner(const StabilityInput& input, state::StabilityState& s, const RoutineTexts& texts)
        : in_(input), s_(s), texts_(texts)
    {
    }

    StabilityRun Run()
    {
        // Only ArithmeticError is turned into the fault notice; any other exception leaves Run.
        try {
            Steps();
        } catch (const numbers::ArithmeticError&) {
            // The fault notice follows any Rb notices already collected, so the caller sees them
            // in the order they arose.
            run_.notices.push_back({texts_.fault, MsgIcon::Exclamation});
            run_.end = StabilityEnd::Failed;
        }
        return run_;
    }

private:
    void Steps()
    {
        Reset();
        const double ls = in_.span_unbraced;
        const double lo = in_.overhang_unbraced;
        // With both lengths 0 only the reset stands, leaving CL and OverhangCL at 1.
        if (ls == 0 && lo == 0) return;
        // Only a span length of 0 with an overhang length skips the span.
        if (!(ls == 0 && lo > 0)) Span(ls);
        // The overhang geometry is worked before the edition check, so its lengths and flags are
        // stored even when the member routine stops there.
        OverhangGeometry(lo);
        if (!in_.edition && texts_.warns_without_edition) {
            run_.notices.push_back({kNoEditionMessage, MsgIcon::Exclamation});
            run_.end = StabilityEnd::NoEdition;
            return;
        }
        // KbE of the overhang is set here even when OverhangFactor then keeps CL at 1.
        s_.overhang_kb_e = KbEOf(in_.size_class);
        OverhangFactor(lo);
    }

    // Every field the routine writes back to its start; CL and the
    // overhang CL to 1. Fb* and the next-smaller factors are not its own.
    void Reset()
    {
        // Starting from a default state clears flags and terms left by an earlier member; only the
        // three carried fields survive.
        state::StabilityState fresh;
        fresh.fb_star = s_.fb_star;
        fresh.cl_next_smaller = s_.cl_next_smaller;
        fresh.overhang_cl_next_smaller = s_.overhang_cl_next_smaller;
        fresh.cl = 1.0f;
        fresh.overhang_cl = 1.0f;
        s_ = fresh;
    }

    void Span(double ls)
    {
        // The unbraced length goes from feet to inches: 8 ft gives 96 in.
        s_.lu = Store(ls * 12);
        const LengthClass length_class = ClassOf(s_.lu, in_.depth);
        // Exactly one of the three class flags is -1 for the class found.
        s_.lu_d_up_to_7_flag = length_class == LengthClass::UpTo7 ? -1 : 0;
        s_.lu_d_7_to_14_flag = length_class == LengthClass::UpTo14 ? -1 : 0;
        s_.lu_d_over_14_flag = length_class == LengthClass::Over14 ? -1 : 0;
        s_.uniform_load_only_flag = UniformLoadOnly(in_.loads) ? -1 : 0;
        // Only a span under uniform load alone takes the uniform row; every other load case takes
        // the general one.
        const LoadRow row = s_.uniform_load_only_flag == -1 ? LoadRow::SpanUniformOnly : LoadRow::AnyOther;
        s_.le = Store(EffectiveLength(row, length_class, s_.lu, in_.depth));
        s_.rb = SlendernessRatio(in_.depth, in_.breadth, s_.le);
        s_.rb_over_50_flag = SpanRbOver50(s_.rb) ? -1 : 0;
        s_.kb_e = KbEOf(in_.size_class);
        // The class and load flags set above stay even on this path.
        if (!(ls > 0)) {
            // A negative length: no stability reduction of the span.
            s_.cl = 1.0f;
            s_.le = in_.span_length;
            s_.rb = 0;
            s_.kb_e = 0;
            return;
        }
        // A zero Rb is reported with no icon, and the calculation goes on.
        if (s_.rb == 0) run_.notices.push_back({texts_.rb_zero, MsgIcon::None});
        s_.fb_e = CriticalBucklingValue(RuleOf(in_.edition), in_, s_.rb, s_.kb_e);
        const ClTerms terms = StabilityFactor(s_.fb_e, in_.fb_star);
        // The intermediate terms are kept in the state beside CL.
        s_.fb_e_ratio = terms.fb_e_ratio;
        s_.cl_term_a = terms.term_a;
        s_.cl_term_a_squared = terms.term_a_squared;
        s_.cl_term_b = terms.term_b;
        s_.cl = terms.cl;
    }

    void OverhangGeometry(double lo)
    {
        // Without an overhang length, the overhang lengths and class flags stay as the reset left
        // them.
        if (!(lo > 0)) {
            s_.overhang_rb_over_50_flag = 0;
            s_.overhang_cl = 1.0f;
            return;
        }
        s_.overhang_lu = Store(lo * 12);
        const LengthClass length_class = ClassOf(s_.overhang_lu, in_.depth);
        s_.overhang_lu_d_up_to_7_flag = length_class == LengthClass::UpTo7 ? -1 : 0;
        s_.overhang_lu_d_7_to_14_flag = length_class == LengthClass::UpTo14 ? -1 : 0;
        s_.overhang_lu_d_over_14_flag = length_class == LengthClass::Over14 ? -1 : 0;
        s_.overhang_uniform_load_flag = OverhangUniformPattern(in_.loads, in_.overhang_length) ? -1 : 0;
        s_.overhang_point_load_flag = OverhangPointPattern(in_.loads) ? -1 : 0;
        // When both overhang patterns hold, the uniform row wins.
        LoadRow row = LoadRow::AnyOther;
        if (s_.overhang_uniform_load_flag == -1) {
            row = LoadRow::OverhangUniform;
        } else if (s_.overhang_point_load_flag == -1) {
            row = LoadRow::OverhangPoint;
        }
        s_.overhang_le = Store(EffectiveLength(row, length_class, s_.overhang_lu, in_.depth));
        s_.overhang_rb = SlendernessRatio(in_.depth, in_.breadth, s_.overhang_le);
        s_.overhang_rb_over_50_flag = OverhangRbOver50(s_.overhang_rb) ? -1 : 0;
    }

    void OverhangFactor(double lo)
    {
        // A member that is not of the overhanging span type keeps OverhangCL 1 even though its
        // overhang geometry was worked.
        if (!(lo > 0) || !in_.overhanging) {
            s_.overhang_cl = 1.0f;
            return;
        }
        if (s_.overhang_rb == 0) run_.notices.push_back({texts_.overhang_rb_zero, MsgIcon::None});
        s_.overhang_fb_e = CriticalBucklingValue(RuleOf(in_.edition), in_, s_.overhang_rb, s_.overhang_kb_e);
        const ClTerms terms = StabilityFactor(s_.overhang_fb_e, in_.fb_star);
        s_.overhang_fb_e_ratio = terms.fb_e_ratio;
        s_.overhang_cl_term_a = terms.term_a;
        s_.overhang_cl_term_a_squared = terms.term_a_squared;
        s_.overhang_cl_term_b = terms.term_b;
        s_.overhang_cl = terms.cl;
    }

    const StabilityInput& in_;
    state::StabilityState& s_;
    const RoutineTexts& texts_;
    StabilityRun run_;
};

}  // namespace

StabilityRun ComputeBeamStability(const StabilityInput& input, state::StabilityState& stability)
{
    return StabilityRunner(input, stability, kMemberTexts).Run();
}

StabilityRun ComputeSmallerBeamStability(const StabilityInput& input, state::StabilityState& stability)
{
    // The member's own fields stay as they are: the rules run on a copy,
    // and only its two factors come back, also after a fault.
    state::StabilityState work = stability;
    const StabilityRun run = StabilityRunner(input, work, kSmallerTexts).Run();
    stability.cl_next_smaller = work.cl;
    stability.overhang_cl_next_smaller = work.overhang_cl;
    return run;
}

bool WarnsOfMissingEdition(double span_unbraced, double overhang_unbraced, const state::NdsEdition& nds)
{
    // This matches Steps, which reaches its edition check only when at least one unbraced length
    // is not 0.
    return !nds.Current() && !(span_unbraced == 0 && overhang_unbraced == 0);
}

}  // namespace kelvorin::wood
