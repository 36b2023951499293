/*
 * Checks DoubleText, which writes a double to at most 15 significant digits, and SingleText, which
 * writes a float to at most 7. Both drop trailing zeros and a bare point, write negative zero as
 * "0", and switch to exponent form with a signed exponent of at least two digits.
 * DoubleTextWithSignSpace is DoubleText with a blank where a minus would go.
 */
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace kelvorin::numbers {
namespace {

struct DoubleCase {
  double value;
  std::string expected;
};

TEST(DoubleText, WritesUpToFifteenSignificantDigits) {
  // 0.1 + 0.2 gives "0.3" because the stored sum rounds to 0.3 at 15 digits. 999999999999999.9
  // rounds up at 15 digits to 1E+15 and so takes exponent form. 0.00009999999999999999 rounds up
  // to 0.0001 and so stays in fixed form.
  const std::vector<DoubleCase> cases = {
      {0.0, "0"}, {-0.0, "0"}, {1.0, "1"}, {-2.0, "-2"}, {0.5, "0.5"}, {-0.5, "-0.5"},
      {640.0, "640"}, {12.5 * 1.5, "18.75"}, {100 * 1.3333, "133.33"}, {12.5 * 1.3333, "16.66625"},
      {1920 * 1.0264 / 20, "98.5344"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"}, {-2.0 / 3, "-0.666666666666667"},
      {124.852812290192, "124.852812290192"}, {123456789012345.0, "123456789012345"},
      {999999999999999.0, "999999999999999"}, {1234567.125, "1234567.125"},
      // exponent form from 1E+15 up and below 1E-04
      {1e15, "1E+15"}, {999999999999999.9, "1E+15"}, {1.5e15, "1.5E+15"}, {-2e20, "-2E+20"},
      {1e100, "1E+100"}, {0.0001, "0.0001"}, {0.00012, "0.00012"}, {0.00001, "1E-05"},
      {1.5e-5, "1.5E-05"}, {-1.5e-5, "-1.5E-05"}, {1e-300, "1E-300"},
      {0.00009999999999999999, "0.0001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("expected " + c.expected);
    EXPECT_EQ(DoubleText(c.value), c.expected);
  }
}

TEST(DoubleText, NonFiniteValuesAreNamed) {
  EXPECT_EQ(DoubleText(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(DoubleText(std::numeric_limits<double>::infinity()), "Inf");
  EXPECT_EQ(DoubleText(-std::numeric_limits<double>::infinity()), "-Inf");
}

TEST(DoubleTextWithSignSpace, PutsABlankBeforeNonNegativeValues) {
  // The blank stands where a minus would be, so positive and negative values line up; zero gets
  // the blank too.
  EXPECT_EQ(DoubleTextWithSignSpace(98.5344), " 98.5344");
  EXPECT_EQ(DoubleTextWithSignSpace(0.0), " 0");
  EXPECT_EQ(DoubleTextWithSignSpace(-2.5), "-2.5");
}

struct SingleCase {
  float value;
  std::string expected;
};

TEST(SingleText, WritesUpToSevenSignificantDigits) {
  // At 7 digits 1.0f / 3 gives "0.3333333", and 12345678 rounds to 1.234568E+07. The largest float
  // is written as 3.402823E+38.
  const std::vector<SingleCase> cases = {
      {0.0f, "0"}, {-0.0f, "0"}, {37.4f, "37.4"}, {0.136f, "0.136"}, {1.5f, "1.5"},
      {-2.5f, "-2.5"}, {1.0f / 3, "0.3333333"}, {2.0f / 3, "0.6666667"}, {0.1f, "0.1"},
      {1234567.0f, "1234567"}, {9999999.0f, "9999999"}, {123.4567f, "123.4567"},
      // exponent form from 1E+07 up and below 1E-04
      {1e7f, "1E+07"}, {12345678.0f, "1.234568E+07"}, {-3e8f, "-3E+08"},
      {std::numeric_limits<float>::max(), "3.402823E+38"}, {0.0001f, "0.0001"},
      {0.00001f, "1E-05"}, {2.5e-6f, "2.5E-06"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("expected " + c.expected);
    EXPECT_EQ(SingleText(c.value), c.expected);
  }
}

}  // namespace
}  // namespace kelvorin::numbers
