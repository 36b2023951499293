/*
 * Compares each live load box with its total: point loads 0 to 5, then partial loads 0 to 4, then
 * the uniform load. It stops at the first live value above its total. That failure gives a beeping
 * exclamation message headed "Attention:" and puts the focus in the total box. Refuse returns
 * false, so the check can return its result directly.
 */
#include "criteria/unbalanced_loads_check.h"

#include <string>

#include "numbers/number_reading.h"
#include "platform/message.h"

namespace kelvorin::criteria {
namespace {

constexpr const char* kPointLoadTooLarge =
    "A point Live load is Larger than the point Total load.  Please re-check your point load entries.";
constexpr const char* kPartialLoadTooLarge =
    "A live partial uniform load is larger than a partial uniform total load.  Please re-check your load entries.";
constexpr const char* kUniformLoadTooLarge =
    "The Live uniform load is larger than the Total uniform load.  Please re-check your load entries.";

double Value(forms::Form& form, const char* box, std::int16_t index = -1)
{
    return numbers::ReadNumber(form.Ctl(box, index).Text());
}

bool Refuse(state::App& app, forms::Control& totalBox, const char* problem)
{
    app.platform().ShowMessage(std::string("Attention:\r\r") + problem, platform::MsgIcon::Exclamation,
                               platform::MsgButtons::Ok, {.beep = true});
    totalBox.SetFocus();
    return false;
}

}  // namespace

bool LiveLoadsWithinTotals(state::App& app, forms::Form& form1)
{
    for (std::int16_t i = 0; i <= 5; ++i) {
        // Only a strictly greater live load fails: LPT 300 against PT 300 passes.
        if (Value(form1, "LPT", i) > Value(form1, "PT", i)) return Refuse(app, form1.Ctl("PT", i), kPointLoadTooLarge);
    }
    for (std::int16_t i = 0; i <= 4; ++i) {
        if (Value(form1, "LPAR", i) > Value(form1, "PAR", i)) {
            return Refuse(app, form1.Ctl("PAR", i), kPartialLoadTooLarge);
        }
    }
    if (Value(form1, "LUNIF") > Value(form1, "UNIF")) return Refuse(app, form1.Ctl("UNIF"), kUniformLoadTooLarge);
    return true;
}

}  // namespace kelvorin::criteria
