#pragma once
// Form18's "D1 Fully Braced" check box with its sheathing note, and the
// Ke cycle of the buckling mode box.

#include <string>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

inline constexpr const char* kFullyBracedMessage =
    "Unbraced Height of L1 should be zero as it is fully braced with sheathing.";
inline constexpr const char* kSheathingNote =
    "Built-up Column Special Condition\r\r"
    "Built-up Column capacity is reduced to 60% for nails and 75% for bolts. If sheathing is applied to the 2x "
    "built-up edges (parallel to the nails or bolts), the column need only be tested in the other direction at "
    "100% (The Kf factor). Check this box if providing the forementioned sheathing to test the column with a Kf "
    "Factor of 100%.";

// A ticked box sets L1 to "0" and tells why; a cleared one empties L1.
void FullyBracedChanged(state::App& app, forms::Form& form18);
void ShowSheathingNote(state::App& app);

// The Ke text that follows the box's value: 1.00, 1.20, 2.10, 2.40, 0.65,
// 0.80 and round again; any other value starts at "1.00".
std::string NextKeText(const std::string& current);

}  // namespace kelvorin::columns
