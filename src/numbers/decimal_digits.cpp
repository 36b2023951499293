/*
 * Rounds a float or double to a count of significant digits by having std::to_chars write it in
 * scientific form, then splits that text into sign, digit string and exponent.
 */
#include "numbers/decimal_digits.h"

#include <array>
#include <charconv>
#include <string_view>

namespace kelvorin::numbers {
namespace {

// Splits the scientific text "-d.ddde+XX" that std::to_chars writes.
DecimalDigits FromScientific(std::string_view text) {
  DecimalDigits result;
  if (!text.empty() && text.front() == '-') {
    result.negative = true;
    text.remove_prefix(1);
  }
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') result.digits += c;
  }
  std::string_view power = text.substr(e + 1);
  if (power.front() == '+') power.remove_prefix(1);
  std::from_chars(power.data(), power.data() + power.size(), result.exponent);

  // Trailing zeros are dropped; if only zeros remain the value was zero, and the result is reset
  // so that even -0 comes back unsigned with exponent 0.
  const std::size_t last = result.digits.find_last_not_of('0');
  result.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (result.digits.empty()) result = DecimalDigits{};
  return result;
}

template <typename Real>
DecimalDigits Significant(Real value, int count) {
  std::array<char, 64> buffer{};
  // The precision is count - 1 because the scientific form puts one digit before the point: count
  // 3 on 1234.5 gives "1.23e+03", digits "123", exponent 3.
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::scientific, count - 1)
                       .ptr;
  return FromScientific(std::string_view(buffer.data(), end - buffer.data()));
}

}  // namespace

DecimalDigits SignificantDigits(double value, int count) { return Significant(value, count); }
DecimalDigits SignificantDigits(float value, int count) { return Significant(value, count); }

}  // namespace kelvorin::numbers
