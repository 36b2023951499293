/*
 * Turns one run's inputs into a NotchRun. It clips dn to d, then derives the factors and the net
 * area, computes Fv' from them, hands the lot to the notch's shear routine and judges that
 * routine's result. Faults in the tension and compression routines are rethrown as
 * NotchRoutineError. Faults from the tapered routine, and from the steps before the routine, pass
 * on as numbers::ArithmeticError.
 */
#include "notch/notch_run.h"

#include <algorithm>

#include "notch/notch_factors.h"
#include "numbers/checked_math.h"

namespace kelvorin::notch {

NotchRoutineError::NotchRoutineError(NotchType notch)
    : std::runtime_error("notch routine fault"), notch_(notch)
{
}

namespace {

NotchShear RunRoutine(NotchType notch, const NotchShearInputs& in)
{
    // The tapered routine is called outside the try, so its fault stays an ArithmeticError and is
    // never turned into a NotchRoutineError.
    if (notch == NotchType::Tapered) return CalcTaperedNotch(in);
    try {
        return CalcNotchShear(notch, in);
    } catch (const numbers::ArithmeticError&) {
        throw NotchRoutineError(notch);
    }
}

}  // namespace

NotchRun RunNotch(const NotchRunInputs& in)
{
    NotchRun run;
    // Example: d = 11.25 and an entered dn = 12 give a dn of 11.25, and every later step uses this
    // clipped dn.
    run.dn = std::min(in.dn, in.d);
    run.cm = in.wet ? WetServiceFactor(in.member, in.b) : 1.0;
    run.ch = kShearStressFactor;
    run.cd = LoadDurationFactor(in.duration_index);
    run.cvr = ShearReductionFactor(in.member);
    run.an = in.member == MemberType::SawnRound ? RoundNetArea(in.d, run.dn) : RectangularNetArea(in.b, run.dn);
    run.fv_prime = AdjustedShearValue(in.fv, run.cm, run.ch, run.cd, run.cvr);
    run.shear = RunRoutine(in.notch, {.v = in.v, .fv_prime = run.fv_prime, .d = in.d, .b = in.b, .dn = run.dn,
                                      .e = in.e, .an = run.an});

    // By stress, fv is judged against Fv'. Otherwise V is judged against Vr'.
    const bool byStress = run.shear.method == ShearMethod::Stress;
    const bool taperedGlulam = in.notch == NotchType::Tapered && in.member == MemberType::GlulamRectangular;
    run.verdict = JudgeNotch({.method = run.shear.method,
                              .demand = byStress ? run.shear.fv : in.v,
                              .capacity = byStress ? run.fv_prime : run.shear.vr_prime,
                              .dn = run.dn,
                              .dn_min = in.dn_min,
                              .e_limited = taperedGlulam,
                              .e = in.e,
                              .d = in.d});
    // Example: e = 18 in. gives 3 x 18 / 12 = 4.5 ft. For any other member or notch, min_span_ft
    // stays empty.
    if (taperedGlulam) run.min_span_ft = numbers::Finite(3 * in.e / 12);
    return run;
}

}  // namespace kelvorin::notch
