#pragma once

#include <string_view>

namespace kelvorin::numbers {

// The number at the start of a text, read the way the classic BASIC Val
// reads it: blanks (space, tab, line feed) are skipped anywhere in the
// number, then an optional sign, digits with at most one ".", and an
// optional exponent ("E" or "e", optional sign, at least one digit).
// Reading stops at the first character that cannot continue the number.
// A text without such a part reads 0, so do "&H10", "inf" and "nan".
// The decimal point is always ".", whatever the locale.
// A value too large for a double also reads 0 (IsNumeric refuses it);
// a value too small for a double reads 0 as well.
double ReadNumber(std::string_view text);

// True when the whole text, leading and trailing blanks aside, is one
// number: optional sign, digits with at most one ".", optional exponent.
// At least one digit is needed before the exponent ("0." and ".5" pass,
// "." and "-" do not). Blanks inside, thousands separators, currency
// signs and values beyond the range of a double are refused; a value
// that underflows is numeric (it reads 0).
bool IsNumeric(std::string_view text);

}  // namespace kelvorin::numbers
