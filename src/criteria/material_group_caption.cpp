#include "criteria/material_group_caption.h"

#include <array>

namespace kelvorin::criteria {

std::string InGradeCaption(const state::NdsEdition& nds)
{
    using state::Nds;
    if (nds.Flag(Nds::E1997) != 0) return " Kelvorin  Criteria Form 1  NDS 1997  ";
    // The newest edition in force wins; none at all reads as 2001.
    constexpr std::array<Nds, 5> kNewestFirst{Nds::E2024, Nds::E2018, Nds::E2015, Nds::E2012, Nds::E2005};
    for (Nds edition : kNewestFirst) {
        if (nds.Flag(edition) == -1) {
            return " Kelvorin  Criteria Form 1  NDS " + std::to_string(state::NdsYear(edition)) + " ";
        }
    }
    return " Kelvorin  Criteria Form 1  NDS 2001 ";
}

}  // namespace kelvorin::criteria
