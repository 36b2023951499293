#pragma once
// The calculator's arithmetic: two positive operands and the chosen
// operator give the result text of Form25.CalT.

#include <optional>
#include <string>

#include "state/app.h"
#include "state/calculator_state.h"

namespace kelvorin::shell {

// The result text of first op second, the operator taken from the first
// switch that is set in the order multiply, divide, add, subtract: "#0"
// for a whole number, else "#0.0##", judged on the result written to 15
// significant digits. Empty when the result overflows a double or no
// switch is set.
std::optional<std::string> CalculatorTotalText(double first, double second, const state::CalculatorState& ops);

// Recomputes Form25.CalT from Cal1, Cal2 and the operator. Does nothing while
// an operand is empty; refuses an operand that is not a number above 0
// (beep, message, focus back to it); an overflow says so. A refusal or an
// error leaves CalT as it was.
void ComputeCalculatorTotal(state::App& app);

}  // namespace kelvorin::shell
