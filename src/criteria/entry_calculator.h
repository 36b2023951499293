#pragma once
// Where the entry boxes' Insert key takes its number from: the result box
// of the calculator form.

#include <string>

#include "state/app.h"

namespace kelvorin::criteria {

// The text of the calculator's result box Form25.CalT. Referring to the
// calculator loads it hidden, its result then empty; a program without the
// calculator form reads it as a calculator never opened: empty.
std::string CalculatorResultText(state::App& app);

}  // namespace kelvorin::criteria
