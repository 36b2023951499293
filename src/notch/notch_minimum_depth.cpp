/*
 * Picks the least remaining depth and its rule text from the member and notch type, then formats
 * the pair for the DnMinimum caption.
 */
#include "notch/notch_minimum_depth.h"

#include "numbers/number_format.h"

namespace kelvorin::notch {

MinimumDepth MinimumRemainingDepth(double d, NotchType notch, MemberType member)
{
    if (member != MemberType::GlulamRectangular) return {0.75 * d, "3/4d = Minimum dn = "};
    switch (notch) {
    case NotchType::Tension:
        // For d = 40, d - 3 = 37 exceeds 36 and is used. For d = 20, 17 falls short of 18, so 0.9
        // d wins.
        if (d - 3.0 > 0.9 * d) return {d - 3.0, "d-3in. = Minimum dn = "};
        return {0.9 * d, "9/10d = Minimum dn = "};
    case NotchType::Compression: return {0.6 * d, "3/5d = Minimum dn = "};
    case NotchType::Tapered: return {0.334 * d, "1/3d = Minimum dn = "};
    }
    return {0.75 * d, "3/4d = Minimum dn = "};
}

std::string MinimumDepthCaption(const MinimumDepth& minimum)
{
    return std::string(minimum.rule) + numbers::FormatNumber(minimum.dn_min, "#0.0#") + " in.";
}

}  // namespace kelvorin::notch
