#pragma once
// An edition state with one edition in force, or none.

#include <optional>

#include "state/nds_edition.h"

namespace kelvorin::testing {

inline state::NdsEdition Edition(std::optional<state::Nds> edition)
{
    state::NdsEdition nds;
    if (edition) nds.SetFlag(*edition, -1);
    return nds;
}

}  // namespace kelvorin::testing
