#pragma once

#include <string>

namespace kelvorin::numbers {

// The general text of a Double, as the classic BASIC CStr writes it: the
// value rounded to 15 significant digits, trailing zeros and a trailing
// "." dropped, "0" before the point of a value below 1, "." as the
// decimal point, no thousands separators. Magnitudes of 1E+15 and more or
// below 1E-04 take the exponent form ("1E+15", "-1.5E-05"). Zero, negative
// zero too, is "0". Non-finite values give "NaN", "Inf" or "-Inf".
std::string DoubleText(double value);

// The same text with a blank in place of the sign of a non-negative value,
// as the classic BASIC Str writes it (" 98.5344", "-2.5").
std::string DoubleTextWithSignSpace(double value);

// The general text of a Single: rounded to 7 significant digits (the
// shortest text that reads back as the stored float when one of at most 7
// digits exists: 37.4f gives "37.4"), the exponent form from 1E+07 up and
// below 1E-04, otherwise as DoubleText.
std::string SingleText(float value);

}  // namespace kelvorin::numbers
