#pragma once

#include <cstdint>
#include <optional>

namespace kelvorin::numbers {

// Rounds to a whole number, halves to the even neighbour, as the classic
// BASIC CInt and CLng do: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
// Non-finite values are returned unchanged.
double RoundHalfEven(double value);

// An Integer (16 bits) from a value, rounded half to even; empty when the
// rounded value lies outside -32768..32767 or the value is not finite.
std::optional<std::int16_t> ToInteger(double value);

// A Long (32 bits) from a value, rounded half to even; empty when out of
// range or not finite.
std::optional<std::int32_t> ToLong(double value);

// A Single from a double, rounded once to nearest. Magnitudes beyond the
// largest float give an infinity of the same sign.
float ToSingle(double value);

// As ToSingle, but empty when the value is not finite or beyond the range
// of a float.
std::optional<float> ToSingleChecked(double value);

}  // namespace kelvorin::numbers
