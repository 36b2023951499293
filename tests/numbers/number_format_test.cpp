/*
 * Checks FormatNumber, which writes a double through a format pattern, and FormatBoxText, which
 * first reads box text as a number and then formats it. A "0" place always shows a digit while a
 * "#" place shows one only when needed, so zero under "####" comes out empty. A comma groups
 * thousands, and text that is not a digit place passes through as written. A negative value under
 * the two-section pattern "0.0;(0.0)" still comes out with a minus sign.
 */
#include "numbers/number_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvorin::numbers {
namespace {

struct FormatCase {
  double value;
  std::string pattern;
  std::string expected;
};

// Each case is traced with its value and pattern, so a failure names the input that gave it.
void ExpectFormats(const std::vector<FormatCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " under \"" + c.pattern + "\"");
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
  }
}

TEST(FormatNumber, WholeNumberPatterns) {
  // A "#" place keeps a rounded digit, so 0.5 under "####" gives "1" while 0.4 rounds to zero and
  // gives nothing. Large values are never put in exponent form: 1e20 is written out in full with
  // commas.
  ExpectFormats({
      {0.0, "####", ""}, {0.4, "####", ""}, {-0.4, "####", ""}, {0.5, "####", "1"},
      {12.0, "####", "12"}, {1234.5, "####", "1235"}, {12345.0, "####", "12345"},
      {0.0, "###0", "0"}, {0.4, "###0", "0"}, {0.0, "##", ""}, {7.0, "000", "007"},
      {5.0, "0#", "05"}, {2.5, "#0", "3"}, {-2.5, "#0", "-3"},
      {1234.5, "#,###", "1,235"}, {-1234.5, "#,###", "-1,235"}, {0.0, "#,###", ""},
      {123.0, "#,###", "123"}, {999.5, "#,###", "1,000"}, {1234567.0, "#,###", "1,234,567"},
      {0.0, "#,##0", "0"}, {1000.0, "#,##0", "1,000"},
      {1e20, "#,##0", "100,000,000,000,000,000,000"},
  });
}

TEST(FormatNumber, DecimalPatterns) {
  // Rounding can carry into a new group, so 9999.96 under "#,##0.0" gives "10,000.0". A "#" before
  // the point drops a zero whole part (0.5 under "#.##" gives ".5"), and a point with no digits
  // after it is dropped (1.0 gives "1").
  ExpectFormats({
      {0.5, "0.00", "0.50"}, {0.0, "0.00", "0.00"}, {1234.56, "#,##0.0", "1,234.6"},
      {9999.96, "#,##0.0", "10,000.0"}, {1234.5, "#,##0.00", "1,234.50"},
      {0.5, "#.##", ".5"}, {0.0, "#.##", ""}, {1.0, "#.##", "1"},
      {0.0, "#.0", ".0"}, {2.0, "#.0", "2.0"}, {1.94, "#.0", "1.9"}, {0.5, "####.0#", ".5"},
      {12.5, "####0.0#", "12.5"}, {12.25, "####0.0#", "12.25"}, {12.0, "####0.0#", "12.0"},
      {0.0, "##0.0#", "0.0"}, {4.5, "##0.0#", "4.5"}, {3.25, "##0.0#", "3.25"},
      // a "#" place shows its digit when it or one further right is not zero
      {1.5, "0.#0", "1.50"}, {1.05, "0.#0", "1.05"}, {1.0, "0.#0", "1.0"},
      // the test report's deflections and percentages
      {0.6, "0.#0", "0.60"}, {0.065, "0.#0", "0.07"}, {0.004, "0.#0", "0.0"}, {10.0, "0.#0", "10.0"},
      {9.5, "0.#0", "9.50"}, {0.0667, "0.00", "0.07"}, {94.921875, "#,##0.00", "94.92"},
      {53.68, "#0", "54"}, {0.4, "#0", "0"}, {1020.2, "###0", "1020"}, {0.0, "####", ""},
      {0.1234, "#0.0000", "0.1234"}, {1e-20, "0.00", "0.00"},
  });
}

TEST(FormatNumber, RoundsHalvesAwayFromZeroOnFifteenDigits) {
  // Halves round away from zero, so 0.5 gives 1 and 1.5 gives 2, and -0.125 gives -0.13.
  ExpectFormats({
      // 2.675, 1.005 and 0.285 are stored just below the half; their
      // 15-digit forms are the halves themselves
      {2.675, "0.00", "2.68"}, {1.005, "0.00", "1.01"}, {0.285, "0.00", "0.29"},
      {0.125, "0.00", "0.13"}, {-0.125, "0.00", "-0.13"}, {0.45, "#.0", ".5"},
      {0.0005, "0.000", "0.001"}, {0.00005, "#0.0000", "0.0001"}, {0.5, "0", "1"},
      {1.5, "0", "2"}, {0.124, "0.00", "0.12"}, {0.0049, "0.00", "0.00"},
      // a negative value that rounds to zero loses its sign
      {-0.001, "0.00", "0.00"}, {-0.005, "0.00", "-0.01"}, {-0.4, "###0", "0"},
  });
}

TEST(FormatNumber, LiteralsAndSections) {
  // The minus goes before a leading literal, so -1234 under "$#,##0" gives "-$1,234". Zero under
  // "#### lb" keeps the literal with its blank.
  ExpectFormats({
      {12.46, "0.0 psi", "12.5 psi"}, {-1234.0, "$#,##0", "-$1,234"},
      {0.0, "#### lb", " lb"}, {-1.25, "0.0;(0.0)", "-1.3"},
  });
}

struct BoxCase {
  std::string text;
  std::string pattern;
  std::string expected;
};

TEST(FormatBoxText, FormatsTheNumberTheTextReadsAs) {
  // Empty or blank text gives an empty result even under "0.00". Text that starts with no number
  // reads as zero, so "abc" gives "0", and "12abc" reads as 12.
  const std::vector<BoxCase> cases = {
      {"", "###0", ""}, {"", "0.00", ""}, {"12.5", "####", "13"}, {"abc", "###0", "0"},
      {"12abc", "0.0", "12.0"}, {" ", "####", ""}, {"1234.5", "#,##0.00", "1,234.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" under \"" + c.pattern + "\"");
    EXPECT_EQ(FormatBoxText(c.text, c.pattern), c.expected);
  }
}

}  // namespace
}  // namespace kelvorin::numbers
