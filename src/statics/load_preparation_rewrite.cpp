// The rewrite of the load boxes once every check has passed. Each rewrite
// runs the box's change rule; the reset of the selection stays suppressed.

#include <cmath>
#include <string>

#include "criteria/criteria_reading.h"
#include "criteria/spacing_factors.h"
#include "numbers/checked_math.h"
#include "numbers/number_text.h"
#include "statics/load_boxes.h"
#include "statics/load_preparation.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::IsOn;
using numbers::Divide;
using numbers::Store;

namespace {

// The ratio of rafter length to horizontal run, carried through the span
// with two Single roundings as the loads have always been adjusted.
float SlopeFactorOf(double span, double pitch)
{
    const float rafter = Store(Divide(span, std::cos(std::atan(pitch / 12))));
    return Store(Divide(rafter, span));
}

// The dead part (total less live) times the factor; the live part stays.
void AdjustDeadPart(forms::Form& form1, const char* total_box, const char* live_box, std::int16_t index,
                    float slope_factor)
{
    const double total = BoxValue(form1, total_box, index);
    const double dead = total - BoxValue(form1, live_box, index);
    // A zero is written too: "0" empties the box by its own rule.
    form1.Ctl(total_box, index).SetText(numbers::DoubleText(total + dead * slope_factor - dead));
}

void AdjustForSlope(state::App& app, forms::Form& form1)
{
    state::BeamLoads& loads = app.loads;
    if (!IsOn(form1, "Roofbutton")) {
        loads.slope_factor = 1.0f;
        return;
    }
    loads.slope_factor = SlopeFactorOf(BoxValue(form1, "Span"), BoxValue(form1, "Pitchtext"));
    loads.saved_uniform_load = Store(BoxValue(form1, "UNIF"));
    AdjustDeadPart(form1, "UNIF", "LUNIF", -1, loads.slope_factor);
    for (std::int16_t i = 0; i < kPartialSlots; ++i) {
        loads.saved_partial_loads[static_cast<std::size_t>(i)] = Store(BoxValue(form1, "PAR", i));
        AdjustDeadPart(form1, "PAR", "LPAR", i, loads.slope_factor);
    }
}

void Multiply(forms::Form& form1, const char* box, std::int16_t index, double factor)
{
    const double value = BoxValue(form1, box, index);
    if (value > 0) form1.Ctl(box, index).SetText(numbers::DoubleText(value * factor));
}

void AdjustForSpacing(state::App& app, forms::Form& form1)
{
    const double factor = criteria::SpacingFactorOf(form1);
    app.session.spacing_factor_applied = factor;
    if (factor == 0) return;
    Multiply(form1, "UNIF", -1, factor);
    Multiply(form1, "LUNIF", -1, factor);
    for (std::int16_t i = 0; i < kPointSlots; ++i) {
        Multiply(form1, "PT", i, factor);
        Multiply(form1, "LPT", i, factor);
    }
    for (std::int16_t i = 0; i < kPartialSlots; ++i) {
        Multiply(form1, "PAR", i, factor);
        Multiply(form1, "LPAR", i, factor);
    }
}

}  // namespace

void AdjustLoadBoxes(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    // Hips and valleys keep the slope factor of their own calculator.
    if (!IsOn(form1, "IncButton")) AdjustForSlope(app, form1);
    // Set before the factor is known, so that the criteria form's next
    // activation knows a calculation ran.
    app.session.spacing_multiplied_flag = -1;
    AdjustForSpacing(app, form1);
}

}  // namespace kelvorin::statics
