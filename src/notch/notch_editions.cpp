/*
 * Maps a position of the edition list to its NDS year, and tells the user when no edition is
 * chosen.
 */
#include "notch/notch_editions.h"

#include <array>

namespace kelvorin::notch {

std::optional<std::int16_t> NdsYearAt(std::int16_t listIndex)
{
    static constexpr std::array<std::int16_t, 4> kYears{2018, 2015, 2012, 2024};
    // A position of -1 (no selection) or one past the fourth entry gives none.
    if (listIndex < 0 || listIndex >= static_cast<std::int16_t>(kYears.size())) return std::nullopt;
    return kYears[static_cast<std::size_t>(listIndex)];
}

void TellNoNdsYear(state::App& app) { app.platform().ShowMessage("No NDS year selected."); }

}  // namespace kelvorin::notch
