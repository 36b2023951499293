#pragma once
// The check of one SCL size: the product at Form2.Combo1's list position,
// the breadth and depth texts of Form2.Text6 and Text7, the product's
// values of Text1 to Text4 (and the custom products' exponent of Text8),
// against the beam that "OK Calculate" analysed. It writes the shared
// member, design value, factor and result variables as the wood check
// does and runs the shared requirement, deflection and next smaller size
// routines.
//
// Refused: the breadth text is unknown (its message, focus on Text6); no
// product is chosen or the depth text is not in the product's series
// (silently: the size cannot be checked); a factor of the bending product
// is zero (the zero-value message). Failed: "LVL Calc Error" on an
// arithmetic fault (nothing not finite is stored), or a routine's trapped
// error. CD is read, never set.

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::scl {

inline constexpr const char* kSclBreadthMessage =
    "Please check Breadth entry for proper format and correct beam breadth. Add a hyphen before fractions with no "
    "spaces and add a small 'x' to breadth without a space.";
inline constexpr const char* kSclCalcError = "LVL Calc Error";
// The outcome's text of the silent refusals; never shown.
inline constexpr const char* kSclNoProduct = "No SCL product is chosen.";
inline constexpr const char* kSclDepthNotInSeries = "The depth is not in the product's depth series.";

wood::CheckOutcome CheckSclBeam(state::App& app);

}  // namespace kelvorin::scl
