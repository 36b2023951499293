/*
 * Turns the member side's check boxes into factor values and captions. The values come from the
 * factor rules.
 */
#include "notch/notch_factor_captions.h"

#include "notch/notch_factors.h"
#include "notch/notch_kinds.h"

namespace kelvorin::notch {

std::optional<double> WetUseFactor(bool ticked, int memberPosition, double breadth)
{
    if (!ticked) return 1.0;
    const std::optional<MemberType> member = MemberTypeAt(static_cast<std::int16_t>(memberPosition));
    if (!member) return std::nullopt;
    return WetServiceFactor(*member, breadth);
}

std::string WetUseCaption(double cm)
{
    // Exact comparison works because the value comes from the same literals. Any other value,
    // including 1.0 in dry service, shows 1.0.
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
    // Value 2, the grey box, keeps Ch at kShearStressFactor but with an n/a caption.
    case 2: return {kShearStressFactor, "Shear Factor = n/a"};
    default: return {kShearStressFactor, "Shear Factor = 1.0"};
    }
}

}  // namespace kelvorin::notch
