#pragma once
// The stud sizes of the panel's two lists: the breadths "2x" to "(4) 2x"
// and the depths "4" to "8", with the actual inches the check reads by
// list position.

#include <array>

#include "forms/form.h"

namespace kelvorin::studs {

struct StudSize {
    const char* item;
    float inches;  // actual dimension
};

inline constexpr std::array<StudSize, 6> kStudBreadths{{
    {"2x", 1.5F}, {"3x", 2.5F}, {"4x", 3.5F}, {"(2) 2x", 3.0F}, {"(3) 2x", 4.5F}, {"(4) 2x", 6.0F},
}};
inline constexpr std::array<StudSize, 3> kStudDepths{{{"4", 3.5F}, {"6", 5.5F}, {"8", 7.25F}}};

// Part of Form18's load: the two lists get their items and their first
// positions, before the form runs events (the lists have no handler).
void FillStudSizeLists(forms::Form& form18);

}  // namespace kelvorin::studs
