/*
 * Turns range and division faults into ArithmeticError: Store and StoreInteger check conversions
 * from rounding.h, while Finite and Divide check double results.
 */
#include "numbers/checked_math.h"

#include <cmath>

#include "numbers/rounding.h"

namespace kelvorin::numbers {

float Store(double value)
{
    const auto stored = ToSingleChecked(value);
    // An empty result from ToSingleChecked becomes Overflow.
    if (!stored) throw ArithmeticError(kOverflowText);
    return *stored;
}

std::int16_t StoreInteger(double value)
{
    const auto whole = ToInteger(value);
    if (!whole) throw ArithmeticError(kOverflowText);
    return *whole;
}

double Finite(double value)
{
    if (!std::isfinite(value)) throw ArithmeticError(kOverflowText);
    return value;
}

double Divide(double numerator, double denominator)
{
    if (denominator == 0) throw ArithmeticError(numerator == 0 ? kOverflowText : kDivisionByZeroText);
    const double quotient = numerator / denominator;
    // A finite numerator over a tiny divisor can still overflow to infinity; that is caught here.
    if (!std::isfinite(quotient)) throw ArithmeticError(kOverflowText);
    return quotient;
}

}  // namespace kelvorin::numbers
