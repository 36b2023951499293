#pragma once
// The steel selection form's candidate list: the first sixteen shapes of
// the chosen family that pass bending, web shear and deflection, listed
// with their size texts, section and shear ratios and unbraced-length class.
// Each run first sets the values the later checks of a typed or stepped
// size rely on (allowable stresses, unbraced length, span and loads); each
// row is checked on values of its own, and no row's results are shared.

#include <cstdint>

#include "state/app.h"

namespace kelvorin::steel {

inline constexpr const char* kCandidateListErrorTrap = " Error in loadup22-bas3 procedure";

struct CandidateListRun {
    std::int16_t listed = 0;   // shapes listed by this run
    // A step faulted: the message was shown once, a faulted row left out.
    bool row_faulted = false;
};

// The list_acceptance of a search run while nothing stood accepted (the
// list shown again behind a criteria form restarting for a new beam): its
// shapes are sized on no accepted beam.
inline constexpr std::uint32_t kSearchedUnaccepted = UINT32_MAX;

CandidateListRun LoadUp22(state::App& app);

}  // namespace kelvorin::steel
