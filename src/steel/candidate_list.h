#pragma once
// The steel selection form's candidate list: the first sixteen shapes of
// the chosen family that pass bending, web shear and deflection, listed
// with their size texts, section and shear ratios and unbraced-length class.

#include <cstdint>

#include "state/app.h"

namespace kelvorin::steel {

struct CandidateListRun {
    std::int16_t listed = 0;   // shapes listed by this run
    bool row_faulted = false;  // a row's check faulted; it was left out
};

CandidateListRun LoadUp22(state::App& app);

}  // namespace kelvorin::steel
