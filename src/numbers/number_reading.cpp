/*
 * Reads a number from the start of a text in two steps. Scan walks the characters with a Cursor
 * and splits them into sign, integer digits, fraction digits and exponent, recording where the
 * used part ends. Convert rebuilds a canonical text from those parts and hands it to
 * std::from_chars. ReadNumber lets blanks sit anywhere and ignores whatever follows the number,
 * while IsNumeric trims the outer blanks, forbids inner ones and requires the scan to use the
 * whole text. An out-of-range result is sorted into overflow or underflow by LeadingPower.
 */
#include "numbers/number_reading.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace kelvorin::numbers {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a number found at the start of a text.
struct ScannedNumber {
  bool found = false;      // at least one mantissa digit
  std::size_t end = 0;     // just past the last character used
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
  bool exponentNegative = false;
  std::string exponentDigits;
};

// Walks a text; in Val mode blanks between the characters are passed over.
class Cursor {
 public:
  // Blanks at the very start are skipped here, so the first Peek already sees a real character.
  Cursor(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {
    SkipBlanks();
  }
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  std::size_t Position() const { return pos_; }
  void Advance() {
    ++pos_;
    SkipBlanks();
  }
  // Sets end just past each digit taken, counted in the text's own positions, and leaves end
  // untouched when no digit follows, so a caller keeps its earlier end. In skip mode "1 2" yields
  // "12".
  std::string TakeDigits(std::size_t& end) {
    std::string digits;
    while (IsDigit(Peek())) {
      digits += Peek();
      end = pos_ + 1;
      Advance();
    }
    return digits;
  }

 private:
  void SkipBlanks() {
    while (skipBlanks_ && pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  bool skipBlanks_;
  std::size_t pos_ = 0;
};

// The cursor moves past "E" and the sign before the digits are known, but number.end moves only
// when digits follow, so "12E+" still ends after "12".
void ScanExponent(Cursor& cursor, ScannedNumber& number) {
  if (cursor.Peek() != 'E' && cursor.Peek() != 'e') return;
  cursor.Advance();
  bool negative = false;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    negative = cursor.Peek() == '-';
    cursor.Advance();
  }
  std::size_t end = number.end;
  std::string digits = cursor.TakeDigits(end);
  if (digits.empty()) return;  // an "E" without digits ends the number before it
  number.exponentNegative = negative;
  number.exponentDigits = std::move(digits);
  number.end = end;
}

ScannedNumber Scan(std::string_view text, bool skipBlanks) {
  ScannedNumber number;
  Cursor cursor(text, skipBlanks);
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    number.negative = cursor.Peek() == '-';
    cursor.Advance();
  }
  std::size_t end = 0;
  number.integerDigits = cursor.TakeDigits(end);
  if (cursor.Peek() == '.') {
    // A point after integer digits counts as used even with no fraction digits, so "5." uses two
    // characters and IsNumeric passes "0.".
    const std::size_t pointEnd = cursor.Position() + 1;
    cursor.Advance();
    number.fractionDigits = cursor.TakeDigits(end);
    if (!number.integerDigits.empty() && number.fractionDigits.empty()) end = pointEnd;
  }
  // A sign or point with no digit is not a number: "-" and "." give found false and end 0.
  number.found = !number.integerDigits.empty() || !number.fractionDigits.empty();
  if (!number.found) return number;
  number.end = end;
  ScanExponent(cursor, number);
  return number;
}

// Power of ten of the first non-zero digit; only its sign matters, to
// tell an overflow from an underflow, so the exponent is capped.
long LeadingPower(const ScannedNumber& number) {
  long exponent = 0;
  // Each step is clamped, so a long exponent such as "E99999999999" stops at 100000 instead of
  // overflowing the long.
  for (char c : number.exponentDigits) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
  if (number.exponentNegative) exponent = -exponent;
  const std::string digits = number.integerDigits + number.fractionDigits;
  // This is reached only after an out-of-range result, which an all-zero mantissa cannot give, so
  // a non-zero digit exists here.
  const auto first = static_cast<long>(digits.find_first_not_of('0'));
  // For "123.4E5" this is 3-1-0+5 = 7, an overflow; for "0.001E-400" it is 1-1-3-400 = -403, an
  // underflow.
  return static_cast<long>(number.integerDigits.size()) - 1 - first + exponent;
}

struct Conversion {
  double value = 0.0;
  bool overflow = false;
};

Conversion Convert(const ScannedNumber& number) {
  // An empty integer part is written as "0", so ".5" becomes "0.5"; a "+" sign is dropped because
  // from_chars does not accept one.
  std::string canonical = number.negative ? "-" : "";
  canonical += number.integerDigits.empty() ? "0" : number.integerDigits;
  if (!number.fractionDigits.empty()) canonical += "." + number.fractionDigits;
  if (!number.exponentDigits.empty()) {
    canonical += number.exponentNegative ? "e-" : "e";
    canonical += number.exponentDigits;
  }
  Conversion result;
  const auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(),
                                         result.value);
  // "1E400" has a positive leading power and is flagged as an overflow; "1E-400" is not flagged
  // and keeps the value 0.
  if (ec == std::errc::result_out_of_range) {
    result.value = 0.0;
    result.overflow = LeadingPower(number) > 0;
  }
  return result;
}

}  // namespace

double ReadNumber(std::string_view text) {
  const ScannedNumber number = Scan(text, true);
  if (!number.found) return 0.0;
  const Conversion conversion = Convert(number);
  // Both overflow and underflow end up reading 0 here.
  return conversion.overflow ? 0.0 : conversion.value;
}

bool IsNumeric(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  // Empty or all-blank text leaves nothing between the trims.
  if (first >= last) return false;
  const std::string_view trimmed(first, last);
  const ScannedNumber number = Scan(trimmed, false);
  // Without blank skipping, "1 2" stops after "1", so end falls short of the size; trailing junk
  // such as "5x" is refused the same way.
  return number.found && number.end == trimmed.size() && !Convert(number).overflow;
}

}  // namespace kelvorin::numbers
