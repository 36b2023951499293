// Number and value of a text: a number is, blanks around it apart, one
// decimal number; the value is what the text's leading part reads as.

#include <gtest/gtest.h>

#include <string>

#include "custom/value_text.h"

namespace kelvorin::custom {
namespace {

// One table row: the text, whether IsNumberText should accept it, and what TextValue should read
// from it. The name becomes the test's suffix through the lambda at the end of the instantiation.
struct TextCase {
    const char* name;
    std::string text;
    bool number;
    double value;
};

class ValueTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValueTextTest, NumberAndValue)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(IsNumberText(c.text), c.number);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so texts like "1.55" and ".136" can
    // match the double literals in the table.
    EXPECT_DOUBLE_EQ(TextValue(c.text), c.value);
}

// Rows with number false but a nonzero value show TextValue reading only a leading part: "7-1/2"
// stops at the minus (7), "1,000" at the comma (1), "1.2.3" at the second point (1.2), "22a" at
// the letter (22) and "1e" drops its bare exponent (1). "0x10" reads its leading 0, and "1e309"
// overflows to 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueTextTest,
    ::testing::Values(TextCase{"Whole", "2250", true, 2250}, TextCase{"Decimal", "1.55", true, 1.55},
                      TextCase{"LeadingPoint", ".136", true, 0.136}, TextCase{"TrailingPoint", "0.", true, 0},
                      TextCase{"Exponent", "1e3", true, 1000}, TextCase{"Negative", "-5", true, -5},
                      TextCase{"Signed", "+3", true, 3}, TextCase{"BlanksAround", " 5 ", true, 5},
                      TextCase{"Fraction", "7-1/2", false, 7}, TextCase{"Word", "Round", false, 0},
                      TextCase{"Empty", "", false, 0}, TextCase{"LonePoint", ".", false, 0},
                      TextCase{"LoneSign", "-", false, 0}, TextCase{"Infinity", "inf", false, 0},
                      TextCase{"NotANumber", "nan", false, 0}, TextCase{"Hexadecimal", "0x10", false, 0},
                      TextCase{"BasicHexadecimal", "&H10", false, 0}, TextCase{"Thousands", "1,000", false, 1},
                      TextCase{"Overflow", "1e309", false, 0}, TextCase{"TrailingLetter", "22a", false, 22},
                      TextCase{"TwoPoints", "1.2.3", false, 1.2}, TextCase{"BareExponent", "1e", false, 1}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::custom
