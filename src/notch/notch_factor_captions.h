#pragma once
// The adjustment factors the member side's check boxes stand for, and the
// captions that show them.

#include <cstdint>
#include <optional>
#include <string>

namespace kelvorin::notch {

// Wet service factor CM: 1.0 unticked, else the wet service factor of the
// member at the list position. No member type chosen (-1): none.
std::optional<double> WetUseFactor(bool ticked, int memberPosition, double breadth);
// "Wet Use Factor = 0.97", "... = 1.0", "... = 0.875".
std::string WetUseCaption(double cm);

// The editions the tool offers (2012, 2015, 2018, 2024) give no shear stress
// factor: Ch is 1 under them whatever the box holds.
bool EditionHasNoShearFactor(std::int16_t ndsYear);

struct ShearFactor {
    std::int16_t ch;
    const char* caption;
};
// By NoSplitCheckbox's value: ticked (1) 2, clear (0) 1, grey (2) 1 "n/a".
ShearFactor ShearFactorOf(std::int16_t boxValue);

}  // namespace kelvorin::notch
