/*
 * Stores doubles as singles and divides, throwing StaticsError rather than returning infinite or
 * unrepresentable results.
 */
#include "statics/checked_math.h"

#include <cmath>

#include "numbers/rounding.h"

namespace kelvorin::statics {

float Store(double value)
{
    const auto stored = numbers::ToSingleChecked(value);
    if (!stored) throw StaticsError(kOverflowText);
    return *stored;
}

double Divide(double numerator, double denominator)
{
    // Zero over zero reports overflow; any other numerator over zero reports division by zero.
    if (denominator == 0) throw StaticsError(numerator == 0 ? kOverflowText : kDivisionByZeroText);
    const double quotient = numerator / denominator;
    if (!std::isfinite(quotient)) throw StaticsError(kOverflowText);
    return quotient;
}

}  // namespace kelvorin::statics
