#pragma once
// The member side's lists: the sawn species, the glued-laminated
// combinations, the unit caption beside Fv and the durations' names.

#include <array>
#include <string>
#include <vector>

namespace kelvorin::notch {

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

// DurLabel's caption by DurListbox position (the factors are
// LoadDurationFactor's).
inline constexpr std::array<const char*, 4> kDurationCaptions{"Normal", "Snow", "No Snow", "Permanent DL"};

}  // namespace kelvorin::notch
