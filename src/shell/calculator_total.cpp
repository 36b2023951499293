/*
 * Works out the calculator result. ComputeCalculatorTotal reads Cal1 and Cal2 from Form25 and
 * stops silently while either is empty. Otherwise it refuses the first operand that is not a
 * positive number, or passes both with the operator flags to CalculatorTotalText and writes the
 * returned text into CalT.
 */
#include "shell/calculator_total.h"

#include <cmath>

#include "numbers/number_format.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "platform/message.h"

namespace kelvorin::shell {
namespace {

// The first nonzero flag wins in the order multiply, divide, add, subtract, so with several set
// only one is used.
std::optional<double> Apply(double first, double second, const state::CalculatorState& ops)
{
    if (ops.calc_multiply_flag != 0) return first * second;
    if (ops.calc_divide_flag != 0) return first / second;
    if (ops.calc_add_flag != 0) return first + second;
    if (ops.calc_subtract_flag != 0) return first - second;
    return std::nullopt;
}

bool PositiveNumber(const std::string& text) { return numbers::IsNumeric(text) && numbers::ReadNumber(text) > 0; }

void RefuseOperand(state::App& app, forms::Control& operand)
{
    app.platform().ShowMessage("Please enter a numeric value to calculate.", platform::MsgIcon::None,
                               platform::MsgButtons::Ok, {.beep = true});
    operand.SetFocus();
}

}  // namespace

std::optional<std::string> CalculatorTotalText(double first, double second, const state::CalculatorState& ops)
{
    const std::optional<double> result = Apply(first, second, ops);
    // A missing operator or a non-finite result, such as a product beyond the double range, gives
    // no text.
    if (!result || !std::isfinite(*result)) return std::nullopt;
    // The result is judged as the 15-digit text reads back, so that 0.1 x 3
    // counts as 0.3 and 5.0001 x 1 as a fraction.
    const double shown = numbers::ReadNumber(numbers::DoubleText(*result));
    // Examples: 7 / 2 gives "3.5", 6 / 3 gives "2", and 1 / 3 gives "0.333", rounded to three
    // decimals.
    return numbers::FormatNumber(shown, shown == std::floor(shown) ? "#0" : "#0.0##");
}

void ComputeCalculatorTotal(state::App& app)
{
    forms::Form& form = app.form("Form25");
    forms::Control& first = form.Ctl("Cal1");
    forms::Control& second = form.Ctl("Cal2");
    // An empty operand raises no message, so typing the first operand does not trigger a refusal
    // before the second is entered.
    if (first.Text().empty() || second.Text().empty()) return;
    // The first operand is checked before the second, so a change raises at most one message.
    if (!PositiveNumber(first.Text())) {
        RefuseOperand(app, first);
        return;
    }
    if (!PositiveNumber(second.Text())) {
        RefuseOperand(app, second);
        return;
    }
    const std::optional<std::string> total =
        CalculatorTotalText(numbers::ReadNumber(first.Text()), numbers::ReadNumber(second.Text()), app.calculator);
    if (!total) {
        app.platform().ShowMessage("Error calculating calculator total.");
        return;
    }
    form.Ctl("CalT").SetText(*total);
}

}  // namespace kelvorin::shell
