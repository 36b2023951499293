#include "numbers/number_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvorin::numbers {
namespace {

struct ReadCase {
  std::string text;
  double expected;
};

TEST(ReadNumber, ReadsTheLeadingNumberLikeVal) {
  const std::vector<ReadCase> cases = {
      // no number at the start
      {"", 0.0}, {".", 0.0}, {"abc", 0.0}, {"-", 0.0}, {"+", 0.0}, {"-.", 0.0},
      {"$5", 0.0}, {"--5", 0.0}, {"e5", 0.0},
      // plain numbers, signs, points
      {"12", 12.0}, {"+7", 7.0}, {"-3.5", -3.5}, {".5", 0.5}, {"-.5", -0.5},
      {"0.", 0.0}, {"007", 7.0}, {"0.1", 0.1},
      // blanks are passed over anywhere, as Val does
      {"  12", 12.0}, {"\t-3.5", -3.5}, {"1 2", 12.0}, {"- 5", -5.0}, {"12  ", 12.0},
      // reading stops at the first character that cannot continue the number
      {"12abc", 12.0}, {"12 ft", 12.0}, {"1.2.3", 1.2}, {"1,000", 1.0}, {"5-3", 5.0},
      // exponents; an E without digits ends the number before it
      {"1e3", 1000.0}, {"1E-2", 0.01}, {"2.5E+1", 25.0}, {"1e", 1.0}, {"1e+", 1.0},
      {"1ex", 1.0}, {"2.5e1x", 25.0}, {".5e1", 5.0}, {"1 e 2", 100.0},
      // no locale, no hex, no special values
      {"0x1A", 0.0}, {"&H10", 0.0}, {"inf", 0.0}, {"nan", 0.0}, {"3,5", 3.0},
      // beyond the range of a double
      {"1e999", 0.0}, {"-1e999", 0.0}, {"1e-999", 0.0}, {"0e99999999999999999999", 0.0},
      {"1.7976931348623157e308", 1.7976931348623157e308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    EXPECT_EQ(ReadNumber(c.text), c.expected);
  }
}

TEST(ReadNumber, LongDigitStringsRoundOnce) {
  EXPECT_EQ(ReadNumber("124.852812290192"), 124.852812290192);
  EXPECT_EQ(ReadNumber("123456789012345678901234567890"), 123456789012345678901234567890.0);
  EXPECT_EQ(ReadNumber("0.000000000000000000000000000001"), 1e-30);
}

struct NumericCase {
  std::string text;
  bool expected;
};

TEST(IsNumeric, AcceptsOnlyOneWholeNumber) {
  const std::vector<NumericCase> cases = {
      {"0", true}, {"12", true}, {"-12", true}, {"+12", true}, {"0.", true}, {".5", true},
      {"-.5", true}, {"00", true}, {"1e5", true}, {"1E+5", true}, {"-1.5e-3", true},
      {"  12  ", true}, {"\t7\t", true}, {"1e-999", true},
      {"", false}, {" ", false}, {".", false}, {"-", false}, {"+", false}, {"-.", false},
      {"1e", false}, {"1e+", false}, {"e5", false}, {".e5", false}, {"1e999", false},
      {"-1e999", false}, {"1,000", false}, {"12abc", false}, {"$5", false}, {"1.2.3", false},
      {"1 2", false}, {"- 5", false}, {"0x1A", false}, {"inf", false}, {"nan", false},
      {"1e5.5", false}, {"--5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    EXPECT_EQ(IsNumeric(c.text), c.expected);
  }
}

}  // namespace
}  // namespace kelvorin::numbers
