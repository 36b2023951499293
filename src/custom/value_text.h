#pragma once
// Number and value of a text, as the custom values form reads its boxes.
// A text is a number when, blanks around it apart, it is one decimal number
// (sign, digits with at most one point, exponent): "1e3" is, "inf", "nan",
// hexadecimal, "1,000" and values beyond a double are not. Its value is
// what its leading part reads as: "7-1/2" is worth 7, "Round" 0.

#include <string_view>

namespace kelvorin::custom {

bool IsNumberText(std::string_view text);
double TextValue(std::string_view text);

}  // namespace kelvorin::custom
