#pragma once
// "OK Calc" for an SCL product of the makers' list: each SCL size button's
// preliminary depth is checked and moved down while the next smaller depth
// passes, or up while it fails, by the size search of the wood buttons
// (wood/size_search.h): every depth a button keeps has been checked and
// passed, and a search that cannot go on keeps the last depth that passed.
// Then the product's removed depths go.

#include "forms/form.h"
#include "scl/scl_beam_check.h"
#include "state/app.h"

namespace kelvorin::custom {

inline constexpr int kSclDownMoves = 7;
inline constexpr int kSclUpMoves = 4;

void SizeSclButtons(state::App& app, forms::Form& form2, const scl::SclEntryPoints& scl);

}  // namespace kelvorin::custom
