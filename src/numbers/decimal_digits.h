#pragma once

#include <string>

namespace kelvorin::numbers {

// A value as a decimal: sign, significant digits and the power of ten of
// the first digit (value = 0.d1d2d3... x 10^(exponent + 1)).
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // no trailing zeros; empty for zero
  int exponent = 0;
};

// The value rounded (to nearest) to `count` significant digits. Zero,
// negative zero included, gives no digits and no sign. `value` must be
// finite.
DecimalDigits SignificantDigits(double value, int count);
DecimalDigits SignificantDigits(float value, int count);

}  // namespace kelvorin::numbers
