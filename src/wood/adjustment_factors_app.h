#pragma once
// The adjustment factor steps of the wood beam check over the application:
// each reads the criteria form and the shared state as the check has left
// them and writes its factors into AdjustmentFactors.

#include "state/app.h"
#include "wood/adjustment_factors.h"

namespace kelvorin::wood {

inline constexpr std::int16_t kSouthernPineGroup = 5;

// The custom values form's options as the check counts them (see
// CustomMemberOptions): read only while "Custom Beam Values" is the
// material group and the form exists; all off otherwise.
CustomMemberOptions ReadCustomMemberOptions(state::App& app);

// CM for Fb, Fv, Fc-perp and E, and Ci for Fb, E and Fv, from " Wet Use",
// the Southern Pine group, IncisedFlag, the edition, Fb and CF.
void ApplyServiceFactors(state::App& app);

// CV, LesserOfClCvFlag and (glued-laminated) CFSmaller. Needs the span,
// loads and overhang of the member loads step. A span of 0 throws
// numbers::ArithmeticError.
void ApplyVolumeFactor(state::App& app, const CustomMemberOptions& options);

}  // namespace kelvorin::wood
