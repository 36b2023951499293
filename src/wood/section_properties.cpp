/*
 * Computes section modulus, area and moment of inertia for rectangular and round members in double
 * and narrows each result to float through Store.
 */
#include "wood/section_properties.h"

#include "numbers/checked_math.h"

namespace kelvorin::wood {

using numbers::Store;

SectionProperties RectangularSection(float breadth, float depth)
{
    const double b = breadth;
    const double d = depth;
    return {Store(b * d * d / 6.0), Store(b * d), Store(d * d * d * b / 12.0)};
}

SectionProperties RoundSection(float diameter)
{
    const double d = diameter;
    return {Store(0.0981746 * d * d * d), Store(0.7854 * d * d), Store(0.0490873 * d * d * d * d)};
}

}  // namespace kelvorin::wood
