#pragma once
// The species lists of Form18's ColSpeciesCombo, one per value group, each
// ending in "Custom", and the first species chosen by the beam's material.

#include <cstdint>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

enum class SpeciesList { PostAndTimber, BeamAndStringer, DimensionLumber };

inline constexpr const char* kCustomSpecies = "Custom";

// Clears the list and adds the group's names and "Custom", each at its
// position; the text of the box is not touched.
void FillSpeciesList(forms::Control& combo, SpeciesList list);
// The same, keeping the box's text: the text is remembered and put back.
void RefillSpeciesListKeepingText(forms::Control& combo, SpeciesList list);

// The list position of the first species, by the option of the beam's
// material group that is on (no option on: "DF-L Select").
std::int16_t FirstSpeciesPosition(state::App& app);

}  // namespace kelvorin::columns
