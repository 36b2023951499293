/*
 * Computes steel column slenderness, allowable axial stress and required area in double precision,
 * narrowing each result through numbers::Store.
 */
#include "columns/steel_column_stress.h"

#include "numbers/checked_math.h"

namespace kelvorin::columns {

float SteelSlenderness(float length, float ke, double radius)
{
    return numbers::Store(numbers::Divide(double{length} * ke, radius));
}

float AllowableAxialStress(float slenderness, float fy, float cc, float e)
{
    const double klr = slenderness;
    const double c = cc;
    const double piSquared = 3.1416 * 3.1416;
    if (klr > c) return numbers::Store(numbers::Divide(12 * piSquared * e, 23 * klr * klr));
    const double twoCcSquared = c * c + c * c;
    // With K l / r equal to Cc the factor is 5/3 + 3/8 − 1/8 = 23/12. With K l / r at zero it is
    // 5/3, giving Fa = 0.6 Fy, which is 21.6 for Fy 36.
    const double safety = 5.0 / 3.0 + numbers::Divide(3 * klr, 8 * c) - numbers::Divide(klr * klr * klr, 8 * c * c * c);
    return numbers::Store(numbers::Divide((1 - numbers::Divide(klr * klr, twoCcSquared)) * fy, safety));
}

float RequiredArea(float load, float fa) { return numbers::Store(numbers::Divide(load / 1000.0, fa)); }

}  // namespace kelvorin::columns
