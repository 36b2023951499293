#pragma once
// The section pictograms of the steel selection form: a line array per
// section drawn in the family panel, and which arrays each family shows.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "forms/form.h"
#include "steel/shape_table.h"

namespace kelvorin::steel {

// A line array and how many lines it has.
struct PictogramLines {
    std::string_view name;
    std::int16_t count;
};

// Every line array of the pictograms.
inline constexpr std::array<PictogramLines, 8> kAllPictogramLines{{
    {"WF", 3}, {"SF", 3}, {"CH", 3}, {"Line3", 3}, {"TU", 4}, {"Line1", 2}, {"Line2", 2}, {"Line4", 2}}};

// The arrays that draw the family's section.
std::span<const PictogramLines> PictogramOf(SteelFamily family);

// The family panel Panel3D1 in that place: the pictograms (the wide
// flange's shown, the others hidden) and the family name Label6.
void DesignFamilyPanel(forms::Form& form, forms::Box box);

}  // namespace kelvorin::steel
