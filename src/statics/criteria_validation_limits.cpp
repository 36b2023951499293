// The checks that need the load sums of the boxes as typed: the deflection
// limits, and live loads that exceed their total loads.

#include <string>

#include "criteria/criteria_reading.h"
#include "numbers/number_reading.h"
#include "statics/criteria_validation.h"
#include "statics/criteria_validation_refusal.h"
#include "statics/load_boxes.h"

namespace kelvorin::statics {

using criteria::BoxValue;

namespace {

using platform::MsgIcon;

// This prefix opens every live-against-total caution; the two carriage returns leave a blank line
// before the text.
constexpr const char* kAttention = "Attention:\r\r";

// True for empty text or for a value of 0, so both count as a missing limit.
bool EmptyOrZero(forms::Form& form1, const char* box)
{
    return form1.Ctl(box).Text().empty() || BoxValue(form1, box) == 0;
}

// The limit boxes take any text: "36-" must not design for L / 36.
bool NotANumber(forms::Form& form1, const char* box)
{
    const std::string& text = form1.Ctl(box).Text();
    return !text.empty() && !numbers::IsNumeric(text);
}

// The total limit is always required. The live limit is required only when a live load exists, but
// a non-numeric live limit refuses even with no live load. Both refusals reset Form1's mouse
// pointer.
Verdict CheckLimits(state::App& app, forms::Form& form1)
{
    if (EmptyOrZero(form1, "MaxDefl") || NotANumber(form1, "MaxDefl")) {
        return Refusal{"Please enter a Maximum Allowable TOTAL Load (DL + LL) Deflection value.\r\r"
                       "See help or click the deflection 'On Line Help' button, (the small gray square next to 'Max "
                       "Allowable Deflection'), if you need acceptable values.",
                       MsgIcon::None, &form1.Ctl("MaxDefl"), true};
    }
    // Uses the partial and point live sums already stored in app.loads, so those sums must be
    // computed from the typed boxes before this check runs.
    const bool live_loads = BoxValue(form1, "LUNIF") > 0 || app.loads.partial_live_load_total > 0 ||
                            app.loads.point_live_load_total > 0;
    if ((EmptyOrZero(form1, "LMaxDefl") && live_loads) || NotANumber(form1, "LMaxDefl")) {
        return Refusal{"Please enter a Maximum Allowable LIVE Load Deflection value.\r\r"
                       "See help or click the 'On Line Help' button, (the small gray square next to 'Max Allowable "
                       "Deflection'), if you need acceptable values.",
                       MsgIcon::None, &form1.Ctl("LMaxDefl"), true};
    }
    return std::nullopt;
}

Refusal Attention(const char* text, forms::Control& focus, bool pointer_back = false)
{
    return {std::string(kAttention) + text, MsgIcon::Exclamation, &focus, pointer_back};
}

// Order of checks: the overall sums, then each point slot, then each partial slot, then the
// uniform pair. Every refusal uses the exclamation icon, and only the uniform refusal resets the
// mouse pointer.
Verdict CheckLiveAgainstTotal(state::App& app, forms::Form& form1)
{
    // Written as the negation so that a NaN could not pass.
    if (!(app.loads.total_load >= app.loads.live_load_total)) {
        return Attention("The overall live load is Larger than the overall total load.  Please re-check the load "
                         "entries.",
                         form1.Ctl("UNIF"));
    }
    // The comparison is slot by slot. For example, LPT 500 with PT 400 refuses, while LPT 400 with
    // PT 400 passes.
    for (std::int16_t i = 0; i < kPointSlots; ++i) {
        if (BoxValue(form1, "LPT", i) > BoxValue(form1, "PT", i)) {
            return Attention("A point Live load is Larger than the point Total load.  Please re-check your point "
                             "load entries.",
                             form1.Ctl("PT", i));
        }
    }
    for (std::int16_t i = 0; i < kPartialSlots; ++i) {
        if (BoxValue(form1, "LPAR", i) > BoxValue(form1, "PAR", i)) {
            return Attention("A live partial uniform load is larger than a partial uniform total load.  Please "
                             "re-check your load entries.",
                             form1.Ctl("PAR", i));
        }
    }
    if (BoxValue(form1, "LUNIF") > BoxValue(form1, "UNIF")) {
        return Attention("The Live uniform load is larger than the Total uniform load.  Please re-check your load "
                         "entries.",
                         form1.Ctl("UNIF"), true);
    }
    return std::nullopt;
}

}  // namespace

// Both entry points read Form1 and turn a verdict into a pass or a refusal through Passes.
bool CheckDeflectionLimits(state::App& app) { return Passes(app, CheckLimits(app, app.form("Form1"))); }

bool CheckLoadBalance(state::App& app) { return Passes(app, CheckLiveAgainstTotal(app, app.form("Form1"))); }

}  // namespace kelvorin::statics
