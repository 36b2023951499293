#pragma once

#include <string>
#include <string_view>

namespace kelvorin::numbers {

// Writes a value through a number pattern:
//   "0"  a digit place that always shows a digit,
//   "#"  a digit place that shows a digit only where it is significant,
//   "."  the decimal point,
//   ","  anywhere before the point: group the thousands with commas.
// The value is first taken to 15 significant digits and then rounded to
// as many decimals as the pattern has places after the point, halves away
// from zero (2.675 under "0.00" gives "2.68").
// Before the point the whole integer part is written, padded with zeros
// from the leftmost "0" place on; an integer part of 0 under "#" places
// alone writes nothing there ("#.0#" of 0.5 gives ".5").
// After the point a "0" place always shows its digit and a "#" place shows
// its digit only when that digit or one further right is not zero
// ("####0.0#" gives 12.5, 12.25, 12.0; "0.#0" gives 1.50, 1.05).
// The point is left out when no digit follows it, so a value that rounds
// to 0 under a pattern without "0" places gives "" ("####" of 0).
// A negative value takes a leading "-", unless it rounds to zero.
// Characters before the first and after the last placeholder run are
// copied as they stand ("0.0 psi"). Only the first ";" section is used.
std::string FormatNumber(double value, std::string_view pattern);

// A pattern applied to a box's text: the empty text stays empty, any
// other text is formatted as the number it reads as (ReadNumber).
std::string FormatBoxText(std::string_view text, std::string_view pattern);

}  // namespace kelvorin::numbers
