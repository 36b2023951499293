/*
 * Routes the value boxes' number check and number reading to the numbers module.
 */
#include "custom/value_text.h"

#include "numbers/number_reading.h"

namespace kelvorin::custom {

bool IsNumberText(std::string_view text) { return numbers::IsNumeric(text); }

double TextValue(std::string_view text) { return numbers::ReadNumber(text); }

}  // namespace kelvorin::custom
