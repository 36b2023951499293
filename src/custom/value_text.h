#pragma once
// Placeholder until the value boxes' helpers are merged: the lead keeps theirs.
#include <string_view>
#include "numbers/number_reading.h"
namespace kelvorin::custom {
inline bool IsNumberText(std::string_view text) { return numbers::IsNumeric(text); }
inline double TextValue(std::string_view text) { return numbers::ReadNumber(text); }
}  // namespace kelvorin::custom
