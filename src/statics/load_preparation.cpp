/*
 * Sums the criteria form's load boxes into app.loads before a calculation and cautions about loads
 * that are all or mostly dead. SumTypedLoads clears the last run's moments and totals the boxes.
 * When the increasing load is on, it then swaps in the hip or valley calculator's weights, and
 * only after that runs CautionDeadLoads on those totals.
 */
#include "statics/load_preparation.h"

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "statics/load_totals.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::IsOn;
using criteria::ReadLoadBoxes;
using numbers::Store;

namespace {

constexpr const char* kDeadLoadOnlyAdvice =
    "\rYou should check the Dead Load only with a Duration of Load set to 0.9 to see if it is the critical load "
    "combination.";

void CautionDeadLoads(state::App& app, forms::Form& form1)
{
    // The text, not the number: "0.9" still cautions.
    if (form1.Ctl("Dur").Text() == "0.90") return;
    const state::BeamLoads& loads = app.loads;
    const float dead = Store(static_cast<double>(loads.total_load) - loads.live_load_total);
    // A total with no live load at all gets its own message instead.
    if (loads.live_load_total == 0) {
        app.platform().ShowMessage(
            std::string("Attention:  No live loads have been entered, therefore the Total Loads entered will be "
                        "treated as only Dead Load.") +
            kDeadLoadOnlyAdvice);
    } else if (Store(0.85 * loads.total_load) <= dead) {
        app.platform().ShowMessage(std::string("Attention:  Your Dead Load is large relative to the total load.") +
                                   kDeadLoadOnlyAdvice);
    }
}

}  // namespace

void SumTypedLoads(state::App& app)
{
    state::BeamAnalysisResults& results = app.analysis;
    results.design_moment = 0;
    results.overhang_moment = 0;
    results.overhang_design_moment = 0;
    results.max_moment = 0;

    forms::Form& form1 = app.form("Form1");
    FormLoadTotals(BoxValue(form1, "Span"), ReadLoadBoxes(form1), app.loads);
    if (IsOn(form1, "IncButton")) {
        app.loads.total_load = app.loads.increasing_load_w;
        app.loads.live_load_total = app.loads.increasing_live_load_w;
    }
    CautionDeadLoads(app, form1);
}

void CautionSlopeOnDeadLoads(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    // No live load means LUNIF reads 0 and both summed live totals are 0. The caution also needs
    // the roof slope option to be on.
    const bool no_live = BoxValue(form1, "LUNIF") == 0 && app.loads.partial_live_load_total == 0 &&
                         app.loads.point_live_load_total == 0;
    if (!no_live || !IsOn(form1, "Roofbutton")) return;
    app.platform().ShowMessage(
        "Slope Adjustment is checked and no live loads are entered. All total loads are assumed to be entirely "
        "Dead Loads and will be increased for the slope of the roof.",
        platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = true});
}

}  // namespace kelvorin::statics
