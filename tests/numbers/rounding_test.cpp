/*
 * Checks RoundHalfEven and the conversions to 16-bit and 32-bit integers and to single. ToInteger
 * and ToLong round half to even first and then check the range, giving nullopt for values that
 * don't fit and for NaN and infinity. ToSingle rounds once to the nearest float and lets values
 * past the largest float become infinity. ToSingleChecked returns nullopt for those values and for
 * NaN.
 */
#include "numbers/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kelvorin::numbers {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // 0.49999999999999994 is the largest double below one half and must go to 0, not 1.
  // 4503599627370497.0 is already whole and comes back unchanged.
  const std::vector<std::pair<double, double>> cases = {
      {2.5, 2.0}, {3.5, 4.0}, {-2.5, -2.0}, {-3.5, -4.0}, {0.5, 0.0}, {1.5, 2.0},
      {-0.5, 0.0}, {2.4, 2.0}, {2.6, 3.0}, {-2.6, -3.0}, {0.49999999999999994, 0.0},
      {4503599627370497.0, 4503599627370497.0}, {1e300, 1e300},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(std::to_string(value));
    EXPECT_EQ(RoundHalfEven(value), expected);
  }
  EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
  EXPECT_EQ(RoundHalfEven(-kInfinity), -kInfinity);
}

TEST(ToInteger, RoundsThenChecksTheRange) {
  // The range check comes after rounding: 32767.5 rounds to the even 32768 and fails, while
  // -32768.5 rounds to the even -32768 and fits. -32768.6 rounds to -32769 and fails.
  const std::vector<std::pair<double, std::optional<std::int16_t>>> cases = {
      {2.5, 2}, {-3.5, -4}, {32767.0, 32767}, {32767.4, 32767}, {32767.5, std::nullopt},
      {-32768.0, -32768}, {-32768.5, -32768}, {-32768.6, std::nullopt}, {-32769.0, std::nullopt},
      {1e10, std::nullopt}, {kNaN, std::nullopt}, {kInfinity, std::nullopt},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(std::to_string(value));
    EXPECT_EQ(ToInteger(value), expected);
  }
}

TEST(ToLong, RoundsThenChecksTheRange) {
  // -2147483648.5 rounds to the even -2147483648, the lowest 32-bit value. It is written as
  // -2147483647 - 1 because the literal 2147483648 does not fit in int before it is negated.
  const std::vector<std::pair<double, std::optional<std::int32_t>>> cases = {
      {2.5, 2}, {-3.5, -4}, {2147483647.0, 2147483647}, {2147483647.5, std::nullopt},
      {-2147483648.5, -2147483647 - 1}, {2147483648.0, std::nullopt}, {-2147483649.0, std::nullopt},
      {kNaN, std::nullopt}, {-kInfinity, std::nullopt},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(std::to_string(value));
    EXPECT_EQ(ToLong(value), expected);
  }
}

TEST(ToSingle, RoundsOnceToNearest) {
  constexpr double kMaxSingle = std::numeric_limits<float>::max();
  EXPECT_EQ(ToSingle(37.4), 37.4f);
  // 1 + 1e-9 lies much closer to 1.0f than to the next float up, so it rounds down to exactly 1.
  EXPECT_EQ(ToSingle(1.0 + 1e-9), 1.0f);
  EXPECT_EQ(ToSingle(kMaxSingle), std::numeric_limits<float>::max());
  // Past the largest float ToSingle gives infinity of the same sign rather than failing.
  EXPECT_EQ(ToSingle(1e39), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ToSingle(-1e39), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(ToSingle(kNaN)));

  EXPECT_EQ(ToSingleChecked(0.1), 0.1f);
  EXPECT_EQ(ToSingleChecked(-kMaxSingle), -std::numeric_limits<float>::max());
  // The checked form refuses whatever ToSingle would turn into infinity or NaN.
  EXPECT_EQ(ToSingleChecked(1e39), std::nullopt);
  EXPECT_EQ(ToSingleChecked(kNaN), std::nullopt);
  EXPECT_EQ(ToSingleChecked(kInfinity), std::nullopt);
}

}  // namespace
}  // namespace kelvorin::numbers
