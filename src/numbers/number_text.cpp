/*
 * Writes doubles and floats as general text. SignificantDigits supplies a digit string, a decimal
 * exponent and a sign, and empty digits are written as "0". GeneralText then picks the plain form
 * or the exponent form from the exponent, with a plain range that depends on the precision.
 */
#include "numbers/number_text.h"

#include <cmath>
#include <cstdlib>

#include "numbers/decimal_digits.h"

namespace kelvorin::numbers {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;
constexpr int kSmallestPlainPower = -4;

// Puts one digit before the point and writes the exponent with at least two digits: digits "15"
// with exponent -5 give "1.5E-05".
std::string ExponentForm(const DecimalDigits& value) {
  std::string text = value.digits.substr(0, 1);
  if (value.digits.size() > 1) text += "." + value.digits.substr(1);
  text += value.exponent < 0 ? "E-" : "E+";
  const std::string power = std::to_string(std::abs(value.exponent));
  if (power.size() < 2) text += '0';
  return text + power;
}

// Digits "25" with exponent -3 give "0.0025", "15" with exponent 2 gives "150", and "125" with
// exponent 1 gives "12.5".
std::string PlainForm(const DecimalDigits& value) {
  const std::string& digits = value.digits;
  if (value.exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-value.exponent - 1), '0') + digits;
  }
  const auto integerLength = static_cast<std::size_t>(value.exponent) + 1;
  if (digits.size() <= integerLength) return digits + std::string(integerLength - digits.size(), '0');
  return digits.substr(0, integerLength) + "." + digits.substr(integerLength);
}

// `largestPlainPower` is the last power of ten written without exponent.
std::string GeneralText(const DecimalDigits& value, int largestPlainPower) {
  if (value.digits.empty()) return "0";
  // The plain range runs from -4 to 14 for a double and from -4 to 6 for a single.
  const bool plain = value.exponent >= kSmallestPlainPower && value.exponent <= largestPlainPower;
  return (value.negative ? "-" : "") + (plain ? PlainForm(value) : ExponentForm(value));
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

}  // namespace

std::string DoubleText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return GeneralText(SignificantDigits(value, kDoubleDigits), kDoubleDigits - 1);
}

std::string DoubleTextWithSignSpace(double value) {
  const std::string text = DoubleText(value);
  // DoubleText never returns an empty text, so front has a character. "-Inf" keeps its sign, while
  // "NaN" and "Inf" get the blank.
  return text.front() == '-' ? text : " " + text;
}

std::string SingleText(float value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return GeneralText(SignificantDigits(value, kSingleDigits), kSingleDigits - 1);
}

}  // namespace kelvorin::numbers
