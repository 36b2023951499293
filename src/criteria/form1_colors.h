#pragma once
// The colours that carry meaning on the criteria form.

#include "forms/types.h"

namespace kelvorin::criteria {

// Live-load boxes.
inline constexpr forms::Color kLiveLoadYellow{255, 255, 224};
// Total-load and other boxes.
inline constexpr forms::Color kBoxWhite{255, 255, 255};
// Overhang boxes: the total and position boxes navy, the live boxes blue,
// both with white text.
inline constexpr forms::Color kOverhangNavy{0, 0, 128};
inline constexpr forms::Color kOverhangBlue{0, 0, 192};
// The load letters.
inline constexpr forms::Color kLetterRed{128, 0, 0};
// The tributary calculator's letter.
inline constexpr forms::Color kCalculatorGreen{0, 128, 0};

}  // namespace kelvorin::criteria
