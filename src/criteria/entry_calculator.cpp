/*
 * Returns the calculator's result text, or empty text when the form set has no calculator form.
 */
#include "criteria/entry_calculator.h"

namespace kelvorin::criteria {

std::string CalculatorResultText(state::App& app)
{
    if (app.forms().Find("Form25") == nullptr) return {};
    return app.form("Form25").Ctl("CalT").Text();
}

}  // namespace kelvorin::criteria
