#include "statics/ok_calculate.h"

#include <exception>

#include "criteria/accepted_criteria.h"
#include "forms/runtime.h"
#include "numbers/checked_math.h"
#include "statics/beam_statics.h"
#include "statics/calculated_load_boxes.h"
#include "statics/criteria_validation.h"
#include "statics/hand_off.h"
#include "statics/load_preparation.h"
#include "statics/ok_calculate_busy.h"

namespace kelvorin::statics {
namespace {

// The checks interleaved with the load sums they need, in the order the
// user meets them; false when the calculation stops.
bool CheckAndPrepare(state::App& app)
{
    RunEntrySteps(app);
    if (!CheckCriteria(app)) return false;
    SumTypedLoads(app);
    if (!CheckDeflectionLimits(app)) return false;
    CautionSlopeOnDeadLoads(app);
    if (!CheckLoadBalance(app)) return false;
    AdjustLoadBoxes(app);
    KeepCalculatedLoadBoxes(app);
    return true;
}

void Calculate(state::App& app)
{
    if (!CheckAndPrepare(app)) return;
    // The results now change: until the analysis is done, no criteria stand
    // accepted (the hand-off accepts them).
    criteria::ForgetAcceptedCriteria(app);
    ShowBusyForm(app);
    AnalyseBeam(app, [&app](int percent) { SetBusyProgress(app, percent); });
    SetBusyProgress(app, 100);  // the design moment is set
    HandOff(app);
}

}  // namespace

void RunOkCalculate(state::App& app)
{
    // The trap covers the whole run, the next form's load included: an
    // arithmetic fault of the statics or any other run-time error.
    // Until this run completes, the form holds criteria it has not accepted.
    criteria::MarkCriteriaChanged(app);
    try {
        Calculate(app);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception& fault) {
        app.platform().ShowMessage(fault.what(), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                                   {.title = "Kelvorin Error: Form 1"});
    }
    // Every way out ends here. Left set, the flags would keep later edits
    // from clearing the member selection and its status.
    HideBusyForm(app);
    app.session.suppress_criteria_reset = 0;
    app.session.load_box_refill_flag = 0;
}

void InstallOkCalculate(state::App& app, forms::Form& form1)
{
    form1.Ctl("CmdOK").on_click = [&app](forms::Control&) { RunOkCalculate(app); };
}

}  // namespace kelvorin::statics
