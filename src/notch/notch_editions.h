#pragma once
// The editions the notch tool offers (its NDSyearList: "2018", "2015",
// "2012", "2024"), all of them computed by the allowable-shear method.

#include <cstdint>
#include <optional>

#include "state/app.h"

namespace kelvorin::notch {

// The year at a position of the edition list; none for no selection.
std::optional<std::int16_t> NdsYearAt(std::int16_t listIndex);

// "No NDS year selected." (no icon, the program's title).
void TellNoNdsYear(state::App& app);

}  // namespace kelvorin::notch
