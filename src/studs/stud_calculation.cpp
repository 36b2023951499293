/*
 * Runs the stud column check without touching the form. Calculate tests the inputs, then builds
 * each stud's axial and wind loads and tests the wind load positions. Next it fills the moment
 * stations and derives section properties, factors, column stability, stresses and the interaction
 * index into stud.results. Messages, unticks and refusals are collected in StudCheckRun for the
 * caller to carry out. CheckStud starts the outcome as Failed, and only a run that reaches
 * Calculate's end marks it Completed. Any std::exception adds the error message and resets the
 * outcome, while results already stored stay.
 */
#include "studs/stud_calculation.h"

#include <cmath>
#include <exception>

#include "numbers/checked_math.h"
#include "numbers/number_reading.h"
#include "studs/stud_input_tests.h"
#include "studs/stud_moments.h"
#include "studs/stud_run_steps.h"
#include "studs/stud_tables.h"

namespace kelvorin::studs {
namespace {

using numbers::Divide;
using numbers::ReadNumber;
using numbers::Store;

// Reads a box's text and narrows it through Store to the float the results hold.
float Reading(const std::string& text) { return Store(ReadNumber(text)); }

// The axial loads on one stud and the wind loads per foot of its height.
WindLoads StoreLoads(const StudInputs& in, state::StudColumnResults& r)
{
    // The line load is scaled by stud_spacing_factor: 300 with a factor of 1.5 gives 450.
    r.stud_uniform_axial_load = Store(ReadNumber(in.axial_plf) * r.stud_spacing_factor);
    r.stud_point_load = Reading(in.axial_point);
    // P sums the point load and the scaled uniform load: 500 + 450 = 950.
    r.stud_p = Store(static_cast<double>(r.stud_point_load) + r.stud_uniform_axial_load);
    WindLoads loads{};
    for (std::size_t load = 0; load < kWindLoadCount; ++load) {
        // Each wind load keeps its scaled magnitude, then its beginning and end distances, which
        // the position tests read as p and q.
        loads[load] = {Store(ReadNumber(in.wind[load]) * r.stud_spacing_factor), Reading(in.beg[load]),
                       Reading(in.end[load])};
    }
    return loads;
}

// A, then B, then C: start beyond end, start beyond the top, end beyond the top.
bool PassPositionTests(const WindLoads& loads, float height, StudCheckRun& run)
{
    // Loads are tested one at a time, and the first failure decides the message; later loads go
    // unchecked.
    for (const WindLoad& load : loads) {
        // Begin 6 with end 4 is refused by test A even when the height is 8.
        if (load.p > load.q) {
            Refuse(run, "The Beginning distance of a load can't be further than the load's End distance.");
            return false;
        }
        if (load.p > height) {
            Refuse(run, "The Beginning distance of a load can't be larger than the Stud Height.");
            return false;
        }
        if (load.q > height) {
            Refuse(run, "The End distance of a load can't be further than the overall Stud Height.");
            return false;
        }
    }
    return true;
}

struct Section {
    float b = 0;  // in.
    float d = 0;  // in.
    bool stud_grade = false;
};

struct BaseValues {
    float fb = 0;  // psi
    float fc = 0;  // psi
    float e = 0;   // millions of psi
};

void StoreSizeFactors(const Section& s, const BaseValues& base, state::StudColumnResults& r)
{
    // When SizeFactorsFor gives nothing, the CF values already in r are kept and used.
    if (const auto cf = SizeFactorsFor(s.stud_grade, s.b, s.d)) {
        r.stud_cf_for_fb = cf->for_fb;
        r.stud_cf_for_fc = cf->for_fc;
    }
    r.stud_fc_cf = Store(static_cast<double>(r.stud_cf_for_fc) * base.fc);
}

// Fb' with the wind's duration factor and the repetitive factor in use.
void StoreFbPrime(const Section& s, const BaseValues& base, state::StudColumnResults& r, StudCheckRun& run)
{
    // Fb times CF times the wind duration factor. Only a flag of -1 switches on a repetitive
    // factor.
    const double fb_cd = static_cast<double>(r.stud_cf_for_fb) * base.fb * r.stud_cd_wind;
    if (r.stud_repetitive_flag != -1) {
        r.stud_fb_prime = Store(fb_cd);
        return;
    }
    // Repetitive use on and IBC off applies the standard kRepetitiveCr.
    if (r.stud_ibc_repetitive_flag != -1) {
        r.stud_fb_prime = Store(fb_cd * kRepetitiveCr);
        return;
    }
    // With both flags on, the special Cr is stored and applied whether or not the size qualifies.
    // A size that does not qualify also adds the message and the untick of RepIBCCheck.
    const IbcRepetitiveFactor special = SpecialIbcCr(s.b, s.d);
    r.stud_cr = special.cr;
    if (!special.qualifies) {
        Say(run,
            "This is not a 2x member and doesn't qualify for special IBC repetitive use factors.  The NDS "
            "Repetitive use factor is reset to the normal 1.15 and the IBC factor has been unchecked for you.");
        Untick(run, "RepIBCCheck");
    }
    r.stud_fb_prime = Store(fb_cd * r.stud_cr);
}

// Cp by the column equation with c = 0.8 and the axial load's duration.
float ColumnStability(const state::StudColumnResults& r, const BaseValues& base)
{
    // alpha is FcE divided by Fc* = CD × Fc × CF.
    const double alpha =
        Divide(r.stud_fce, static_cast<double>(r.stud_cd_axial) * base.fc * static_cast<double>(r.stud_cf_for_fc));
    const double half = (1 + alpha) / (2 * kSawnLumberC);
    // Example: alpha = 1 and c = 0.8 give half = 1.25 and sqrt(1.5625 - 1.25) ≈ 0.559, so Cp ≈
    // 0.691.
    return Store(half - std::sqrt(half * half - alpha / kSawnLumberC));
}

void StoreCompression(const Section& s, const BaseValues& base, const BucklingConstants& k,
                      state::StudColumnResults& r, float height)
{
    r.stud_a = Store(static_cast<double>(s.b) * s.d);
    // The height in feet becomes inches: 10 ft with d = 5.5 gives 120 / 5.5 ≈ 21.8.
    r.stud_le_over_d = Store(Divide(static_cast<double>(height) * 12, s.d));
    const double le_d = r.stud_le_over_d;
    // E is held in millions of psi, hence the 1e6.
    r.stud_fce = Store(Divide(static_cast<double>(base.e) * 1e6 * k.kce, le_d * le_d));
    r.stud_cp = ColumnStability(r, base);
    r.stud_p_allow = Store(static_cast<double>(r.stud_fc_cf) * r.stud_cp * r.stud_a);
}

// fc, Fc', S, fb and the index. The index exists only below FcE: at fc =
// FcE its bending term divides by zero, above it the term turns negative.
void StoreStresses(const Section& s, state::StudColumnResults& r)
{
    // This step needs cp, fce and a from StoreCompression, and stud_m_max from the stations, so
    // the call order in Calculate matters.
    r.stud_fc_actual = Store(Divide(r.stud_p, r.stud_a));
    r.stud_fc_prime = Store(static_cast<double>(r.stud_fc_cf) * r.stud_cp * r.stud_cd_axial);
    // S = d²b/6; for 1.5 × 5.5 that is 30.25 × 1.5 / 6 ≈ 7.56.
    r.stud_s = Store(static_cast<double>(s.d) * s.d * s.b / 6);
    r.stud_fb_actual = Store(Divide(static_cast<double>(r.stud_m_max) * 12, r.stud_s));
    // Written as a negation, so a NaN comparison also sets the index to 0.
    if (!(r.stud_fc_actual < r.stud_fce)) {
        r.stud_interaction = 0.0f;
        return;
    }
    const double axial = Divide(r.stud_fc_actual, r.stud_fc_prime);
    const double amplified = (1 - static_cast<double>(r.stud_fc_actual) / r.stud_fce) * r.stud_fb_prime;
    // Example: fc/Fc' = 0.5, fc/FcE = 0.2 and fb/Fb' = 0.4 give 0.25 + 0.4/0.8 = 0.75.
    r.stud_interaction = Store(axial * axial + Divide(r.stud_fb_actual, amplified));
}

void StoreBendingStability(const Section& s, const BaseValues& base, const BucklingConstants& k,
                           state::StudColumnResults& r, float height)
{
    // RB = sqrt(le·d/b²), with le the height in inches.
    r.stud_rb = Store(std::sqrt(Divide(static_cast<double>(height) * 12 * s.d, static_cast<double>(s.b) * s.b)));
    const double rb = r.stud_rb;
    r.stud_fbe = Store(Divide(static_cast<double>(base.e) * 1e6 * k.kbe, rb * rb));
}

void Calculate(const StudInputs& in, state::StudState& stud, StudCheckRun& run)
{
    state::StudColumnResults& r = stud.results;
    // A refusal here returns with the outcome still Failed.
    if (!PassStudInputTests(in, r, run)) return;
    const WindLoads loads = StoreLoads(in, r);
    const float height = Reading(in.height);
    // Returning here leaves the station table as the previous run filled it.
    if (!PassPositionTests(loads, height, run)) return;

    FillStations(stud.stations, loads, height, BaseReaction(loads, height));
    r.stud_m_max = LargestMoment(stud.stations);

    const Section section{BreadthAt(in.breadth_position), DepthAt(in.depth_position),
                          IsStudGradePosition(in.species_position)};
    const BaseValues base{Reading(in.fb), Reading(in.fc), Reading(in.e)};
    // 7.25 is exactly representable as a float, so the equality test is reliable.
    if (section.d == 7.25f && section.stud_grade) {
        Refuse(run,
               "Stud grade members with an 8 inch depth will default to Grade No. 3 values. We recommend that you "
               "select a No.2 grade or select a shallower stud depth.");
        return;
    }
    // Order matters here. CF must be stored before Fb' and compression read it, and both duration
    // factors before the steps that use them.
    StoreSizeFactors(section, base, r);
    r.stud_cd_wind = Reading(in.wind_duration);
    r.stud_cd_axial = Reading(in.axial_duration);
    StoreFbPrime(section, base, r, run);

    const BucklingConstants constants = BucklingConstantsFor(in.newer_buckling);
    StoreCompression(section, base, constants, r, height);
    StoreStresses(section, r);
    StoreBendingStability(section, base, constants, r, height);
    // Only this line marks the run Completed.
    run.outcome = {StudCheckEnd::Completed, {}, {}};
}

}  // namespace

StudCheckRun CheckStud(const StudInputs& inputs, state::StudState& stud)
{
    StudCheckRun run;
    // The default is Failed, so a refused run returns Failed without setting the outcome itself.
    run.outcome.end = StudCheckEnd::Failed;
    try {
        Calculate(inputs, stud, run);
    } catch (const std::exception&) {
        // The error message is added after any panel steps the run had already collected.
        Say(run, kStudCheckErrorText);
        run.outcome = {StudCheckEnd::Failed, kStudCheckErrorText, {}};
    }
    return run;
}

}  // namespace kelvorin::studs
