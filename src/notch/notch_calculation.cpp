/*
 * Runs the notch tool's calculation from the form's boxes and lists, and blanks the results
 * whenever a run stops short. OkCalculate checks the edition list and the entries, then the member
 * and notch positions. It reads every input into one NotchRunInputs, hands them to RunNotch, shows
 * the run on the form and copies it into app.notch. Every path that does not complete returns
 * through Incomplete, so the labels are blanked and results_ready_flag is 0. Only KeepRun sets the
 * flag to -1.
 */
#include "notch/notch_calculation.h"

#include <exception>

#include "forms/runtime.h"
#include "notch/notch_editions.h"
#include "notch/notch_entry_checks.h"
#include "notch/notch_kinds.h"
#include "notch/notch_messages.h"
#include "notch/notch_result_labels.h"
#include "notch/notch_run.h"
#include "numbers/number_reading.h"

namespace kelvorin::notch {

namespace {

constexpr const char* kFormName = "FormTessivane";
constexpr const char* kRunFailed = "Error: Notch requirements could not be calculated.";
constexpr const char* kFullDepth =
    "The value for Dn (depth remaining at notch) is greater than the member depth. Beam is full depth at the "
    "critical shear point.";

double ValueOf(forms::Form& form, std::string_view box) { return numbers::ReadNumber(form.Ctl(box).Text()); }

const char* RoutineFailureText(NotchType notch)
{
    return notch == NotchType::Tension ? "Tension notch requirements could not be calculated."
                                       : "Compression notch requirements could not be calculated.";
}

// A run that does not complete shows no result at all.
NotchRunOutcome Incomplete(state::App& app, NotchRunOutcome outcome)
{
    ClearNotchResults(app);
    return outcome;
}

// The duration list always has a position when the run reads it.
std::int16_t DurationIndex(forms::Form& form)
{
    forms::Control& list = form.Ctl("DurListbox");
    // With no items the list keeps -1, and that is what the run then reads.
    if (list.ListIndex() < 0 && list.ListCount() > 0) list.SetListIndex(0);
    return list.ListIndex();
}

NotchRunInputs ReadInputs(forms::Form& form, MemberType member, NotchType notch, const state::NotchState& state)
{
    return {.member = member,
            .notch = notch,
            .v = ValueOf(form, "MaxVtextbox"),
            .fv = ValueOf(form, "Fvtextbox"),
            .b = ValueOf(form, "breadthtextbox"),
            .d = ValueOf(form, "depthtextbox"),
            .dn = ValueOf(form, "dnTextbox"),
            .e = ValueOf(form, "eTextbox"),
            .wet = form.Ctl("WetUseCheckbox").Value() == 1,
            .duration_index = DurationIndex(form),
            .dn_min = state.dn_min_in};
}

void KeepRun(state::NotchState& s, const NotchRunInputs& in, const NotchRun& run)
{
    s.d_in = in.d;
    s.dn_in = run.dn;
    s.b_in = in.b;
    s.setback_e_in = in.e;
    s.v_lb = in.v;
    s.fv_psi = in.fv;
    s.cm = run.cm;
    s.shear_factor = run.ch;
    s.cd = run.cd;
    s.an_in2 = run.an;
    s.fv_prime_psi = run.fv_prime;
    // Only one of fv_actual_psi and vr_prime_lb is written per run, chosen by the shear method;
    // vr_method_flag (0 for stress, -1 otherwise) tells which one belongs to this run.
    if (run.shear.method == ShearMethod::Stress) {
        s.fv_actual_psi = run.shear.fv;
        s.vr_method_flag = 0;
    } else {
        s.vr_prime_lb = run.shear.vr_prime;
        s.vr_method_flag = -1;
    }
    // Set last, after every value of the run has been copied.
    s.results_ready_flag = -1;
}

}  // namespace

void ClearNotchResults(state::App& app)
{
    BlankNotchResults(app.form(kFormName));
    app.notch.results_ready_flag = 0;
}

NotchRunOutcome OkCalculate(state::App& app, forms::Form& form)
{
    if (form.Ctl("NDSyearList").ListIndex() < 0) {
        TellNoNdsYear(app);
        return Incomplete(app, NotchRunOutcome::Refused);
    }
    const std::optional<NotchType> notch = NotchTypeAt(form.Ctl("NotchListBox").ListIndex());
    // The notch type is passed even when empty, so the entry checks run before the missing type is
    // reported; the refused box gets the focus for the user to correct.
    if (const auto refusal = FirstRefusedEntry(form, notch)) {
        TellNotch(app, std::string(refusal->message), platform::MsgIcon::Exclamation);
        form.Ctl(refusal->box).SetFocus();
        return Incomplete(app, NotchRunOutcome::Refused);
    }
    // Only a warning: with d = 11.25 and dn = 11.25 the message shows and the run goes on.
    if (ValueOf(form, "depthtextbox") <= ValueOf(form, "dnTextbox")) TellNotch(app, kFullDepth);

    const std::optional<MemberType> member = MemberTypeAt(form.Ctl("MemberListBox").ListIndex());
    if (!member) {
        TellNotchError(app, kRunFailed);
        return Incomplete(app, NotchRunOutcome::Failed);
    }
    // Reached only after the entries passed, so an empty notch list with good entries ends here as
    // Failed.
    if (!notch) {
        TellNotch(app, "Error at Calc selection, OK Cmd");
        return Incomplete(app, NotchRunOutcome::Failed);
    }
    // Reading the inputs is inside the try, so an exception from ReadInputs is reported as
    // kRunFailed like one from the run.
    try {
        const NotchRunInputs in = ReadInputs(form, *member, *notch, app.notch);
        const NotchRun run = RunNotch(in);
        // The results are shown before KeepRun; if either throws, Incomplete blanks whatever was
        // already shown.
        ShowNotchResults(form, run, *notch, app.notch.angle_deg);
        KeepRun(app.notch, in, run);
        return NotchRunOutcome::Completed;
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const NotchRoutineError& fault) {
        TellNotchError(app, RoutineFailureText(fault.notch()));
    } catch (const std::exception&) {
        TellNotchError(app, kRunFailed);
    }
    return Incomplete(app, NotchRunOutcome::Failed);
}

void WireNotchCalculation(state::App& app, forms::Form& form)
{
    // The outcome is not used here; the form is the one the button belongs to.
    form.Ctl("OKcalcCmd").on_click = [&app](forms::Control& button) { OkCalculate(app, button.form()); };
}

}  // namespace kelvorin::notch
