#pragma once
// The two SCL products the user defines ("Custom SCL #1" and "#2"): the
// user types their sizes, which "OK Test" checks against tables of its own.

#include <cstdint>

namespace kelvorin::custom {

inline constexpr std::int16_t kCustomScl1 = 23;
inline constexpr std::int16_t kCustomScl2 = 24;

inline bool IsCustomScl(std::int16_t product) { return product == kCustomScl1 || product == kCustomScl2; }

}  // namespace kelvorin::custom
