#pragma once
// The selection form's activation: the moment, reactions and edition of
// the beam, the quick-pick grid built and every proposed size confirmed by
// the full check (once per set of criteria), the selection status line;
// in the custom values group the custom values form's breadth buttons.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::wood {

inline constexpr const char* kActivationError = "Error form3 activate";
inline constexpr const char* kPretestingNotice = "Pretesting shear and deflection, one moment please...";
inline constexpr const char* kNoDepthsNotice =
    "No depths (either too large or too small) in these species and grades meet the requirements.";

void ActivateSelectionForm(state::App& app, forms::Form& form3);

// The caption of LabelINGRADE for the in-grade switch and the edition.
std::string InGradeCaption(bool in_grade, const state::NdsEdition& nds);

}  // namespace kelvorin::wood
