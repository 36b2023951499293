#pragma once
// The notch tool's constants, as its equations have always used them.

namespace kelvorin::notch {

inline constexpr double kTwoThirds = 0.666667;  // not 2/3
inline constexpr double kQuarterPi = 0.7854;    // a circle's area over d^2, not pi / 4
inline constexpr double kPi = 3.14159265358979;

}  // namespace kelvorin::notch
