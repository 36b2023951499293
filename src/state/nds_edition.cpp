/*
 * Gives each edition's year, and sets or clears the edition in force through its flag.
 */
#include "state/nds_edition.h"

namespace kelvorin::state {

int NdsYear(Nds edition)
{
    constexpr std::array<int, 7> years{1997, 2001, 2005, 2012, 2015, 2018, 2024};
    // The enum position is the index into the table, so E2012, at position 3, gives 2012.
    return years[static_cast<std::size_t>(edition)];
}

void NdsEdition::SetFlag(Nds edition, std::int16_t value)
{
    if (value != 0) {
        current_ = edition;
    } else if (current_ == edition) {
        current_.reset();
    }
}

}  // namespace kelvorin::state
