/*
 * Turns list positions into member kinds and notch kinds.
 */
#include "notch/notch_kinds.h"

namespace kelvorin::notch {

std::optional<MemberType> MemberTypeAt(std::int16_t listIndex)
{
    // Positions 0 to 2 map directly to the enumerators; -1 or any position past 2 gives none.
    if (listIndex < 0 || listIndex > 2) return std::nullopt;
    return static_cast<MemberType>(listIndex);
}

std::optional<NotchType> NotchTypeAt(std::int16_t listIndex)
{
    if (listIndex < 0 || listIndex > 2) return std::nullopt;
    return static_cast<NotchType>(listIndex);
}

}  // namespace kelvorin::notch
