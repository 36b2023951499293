// Every number pattern the data record uses, with the examples its rules
// give.

#include <gtest/gtest.h>

#include "records/record_text.h"

namespace kelvorin::records {
namespace {

// One example: a value, the number pattern applied to it and the text expected.
struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(RecordPatterns, EveryPatternWritesItsExamples)
{
    // A '#' adds no zero where a '0' forces a digit, so 0.5 gives ".5" and 0 under "####" gives an
    // empty text. Halves round up in size, so 0.125 gives "0.13" and 999.5 under "###" gives
    // "1000".
    const PatternCase cases[] = {
        {0.5, "####.0#", ".5"},      {12.5, "####0.0#", "12.5"},   {12.25, "####0.0#", "12.25"},
        {12, "####0.0#", "12.0"},    {1.5, "0.#0", "1.50"},        {1.05, "0.#0", "1.05"},
        {0, "####", ""},             {1000, "#,##0", "1,000"},     {1250.4, "###0", "1250"},
        {0, "###0", "0"},            {7, "#0", "7"},               {0.2, "0.0", "0.2"},
        {0.125, "0.00", "0.13"},     {3.5, "#0.00", "3.50"},       {1.2, "0.000", "1.200"},
        {0.98765, "#0.0000", "0.9877"}, {4, "##0.0", "4.0"},       {3.25, "##0.0#", "3.25"},
        {0, "##0.0#", "0.0"},        {1.15, "#0.0#", "1.15"},      {12.345, "###0.0#", "12.35"},
        {0.85, "#0.00#", "0.85"},    {0.439, "#0.0##", "0.439"},   {15, "####0.00", "15.00"},
        {1234.5, "#,##0.00", "1,234.50"}, {-2.5, "#0.00", "-2.50"}, {999.5, "###", "1000"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " under " << c.pattern;
    }
}

TEST(RecordPatterns, SpanRatioTextsAtAndBeyondTheirLimits)
{
    // Sizes up to 1000 print grouped and without a sign. Beyond that, the text is ">1000", "<
    // -1000", or "< 1000" in the failing form.
    EXPECT_EQ(SpanRatioText(1000), "L / 1,000");
    EXPECT_EQ(SpanRatioText(1000.5f), "L / >1000");
    EXPECT_EQ(SpanRatioText(-1000), "L / 1,000");
    EXPECT_EQ(SpanRatioText(-1000.5f), "L / < -1000");
    EXPECT_EQ(SpanRatioText(-1000.5f, RatioForm::Failing), "L / < 1000");
    EXPECT_EQ(SpanRatioText(-240), "L / 240");
}

TEST(RecordPatterns, AQuotientByZeroIsAFaultNotInfinity)
{
    // Quotient throws RecordFault both for a zero divisor and for a result too large to hold. 15 /
    // 30 gives 0.5, shown as "50%".
    EXPECT_THROW(Quotient(1, 0), RecordFault);
    EXPECT_THROW(Quotient(1e300, 1e-300), RecordFault);
    EXPECT_FLOAT_EQ(Quotient(15, 30), 0.5f);
    EXPECT_EQ(Percent(Quotient(15, 30)), "50%");
}

}  // namespace
}  // namespace kelvorin::records
