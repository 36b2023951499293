// Reading the criteria form: a box's value, an option, the span type.

#include <gtest/gtest.h>

#include "criteria/criteria_reading.h"
#include "statics/criteria_fixture.h"

namespace kelvorin::testing {
namespace {

using statics::SpanType;

// BoxValue takes the number at the start of a box's text, so "12.5 ft" reads 12.5. An empty box
// and a name with no control both read 0. IsOn is false both for an unticked option and for one
// that does not exist.
TEST_F(CriteriaTest, ABoxReadsTheNumberAtTheStartOfItsTextAndAMissingOneReadsZero)
{
    forms::Form& form1 = Form("Form1");
    SetBox("Probe", "12.5 ft");
    SetBox("Probes", 2, "");
    SetCheck("Wet", true);
    SetCheck("Rep", false);
    EXPECT_EQ(criteria::BoxValue(form1, "Probe"), 12.5);
    EXPECT_EQ(criteria::BoxValue(form1, "Probes", 2), 0.0);
    EXPECT_EQ(criteria::BoxValue(form1, "NoSuchBox"), 0.0);
    EXPECT_TRUE(criteria::IsOn(form1, "Wet"));
    EXPECT_FALSE(criteria::IsOn(form1, "Rep"));
    EXPECT_FALSE(criteria::IsOn(form1, "NoSuchOption"));
}

TEST_F(CriteriaTest, SpanTypeComesFromTheLoadTypeOptions)
{
    EXPECT_EQ(criteria::SpanTypeOf(app), SpanType::Simple);
    // Simple is chosen last, after every other type, so the read must also follow a change back to
    // the type the form starts with.
    for (SpanType type : {SpanType::Overhang, SpanType::TwoSpans, SpanType::ThreeSpans, SpanType::HipsAndValleys,
                          SpanType::Simple}) {
        ChooseSpanType(type);
        EXPECT_EQ(criteria::SpanTypeOf(app), type);
    }
}

}  // namespace
}  // namespace kelvorin::testing
