#include "criteria/material_group_caption.h"

#include <array>

namespace kelvorin::criteria {

std::string InGradeCaption(const state::NdsEdition& nds)
{
    const state::Nds edition = nds.NamedInCaptions();
    // NDS 1997 ends in two blanks, the others in one.
    if (edition == state::Nds::E1997) return " Kelvorin  Criteria Form 1  NDS 1997  ";
    return " Kelvorin  Criteria Form 1  NDS " + std::to_string(state::NdsYear(edition)) + " ";
}

}  // namespace kelvorin::criteria
