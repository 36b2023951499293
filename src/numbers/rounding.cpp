#include "numbers/rounding.h"

#include <cmath>
#include <limits>

namespace kelvorin::numbers {
namespace {

template <typename Whole>
std::optional<Whole> ToWhole(double value) {
  const double rounded = RoundHalfEven(value);
  // The comparisons are false for NaN, which therefore falls through.
  if (rounded >= std::numeric_limits<Whole>::min() && rounded <= std::numeric_limits<Whole>::max()) {
    return static_cast<Whole>(rounded);
  }
  return std::nullopt;
}

bool BeyondSingleRange(double value) {
  return std::abs(value) > static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact for every finite double
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int16_t> ToInteger(double value) { return ToWhole<std::int16_t>(value); }

std::optional<std::int32_t> ToLong(double value) { return ToWhole<std::int32_t>(value); }

float ToSingle(double value) {
  // Converting an out-of-range double to float is undefined; say what IEEE says.
  if (BeyondSingleRange(value)) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    return value > 0 ? infinity : -infinity;
  }
  return static_cast<float>(value);
}

std::optional<float> ToSingleChecked(double value) {
  if (!std::isfinite(value) || BeyondSingleRange(value)) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace kelvorin::numbers
