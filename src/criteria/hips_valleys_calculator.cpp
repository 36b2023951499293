// The hips-and-valleys "OK" calculator, its fourteen steps in their order.
// Every box it writes runs that box's change rule; the criteria-changed
// reset stays off while it runs, and is on again on every way out.

#include <cmath>
#include <optional>
#include <string>

#include "criteria/hips_valleys.h"
#include "criteria/hips_valleys_load.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "platform/message.h"

namespace kelvorin::criteria {
namespace {

using forms::Control;
using forms::Form;

constexpr const char* kSpanFormat = "###.0#";
constexpr const char* kTooLarge = "The tributary lengths or loads are too large to calculate.";

class SuppressResetScope {
public:
    explicit SuppressResetScope(state::App& app) : app_(app) { app_.session.suppress_criteria_reset = -1; }
    ~SuppressResetScope() { app_.session.suppress_criteria_reset = 0; }
    SuppressResetScope(const SuppressResetScope&) = delete;
    SuppressResetScope& operator=(const SuppressResetScope&) = delete;

private:
    state::App& app_;
};

double Value(Form& form, const char* box) { return numbers::ReadNumber(form.Ctl(box).Text()); }

// A refusal: beep, the message, the focus to the entry to mend.
bool Refuse(state::App& app, const std::string& text, Control& focus)
{
    app.platform().ShowMessage(text, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = true});
    focus.SetFocus();
    return false;
}

hips::PanelLoads TypedLoads(Form& form)
{
    return {Value(form, "IncTL"), Value(form, "IncLL"), Value(form, "IncUnifTL"), Value(form, "IncUnifLL")};
}

int CheckedAreas(Form& form)
{
    int checked = 0;
    for (std::int16_t i = 0; i < 4; ++i) checked += form.Ctl("Areas", i).IsChecked() ? 1 : 0;
    return checked;
}

// Step 6. False when the span is missing; span is the length the loads
// spread over, the diagonal unless the user's span stands.
bool SetSpan(state::App& app, Form& form, float& span)
{
    Control& box = form.Ctl("Span");
    if (form.Ctl("CalctheSpan").IsChecked()) {
        const std::string diagonal = numbers::FormatNumber(span, kSpanFormat);
        if (!box.Text().empty() && box.Text() != diagonal) {
            app.platform().ShowMessage(
                "The Span Auto-calc feature is currently selected. Kelvorin is replacing your previous Span entry "
                "with our calculated Span...");
        }
        box.SetText(diagonal);
        return true;
    }
    if (box.Text().empty()) return Refuse(app, "Please enter a Span or select the Span Auto-calc feature.", box);
    span = numbers::Store(numbers::ReadNumber(box.Text()));
    return true;
}

// The span step 6 will take: the diagonal, or the span typed. Empty when
// step 6 will refuse; infinite for a typed span beyond the Single range.
std::optional<float> PlannedSpan(Form& form, float diagonal)
{
    if (form.Ctl("CalctheSpan").IsChecked()) return diagonal;
    const std::string& typed = form.Ctl("Span").Text();
    if (typed.empty()) return std::nullopt;
    return numbers::ToSingle(numbers::ReadNumber(typed));
}

// Steps 6 to 13 tried on the entries as they stand, before anything is
// written: a value beyond the Single range refuses the whole run. Entries
// that steps 6 and 7 refuse pass here, for those steps to refuse.
bool LoadsFit(const hips::PanelLoads& typed, bool slope, double pitch, float area, double fraction,
              std::optional<float> plannedSpan)
{
    if (!plannedSpan || fraction == 0) return true;
    if (!std::isfinite(*plannedSpan)) return false;
    const float span = *plannedSpan;
    try {
        for (double load : {typed.total, typed.live, typed.uniform_total, typed.uniform_live}) numbers::Store(load);
        hips::PanelLoads loads = typed;
        if (slope) {
            const auto texts = hips::AdjustForSlope(typed, hips::SlopeFactor(pitch, span));
            loads.total = numbers::ReadNumber(texts.total);
            loads.uniform_total = numbers::ReadNumber(texts.uniform_total);
        }
        hips::ComputeTriangleLoads(loads, area, fraction, span);
        return true;
    } catch (const numbers::ArithmeticError&) {
        return false;
    }
}

void Rewrite(Control& box, const std::string& text, state::RoofLoadRewrite& rewrite)
{
    rewrite.typed = box.Text();
    box.SetText(text);
    rewrite.written = box.Text();
}

// Steps 8 to 10: the slope factor, the loads as typed, and the dead parts
// of the two totals multiplied by the factor.
void AdjustDeadLoads(state::App& app, Form& form, float span)
{
    const bool slope = form.Ctl("Roofbutton").IsChecked();
    state::BeamLoads& loads = app.loads;
    loads.slope_factor = slope ? hips::SlopeFactor(Value(form, "Pitchtext"), span) : 1.0f;
    loads.saved_increasing_load = numbers::Store(Value(form, "IncTL"));
    loads.saved_inc_uniform_load = numbers::Store(Value(form, "IncUnifTL"));
    loads.roof_load_rewrites = {};
    if (!slope) return;
    const auto texts = hips::AdjustForSlope(TypedLoads(form), loads.slope_factor);
    Rewrite(form.Ctl("IncTL"), texts.total, loads.roof_load_rewrites.inc_tl);
    Rewrite(form.Ctl("IncUnifTL"), texts.uniform_total, loads.roof_load_rewrites.inc_unif_tl);
    // The rewrites enabled it; a second run would adjust the adjusted loads.
    form.Ctl("IncCalcButton").SetEnabled(false);
}

// Steps 11 to 13, from the boxes as step 10 left them.
void WriteTriangleLoads(state::App& app, Form& form, float area, double fraction, float span)
{
    const hips::TriangleLoads result = hips::ComputeTriangleLoads(TypedLoads(form), area, fraction, span);
    app.loads.increasing_load_w = result.weight;
    app.loads.increasing_live_load_w = result.live_weight;
    form.Ctl("UNIF").SetText(numbers::DoubleTextWithSignSpace(result.uniform));
    // Emptied only when nothing live is left, a typed live uniform load included.
    form.Ctl("LUNIF").SetText(result.uniform_live == 0 ? "" : numbers::DoubleTextWithSignSpace(result.uniform_live));
}

// Steps 2 to 4: a total load, a live load for the slope adjustment, and the
// two sides of the plan.
bool EntriesGiven(state::App& app, Form& form)
{
    if (Value(form, "IncTL") <= 0) {
        return Refuse(app, "Please enter a total (Live + Dead) load in PSF.", form.Ctl("IncTL"));
    }
    if (form.Ctl("Roofbutton").IsChecked() && Value(form, "IncLL") <= 0) {
        return Refuse(app,
                      "The Roof Slope Adjustment is checked. Please enter the Live Load in PSF so Kelvorin can "
                      "complete the calculation.",
                      form.Ctl("IncLL"));
    }
    if (!(Value(form, "Trib1") > 0) || !(Value(form, "Trib2") > 0)) {
        return Refuse(app, "Please enter distances (lengths) for the tributary area calculation.", form.Ctl("Trib1"));
    }
    return true;
}

bool Calculate(state::App& app, Form& form)
{
    if (!EntriesGiven(app, form)) return false;
    Control& trib1 = form.Ctl("Trib1");
    const double side1 = Value(form, "Trib1");
    const double side2 = Value(form, "Trib2");
    float area = 0;
    float span = 0;
    try {
        area = hips::PlanArea(side1, side2);
        span = hips::PlanDiagonal(side1, side2);
    } catch (const numbers::ArithmeticError&) {
        return Refuse(app, kTooLarge, trib1);
    }
    const int areas = CheckedAreas(form);
    const double fraction = hips::AreaFraction(areas);
    const bool slope = form.Ctl("Roofbutton").IsChecked();
    if (!LoadsFit(TypedLoads(form), slope, Value(form, "Pitchtext"), area, fraction, PlannedSpan(form, span))) {
        return Refuse(app, kTooLarge, trib1);
    }
    if (!SetSpan(app, form, span)) return false;
    if (areas == 0) {
        return Refuse(app,
                      " Please select at least one 'area' on roof plan diagram to be include in the area calculation. "
                      "The white squares are checkboxes and at least one must be 'checked'.",
                      form.Ctl("Areas", 0));
    }
    AdjustDeadLoads(app, form, span);
    WriteTriangleLoads(app, form, area, fraction, span);
    form.Ctl("CmdOK").SetEnabled(true);
    form.Ctl("Command3D25").SetForeColor(forms::kBlack);  // no tributary insert pending
    form.Ctl("CmdOK").SetFocus();
    return true;
}

}  // namespace

bool RunHipsCalculator(state::App& app)
{
    Form& form = app.form("Form1");
    const SuppressResetScope suppress(app);
    try {
        return Calculate(app, form);
    } catch (const numbers::ArithmeticError&) {
        // Only an entry changed by the boxes' own rules could get here.
        return Refuse(app, kTooLarge, form.Ctl("Trib1"));
    }
}

bool RecalculateLoadedHips(state::App& app)
{
    if (app.form("Form1").Ctl("IncButton").Value() == 0) return false;
    return RunHipsCalculator(app);
}

}  // namespace kelvorin::criteria
