/*
 * Formats a double through a numeric pattern of '#', '0', '.' and ','. The pattern is parsed into
 * a literal prefix and suffix, a minimum integer width, a grouping flag and the fraction places.
 * The value is taken as 15 significant digits and rounded on that digit string to the fraction
 * places; the integer and fraction texts are then built separately and joined. FormatBoxText reads
 * a box's text as a number first.
 */
#include "numbers/number_format.h"

#include <algorithm>
#include <cmath>

#include "numbers/decimal_digits.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"

namespace kelvorin::numbers {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::string_view kPatternCharacters = "#0.,";

bool IsPlace(char c) { return c == '#' || c == '0'; }

struct NumberPattern {
  std::string prefix;
  std::string suffix;
  std::size_t minIntegerDigits = 0;
  bool grouped = false;
  std::string fractionPlaces;  // one '#' or '0' per decimal
};

NumberPattern ParsePattern(std::string_view pattern) {
  // Only the section before the first ';' is used, so negatives take the same pattern with '-'
  // written before the prefix.
  pattern = pattern.substr(0, pattern.find(';'));
  NumberPattern parsed;
  const std::size_t start = std::min(pattern.find_first_of(kPatternCharacters), pattern.size());
  const std::size_t end = std::min(pattern.find_first_not_of(kPatternCharacters, start), pattern.size());
  parsed.prefix = pattern.substr(0, start);
  parsed.suffix = pattern.substr(end);

  const std::string_view body = pattern.substr(start, end - start);
  const std::size_t point = std::min(body.find('.'), body.size());
  const std::string_view integerPart = body.substr(0, point);
  parsed.grouped = integerPart.find(',') != std::string_view::npos;
  // Only places from the first '0' on count toward the minimum width: "#,#00" needs two integer
  // digits, while "##" needs none, so zero prints an empty integer part.
  const std::size_t firstZero = integerPart.find('0');
  if (firstZero != std::string_view::npos) {
    const auto tail = integerPart.substr(firstZero);
    parsed.minIntegerDigits = static_cast<std::size_t>(std::count_if(tail.begin(), tail.end(), IsPlace));
  }
  for (char c : body.substr(point)) {
    if (IsPlace(c)) parsed.fractionPlaces += c;
  }
  return parsed;
}

// A decimal with its digits and the count of them before the point.
struct FixedDecimal {
  std::string digits;
  int pointPosition = 0;

  char DigitAt(int index) const {
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
  }
  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// Rounds to `decimals` places, halves away from zero (digits are magnitudes).
FixedDecimal RoundToDecimals(const DecimalDigits& value, int decimals) {
  FixedDecimal fixed{value.digits, value.exponent + 1};
  const int keep = fixed.pointPosition + decimals;
  if (fixed.digits.empty() || keep >= static_cast<int>(fixed.digits.size())) return fixed;
  if (keep < 0) return FixedDecimal{};
  const bool up = fixed.digits[keep] >= '5';
  fixed.digits.resize(keep);
  if (!up) return fixed;
  // A carry through all nines adds a leading 1: 0.006 to 2 places has digits "6" at point -2 and
  // keep 0, and becomes "1" at point -1, which is 0.01.
  int i = keep - 1;
  for (; i >= 0 && fixed.digits[i] == '9'; --i) fixed.digits[i] = '0';
  if (i >= 0) {
    ++fixed.digits[i];
  } else {
    fixed.digits.insert(fixed.digits.begin(), '1');
    ++fixed.pointPosition;
  }
  return fixed;
}

std::string GroupThousands(const std::string& digits) {
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that starts a group of three counted from the right:
    // "1234567" gives "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string IntegerText(const FixedDecimal& fixed, const NumberPattern& pattern) {
  std::string digits;
  for (int i = 0; i < fixed.pointPosition; ++i) digits += fixed.DigitAt(i);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() < pattern.minIntegerDigits) {
    digits.insert(0, pattern.minIntegerDigits - digits.size(), '0');
  }
  return pattern.grouped ? GroupThousands(digits) : digits;
}

std::string FractionText(const FixedDecimal& fixed, const NumberPattern& pattern) {
  std::string shown;
  bool significantFromHere = false;  // this digit or one further right is not zero
  for (int i = static_cast<int>(pattern.fractionPlaces.size()) - 1; i >= 0; --i) {
    const char digit = fixed.DigitAt(fixed.pointPosition + i);
    significantFromHere = significantFromHere || digit != '0';
    // Scanning right to left, a '#' place shows only if it or a digit to its right is nonzero:
    // 1.50 through "0.0#" gives "1.5", and 1.05 through "0.##" gives "1.05".
    if (pattern.fractionPlaces[i] == '0' || significantFromHere) shown.insert(shown.begin(), digit);
  }
  return shown;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return DoubleText(value);
  const NumberPattern parsed = ParsePattern(pattern);
  const DecimalDigits decimal = SignificantDigits(value, kSignificantDigits);
  const FixedDecimal fixed = RoundToDecimals(decimal, static_cast<int>(parsed.fractionPlaces.size()));

  std::string number = IntegerText(fixed, parsed);
  const std::string fraction = FractionText(fixed, parsed);
  if (!fraction.empty()) number += "." + fraction;
  // The sign follows the rounded value, so -0.004 through "0.00" prints "0.00" with no minus.
  const bool negative = decimal.negative && !fixed.IsZero();
  return (negative ? "-" : "") + parsed.prefix + number + parsed.suffix;
}

std::string FormatBoxText(std::string_view text, std::string_view pattern) {
  if (text.empty()) return {};
  return FormatNumber(ReadNumber(text), pattern);
}

}  // namespace kelvorin::numbers
