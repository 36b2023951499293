/*
 * Computes CM, CD and Cvr from the member type, the breadth and the position in the duration list.
 */
#include "notch/notch_factors.h"

#include <array>

namespace kelvorin::notch {

double WetServiceFactor(MemberType member, double breadth)
{
    if (member == MemberType::GlulamRectangular) return 0.875;
    // For sawn members, a breadth of 3.5 gives 0.97 and a breadth of 5 gives 1.0.
    return breadth < 5 ? 0.97 : 1.0;
}

double LoadDurationFactor(std::int16_t durationIndex)
{
    static constexpr std::array<double, 4> kFactors{1.0, 1.15, 1.25, 0.9};
    // -1 or a position past the fourth gives 1.0.
    if (durationIndex < 0 || durationIndex >= static_cast<std::int16_t>(kFactors.size())) return kFactors[0];
    return kFactors[static_cast<std::size_t>(durationIndex)];
}

double ShearReductionFactor(MemberType member)
{
    return member == MemberType::GlulamRectangular ? kGlulamShearReduction : 1.0;
}

}  // namespace kelvorin::notch
