#include "state/nds_edition.h"

namespace kelvorin::state {

int NdsYear(Nds edition)
{
    constexpr std::array<int, 7> years{1997, 2001, 2005, 2012, 2015, 2018, 2024};
    return years[static_cast<std::size_t>(edition)];
}

void NdsEdition::SetFlag(Nds edition, std::int16_t value)
{
    if (value != 0) flags_.fill(0);
    flags_[Slot(edition)] = value != 0 ? std::int16_t{-1} : std::int16_t{0};
}

std::optional<Nds> NdsEdition::Current() const
{
    for (Nds edition : kAllNds) {
        if (InForce(edition)) return edition;
    }
    return std::nullopt;
}

}  // namespace kelvorin::state
