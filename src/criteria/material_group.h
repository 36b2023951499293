#pragma once
// The material group of the criteria form: the visible list Combo1, the
// hidden option array "group" that the rest of the program tests, and the
// steel panel. List positions 1 to 4 choose options 3, 4, 1, 2; every other
// position is its own option.

#include <array>
#include <cstdint>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

inline constexpr std::int16_t kSclGroup = 7;
inline constexpr std::int16_t kCustomValuesGroup = 8;
inline constexpr std::int16_t kSteelGroup = 9;

// The material groups in the order of the criteria form's group list.
inline constexpr std::array<const char*, 10> kGroupListItems{
    "Hem Fir / DF-Larch", "Cedar / Western Woods", "Eastern Species",    "DF South / DF North",
    "SPF / SPF South",    "Southern Pine",         "Red Oak / White Oak", "SCL Beams (LVL, PSL, LSL)",
    "Custom Wood Values", "Steel Beams"};

// The group option a list position chooses; -1 for no position.
std::int16_t GroupOptionOfListPosition(std::int16_t position);
// The list position that chooses a group option; -1 for no option.
std::int16_t ListPositionOfGroupOption(std::int16_t option);
// The chosen option of Form1's group array; -1 when none is chosen.
std::int16_t ChosenGroup(forms::Form& form1);

// The click rule of the group list. The span-type handlers call it
// themselves: they leave the list position as it is, so setting it would
// run nothing.
void GroupListClick(state::App& app);

}  // namespace kelvorin::criteria
