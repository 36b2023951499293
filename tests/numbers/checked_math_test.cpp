// Faults raise the runtime's errors instead of letting NaN or infinity
// through.

#include <limits>

#include <gtest/gtest.h>

#include "numbers/checked_math.h"

namespace kelvorin::testing {
namespace {

using numbers::ArithmeticError;
using numbers::Divide;
using numbers::Store;

// Runs the step and returns the message of an ArithmeticError it throws, or "no fault" if it
// returns normally; any other exception passes on to the test.
std::string FaultOf(auto&& step)
{
    try {
        step();
    } catch (const numbers::ArithmeticError& error) {
        return error.what();
    }
    return "no fault";
}

TEST(CheckedMath, StoreRoundsOnceAndRefusesWhatASingleCannotHold)
{
    // Store narrows a double to a single with one rounding, so 0.1 matches the float literal 0.1f
    // exactly.
    EXPECT_EQ(Store(0.1), 0.1f);
    EXPECT_EQ(Store(-3.4e38), -3.4e38f);
    const double max_single = std::numeric_limits<float>::max();
    // A value just past the largest single faults, and so do NaN and infinity, all with the same
    // "Overflow" message.
    EXPECT_EQ(FaultOf([&] { Store(max_single * 1.0001); }), "Overflow");
    EXPECT_EQ(FaultOf([&] { Store(-max_single * 1.0001); }), "Overflow");
    EXPECT_EQ(FaultOf([] { Store(std::numeric_limits<double>::quiet_NaN()); }), "Overflow");
    EXPECT_EQ(FaultOf([] { Store(std::numeric_limits<double>::infinity()); }), "Overflow");
}

TEST(CheckedMath, DivisionByZeroAndZeroOverZero)
{
    EXPECT_EQ(Divide(3, 4), 0.75);
    EXPECT_EQ(FaultOf([] { Divide(3, 0); }), "Division by zero");
    // A negative zero divisor counts as zero; 0/0 reports "Overflow" rather than "Division by
    // zero".
    EXPECT_EQ(FaultOf([] { Divide(-3, -0.0); }), "Division by zero");
    EXPECT_EQ(FaultOf([] { Divide(0, 0); }), "Overflow");
    EXPECT_EQ(FaultOf([] { Divide(1e300, 1e-300); }), "Overflow");
}

}  // namespace
}  // namespace kelvorin::testing
