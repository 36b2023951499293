#pragma once
// The member side's lists: the member types, the sawn species and the
// glued-laminated combinations, and the load durations with their factors.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kelvorin::notch {

// MemberListBox's items; the position is the member type.
inline constexpr std::array<const char*, 3> kMemberTypeItems{" Solid Sawn, Rectangular", " Solid Sawn, Round (Log)",
                                                             " Glu-Lam, Rectangular"};
inline constexpr int kSawnRectangular = 0;
inline constexpr int kSawnRound = 1;
inline constexpr int kGlulamRectangular = 2;

// Sizes of 5 in. and more are timbers: one sawn species and the unit
// caption beside Fv follow the breadth.
inline constexpr double kTimberBreadth = 5.0;

// The sixteen sawn species; position 12 is "Eastern Spruce" for a timber
// breadth, "Eastern Softwoods" under it.
std::vector<std::string> SawnSpecies(double breadth);
// The seventeen glued-laminated combinations.
std::vector<std::string> GlulamCombinations();

// The caption beside Fv: "psi" for glu-lam, else the size class of the
// sawn member's breadth (a round member's diameter).
std::string FvUnitCaption(bool glulam, double breadth);

struct LoadDuration {
    const char* item;     // DurListbox
    const char* caption;  // DurLabel
    double cd;
};
inline constexpr std::array<LoadDuration, 4> kLoadDurations{{{"1.0", "Normal", 1.0},
                                                             {"1.15", "Snow", 1.15},
                                                             {"1.25", "No Snow", 1.25},
                                                             {"0.9", "Permanent DL", 0.9}}};

}  // namespace kelvorin::notch
