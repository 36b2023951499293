#include "notch/notch_factor_captions.h"

#include "notch/notch_member_lists.h"

namespace kelvorin::notch {

std::optional<double> WetUseFactor(bool ticked, int memberPosition, double breadth)
{
    if (!ticked) return 1.0;
    const bool sawn = memberPosition == kSawnRectangular || memberPosition == kSawnRound;
    if (sawn && breadth < kTimberBreadth) return 0.97;
    if (sawn) return 1.0;
    if (memberPosition == kGlulamRectangular) return 0.875;
    return std::nullopt;
}

std::string WetUseCaption(double cm)
{
    if (cm == 0.97) return "Wet Use Factor = 0.97";
    if (cm == 0.875) return "Wet Use Factor = 0.875";
    return "Wet Use Factor = 1.0";
}

bool EditionHasNoShearFactor(std::int16_t ndsYear)
{
    return ndsYear == 2012 || ndsYear == 2015 || ndsYear == 2018 || ndsYear == 2024;
}

ShearFactor ShearFactorOf(std::int16_t boxValue)
{
    switch (boxValue) {
    case 1: return {2, "Shear Factor = 2.0"};
    case 2: return {1, "Shear Factor = n/a"};
    default: return {1, "Shear Factor = 1.0"};
    }
}

}  // namespace kelvorin::notch
