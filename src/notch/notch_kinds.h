#pragma once
// The member and notch kinds of the notch tool, as the positions of its
// member type and notch type lists.

#include <cstdint>
#include <optional>

namespace kelvorin::notch {

enum class MemberType : std::int16_t { SawnRectangular = 0, SawnRound = 1, GlulamRectangular = 2 };
enum class NotchType : std::int16_t { Tension = 0, Compression = 1, Tapered = 2 };

// The kind at a list position; none for no selection or a position beyond.
std::optional<MemberType> MemberTypeAt(std::int16_t listIndex);
std::optional<NotchType> NotchTypeAt(std::int16_t listIndex);

}  // namespace kelvorin::notch
